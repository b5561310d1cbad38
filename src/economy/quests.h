#pragma once
/// `Quests`: the seven endless quests. They count completed levels, kills,
/// the arena record, crafts, upgrades, disassemblies and watched ads.
///
/// For now this is the progress the rest of the game counts into (a kill
/// adds to entry 1); the quests' goals, rewards and panel come with the
/// economy.

#include <array>

#include "platform/engine/component.h"

class Quests : public engine::Component {
public:
    static constexpr int kQuests = 7;
    static constexpr int kKills = 1;          ///< the quest counting enemies killed
    static constexpr int kCrafts = 3;         ///< items crafted
    static constexpr int kUpgrades = 4;       ///< gear upgrades that succeeded
    static constexpr int kDisassemblies = 5;  ///< items taken apart

    /// Progress of each quest, counted by the game as it happens.
    static inline std::array<float, kQuests> curProgress{};

    /// Sets the hub's quest notification when a quest can be claimed. The
    /// goals come with the quest panel; until then there is nothing to claim.
    static void RefreshNotif() {}

    static void ResetClassState() { curProgress = {}; }
};
