#include "economy/quests.h"

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"

namespace {

/// The key each event counter is stored under; nullptr for the two the
/// panel derives (levels and the arena record).
const keys::IntKey* CounterKey(int m) {
    switch (m) {
        case Quests::kKills:
            return &keys::DeathCountMobs;
        case Quests::kCrafts:
            return &keys::CraftItemsCount;
        case Quests::kUpgrades:
            return &keys::UpgradeItemsCount;
        case Quests::kDisassemblies:
            return &keys::DessItemsCount;
        case Quests::kAds:
            return &keys::AdsViewCount;
        default:
            return nullptr;
    }
}

}  // namespace

void Quests::Count(int m) {
    const keys::IntKey* key = CounterKey(m);
    if (!key) {
        engine::Log::Error("quests: counter {} is not counted by events", m);
        return;
    }
    int& counter = curProgress[static_cast<std::size_t>(m)];
    counter += 1;
    GameGPS::Set(*key, counter);
}

// The quest panel; built by the quests engineer.

void Quests::OnCreate() {
    instance = this;
}
void Quests::SetReward() {}
void Quests::RefreshNotif() {}
void Quests::SetDescr() {}
bool Quests::IsClaimable(int) {
    return false;
}
void Quests::OpenPanel(bool) {}
void Quests::Claim(int) {}
void Quests::ClosePanel() {}
bool Quests::IsOpen() const {
    return false;
}
