#pragma once
/// `bot::JudgeDrop`: whether a piece of gear in the bag is worth putting on,
/// judged from the item info texts as a player judges it.
///
/// The rule: a weighted sum of the signed stat differences with the worn
/// item of the same slot must be above zero; an empty slot is always worth
/// filling. A bow takes the shield off and a shield takes the bow off, so
/// such a trade counts what it takes off as a loss too, and is made only
/// when it gains more than that. Ties keep what is worn, so a bag visit
/// never swaps two items back and forth.
///
/// The differences: a red comparison is a loss as written. A green one may
/// hide a loss below one (the game writes any difference above −1 with a
/// plus), so when the worn item's own text has been read the difference is
/// taken between the two shown amounts instead.

#include <array>

#include "bot/item_reading.h"

namespace bot {

/// How much each stat is worth to the bot, in the info text's order: damage
/// and defence (which also gives health) most, agility (dodging) next,
/// intellect (only the skills) least.
inline constexpr std::array<float, kStats> kStatWeights = {1.0f, 1.0f, 0.75f, 0.5f};
/// A gain must be above this to be worth an equip (what the text's rounding leaves).
inline constexpr float kLeastGain = 1e-3f;

/// One equipment slot as the bot last saw it.
struct WornSlot {
    enum class State { Unknown, Empty, Worn };
    State state = State::Unknown;
    ItemReading reading;  ///< the worn item's text (Worn only)
    GearKind kind = GearKind::Unknown;
};

/// The four slots, by `GearSlot`.
using WornOutfit = std::array<WornSlot, kGearSlots>;

struct Judgement {
    bool worth = false;     ///< put it on
    bool fillsGap = false;  ///< it goes into an empty slot and takes nothing off
    float gain = 0.0f;      ///< the weighted gain, less what the trade takes off
};

/// Whether two texts show the same four amounts (a worn item's against its bag row's).
bool SameAmounts(const ItemReading& a, const ItemReading& b);
/// The weighted sum of an item's own amounts.
float WorthOf(const ItemReading& item);
/// The judgement on a bag item of `kind` whose info text reads `drop`.
Judgement JudgeDrop(const ItemReading& drop, GearKind kind, const WornOutfit& worn);
/// Whether `a` is the better pick of two worth-while judgements (a gap first, then the larger gain).
bool Better(const Judgement& a, const Judgement& b);

}  // namespace bot
