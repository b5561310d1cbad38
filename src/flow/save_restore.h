#pragma once
/// Putting an earlier kept save back while the game runs (the settings'
/// Saves page).
///
/// Why the game goes back to the hub through the loading screen: everything
/// the hub shows is read from the store when its scene is made, and the
/// values the game keeps between scenes (the wallet, the level counters, the
/// bag's list, the skills, the quests) are put back to a fresh start's, so
/// they are read again from the restored record exactly as at a start-up. The
/// game being replaced is kept first as a dated backup file in the export's
/// form (what `delve save import` takes); the restored record is saved at once; the play-time counter never
/// goes back, so the cloud copy of the later game does not win over it at the next start.

#include <string>

struct SaveHistoryEntry;

/// Makes `entry` the live store, saves it and reloads the hub. False with
/// `error` when the kept record cannot be read or the game now cannot be kept
/// aside first; nothing is changed then.
bool RestoreKeptSave(const SaveHistoryEntry& entry, std::string& error);
