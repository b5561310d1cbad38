// The bag's stacks: the start of the scene's bag, the load of the stored
// list, adding, using and counting items, the refresh of the save entry and
// the money counter. The panel (rows, show and hide, the key) is in
// inventory_panel.cpp.
#include "items/inventory.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "items/inventory_shop.h"
#include "items/item_names.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/notices.h"

namespace {

constexpr std::string_view kMoneyCaption = "Деньги: ";

/// The decimal integer of the record's "Money"; 0 when it is not one.
int ParseMoney(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

// ---- the start -------------------------------------------------------------------

void Inventory::OnCreate() {
    _internal = this;
    // Old saves rewrote entries of the store catalogue, which their stacks are read against.
    StoreData& store = StoreData::Current();
    const auto templateObjects = store.templateObjects;  // a copy: the walk rewrites the store
    ApplyLegacyOverrides(store, templateObjects);

    pIcon.clear();
    if (inventory) startPos = ui::RectTransform::Of(*inventory).anchoredPosition;
    items = store.templateObjects;
    Load();

    if (inventory) inventory->SetActive(false);
    if (PersEquip) PersEquip->SetActive(false);
    if (overlapBG) overlapBG->SetActive(false);
    _Active = false;
    if (shop) shop->Setup(*this);
}

void Inventory::Load() {
    s_listLoaded = true;
    MoneyLimit = moneyLimit;
    if (!GameGPS::HasKey(keys::Inventory)) {
        Money = money;
        ShowMoney();
        dataState = {};
        return;
    }
    std::string error;
    std::optional<InventoryDataState> read = InventoryFromJson(GameGPS::Get(keys::Inventory), &error);
    if (!read) {
        // What the player had is still in the store: it stays there, untouched,
        // until the bag changes, so a later build (or a person) can still read it.
        engine::Log::Warning(
            "bag: the stored \"Inventory\" entry cannot be read ({}); the bag starts empty and the entry "
            "is kept until the bag changes",
            error);
        s_keepStoredEntry = true;
        Money = money;
        ShowMoney();
        dataState = {};
        return;
    }
    dataState = std::move(*read);
    Money = ParseMoney(dataState.Money);
    ShowMoney();
    pIcon.reserve(dataState.items.size());
    for (const InventorySaveData& saved : dataState.items)
        pIcon.push_back(BuildStack(saved.Item, saved.Counter, true, saved.Lvl, &saved, restoreOldSaveGames));
    Sort();
}

InventorySaveInfo Inventory::BuildStack(const std::string& longName, int count, bool bag, int lvl,
                                        const InventorySaveData* saved, bool restore) {
    InventorySaveInfo stack;
    stack.item = longName;
    stack.lvl = lvl;
    if (saved) {
        stack.agility = saved->Agility;
        stack.def = saved->Def;
        stack.intellect = saved->Intellect;
        stack.damage = saved->Damage;
        stack.isNew = saved->isNew;
    }
    const std::size_t bracket = longName.rfind('[');
    const bool hasLevel = bracket != std::string::npos;
    if (hasLevel) {
        stack.name = longName.substr(0, bracket);
        stack.searchName = stack.name + "[1]";
    } else {
        stack.name = stack.searchName = longName;
    }
    // Old records kept some levels only in the name ("Id[6]" with "Lvl" 0).
    if ((lvl == 0 && !saved) || (saved && hasLevel && restore)) stack.lvl = item_names::LevelOf(longName);
    if (!saved || restore) {
        if (const StoreItem* entry = StoreData::Current().Find(stack.searchName)) {
            stack.namepublic = entry->namepublic;
            stack.description = entry->description;
            stack.type = entry->type;
            stack.subtype = entry->subtype;
            stack.icon = std::string(entry->icon());
            const item_names::ItemStats stats = item_names::StatsAt(*entry, stack.lvl);
            stack.agility = stats.agility;
            stack.def = stats.def;
            stack.intellect = stats.intellect;
            stack.damage = stats.damage;
        }
    }
    stack.filled = true;
    stack.isInside = true;
    stack.isInventory = bag;
    stack.counter = count;
    return stack;
}

// ---- adding, using, counting -------------------------------------------------------

void Inventory::AddItem(std::string_view shortName, int lvl, int count) {
    if (count <= 0 || shortName.empty()) return;
    Changed();
    const std::string longName = item_names::LongName(shortName, lvl);
    if (InventorySaveInfo* stack = FindStack(longName)) {
        stack->counter += count;
        stack->isNew = true;
        GameGPS::Save();
        SortScene();
    } else {
        InventorySaveInfo added = BuildStack(longName, count, true, lvl, nullptr, true);
        added.isNew = true;
        pIcon.push_back(std::move(added));
    }
    // The disassembly and new-item panels show the last item that came.
    const StoreItem* entry = StoreData::Current().Find(std::string(shortName) + "[1]");
    if (entry) InventoryShop::spriteItem = std::string(entry->icon());
    Notices::Post("Item received: " +
                  (entry && !entry->namepublic.empty() ? entry->namepublic : std::string(shortName)));
    GameGPS::Save();
    SortScene();
}

void Inventory::UseItem(std::string_view longName, int count) {
    if (count <= 0 || longName.empty()) return;
    for (auto it = pIcon.begin(); it != pIcon.end(); ++it) {
        if (it->item != longName || it->counter <= 0) continue;
        Changed();
        if (it->counter > 1) {
            it->counter -= count;
            if (it->counter <= 0) pIcon.erase(it);
        } else {
            pIcon.erase(it);  // the last one goes, whatever was asked
        }
        GameGPS::Save();
        SortScene();
        break;
    }
    GameGPS::Save();
}

int Inventory::CountItem(std::string_view item) {
    const InventorySaveInfo* stack = FindStack(item);
    return stack ? stack->counter : 0;
}

InventorySaveInfo* Inventory::FindStack(std::string_view item) {
    auto it = std::find_if(pIcon.begin(), pIcon.end(),
                           [item](const InventorySaveInfo& s) { return s.item == item; });
    return it == pIcon.end() ? nullptr : &*it;
}

void Inventory::ResetInv() {
    Changed();
    pIcon.clear();
    GameGPS::Save();
    Sort();
}

void Inventory::Focus(InventoryIcon* curIcon) {
    if (!_internal || !curIcon) return;
    InventoryShop::Focus(curIcon);
}

void Inventory::Changed() {
    s_keepStoredEntry = false;
}

void Inventory::SortScene() {
    if (Inventory* bag = _internal.Get()) bag->Sort();
}

// ---- the save entry ------------------------------------------------------------------

void Inventory::SaveInternal() {
    // Before a bag has read the stored list, the list in memory is not the
    // player's; an unreadable entry stays as it is until the bag changes.
    if (!s_listLoaded || s_keepStoredEntry) return;
    InventoryDataState state;
    if (Inventory* bag = _internal.Get()) state.Field = bag->dataState.Field;
    state.items.reserve(pIcon.size());
    for (const InventorySaveInfo& stack : pIcon) {
        InventorySaveData& data = state.items.emplace_back();
        data.Item = stack.item;
        data.Counter = stack.counter;
        data.Lvl = stack.lvl;
        data.Agility = stack.agility;
        data.Def = stack.def;
        data.Intellect = stack.intellect;
        data.Damage = stack.damage;
        data.isNew = stack.isNew;
    }
    state.Money = std::to_string(Money);
    GameGPS::Set(keys::Inventory, InventoryToJson(state));
    if (Inventory* bag = _internal.Get()) bag->dataState = std::move(state);
}

// ---- the money counter -----------------------------------------------------------------

void Inventory::AdjustMoney(int value) {
    Changed();
    const int limit = _internal ? _internal->moneyLimit : MoneyLimit;
    // In 64 bits, so a large gain cannot wrap round to a debt.
    const long long sum = static_cast<long long>(Money) + value;
    Money = static_cast<int>(std::clamp<long long>(sum, 0, std::max(limit, 0)));
    if (Inventory* bag = _internal.Get()) bag->ShowMoney();
}

void Inventory::ShowMoney() {
    if (textMoney) textMoney->text = std::string(kMoneyCaption) + std::to_string(Money);
}

void Inventory::ResetClassState() {
    pIcon.clear();
    _internal = nullptr;
    _Active = false;
    Money = 0;
    MoneyLimit = 9999999;
    s_listLoaded = false;
    s_keepStoredEntry = false;
}
