#pragma once
/// What the bot reads off the hub's crafting, gear upgrade and skill panels,
/// as a player reads them: the craft offer ("Armor Type: Helmet\nArmor
/// Rarity: <color=green>Common</color>\nLevel: 12-14"), the last line of the
/// upgrade info ("Upgrade Chance: 97%", "Not enough resources", "Upgrade not
/// available"), a skill entry's level line ("Level: 3" or "Unlocked upon
/// passing level 4") and the skill a picture shows ("skill/7").
///
/// Only text and art keys are read here; nothing looks at the panels' components.

#include <optional>
#include <string_view>

#include "bot/item_reading.h"

namespace bot {

/// The craft panel's offer as its description shows it.
struct CraftOffer {
    bool read = false;  ///< the text is an offer (not a prompt to choose)
    GearKind kind = GearKind::Unknown;
    int rarity = -1;   ///< 0 Common … 3 Legendary
    int minLevel = 0;  ///< the lowest level the craft can yield
    int maxLevel = 0;  ///< the highest
};

/// Reads the craft panel's description; `read` is false for a prompt or any other text.
CraftOffer ReadCraftOffer(std::string_view text);

/// What the upgrade panel says of the chosen item.
struct UpgradeOutlook {
    enum class Kind {
        Unknown,      ///< nothing chosen yet, or a text it does not know
        Chance,       ///< affordable, with this chance of success
        Short,        ///< "Not enough resources"
        Unavailable,  ///< the potion: "Upgrade not available"
    };
    Kind kind = Kind::Unknown;
    int chance = 0;  ///< percent, for Chance
};

/// Reads the upgrade panel's info text.
UpgradeOutlook ReadUpgradeInfo(std::string_view text);

/// The skill a picture shows, from its art key ("skill/7" is 7); nothing for
/// any other picture (the lock, the empty slot's, the basic attack's bow or blade).
std::optional<int> SkillOfPicture(std::string_view artKey);

/// Whether a skill entry's level line tells an unlocked skill ("Level: 3"),
/// not a locked one ("Unlocked upon passing level 4").
bool ReadsUnlocked(std::string_view levelLine);

}  // namespace bot
