#pragma once
/// The game's two item catalogues, the templates (data/items.json) and the
/// store (data/store.json), built into the program from the data folder at
/// build time so a game never runs without them or with a stale copy.
///
/// `EnsureItemCatalogues` loads and cross-checks both once per process (again
/// after a class-state reset) and installs them as `rig::ItemCatalogue::Shared()`
/// and `StoreData::Current()`. A broken file is a build of the game that must
/// not ship: the error names the file, the entry and the fault, goes to the
/// log, and the program refuses to start.

#include <string>
#include <string_view>

/// The text of data/items.json and data/store.json as built in.
std::string_view BuiltInItemsJson();
std::string_view BuiltInStoreJson();

/// Loads both catalogues when they are not loaded yet; false when they do
/// not load. The one-line error goes to `error` when given (the caller says
/// it), else to the log.
bool EnsureItemCatalogues(std::string* error = nullptr);

namespace rig {
class ItemCatalogue;
}

/// The game's template catalogue, loaded first when it is not yet (the
/// same as `rig::ItemCatalogue::Shared()` once anything has loaded it).
const rig::ItemCatalogue& ItemTemplates();

/// Checks the two catalogue texts against each other and, when both are
/// sound, installs them as the game's; else nothing changes and the error
/// goes to `error` when given, else to the log.
bool LoadItemCatalogues(std::string_view itemsJson, std::string_view storeJson, std::string* error = nullptr);
