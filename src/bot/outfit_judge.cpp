#include "bot/outfit_judge.h"

namespace bot {
namespace {

const WornSlot& SlotAt(const WornOutfit& worn, GearSlot slot) {
    return worn[static_cast<std::size_t>(slot)];
}

/// What putting on an item of `kind` takes off besides the worn item of its own slot.
float TakenOff(GearKind kind, const WornOutfit& worn) {
    const WornSlot& shield = SlotAt(worn, GearSlot::Shield);
    const WornSlot& weapon = SlotAt(worn, GearSlot::Weapon);
    if (kind == GearKind::Bow && shield.state == WornSlot::State::Worn) return WorthOf(shield.reading);
    if (kind == GearKind::Shield && weapon.state == WornSlot::State::Worn && weapon.kind == GearKind::Bow)
        return WorthOf(weapon.reading);
    return 0.0f;
}

/// The signed difference of one stat with the worn item of the slot.
float Difference(const StatLine& line, const WornSlot& same, std::size_t stat) {
    if (!line.shown) return 0.0f;
    if (line.compared && line.loss) return line.difference;  // red: a loss as written
    if (same.state == WornSlot::State::Worn && same.reading.stats[stat].shown)
        return line.value - same.reading.stats[stat].value;  // the two amounts side by side
    return line.compared ? line.difference : 0.0f;
}

}  // namespace

bool SameAmounts(const ItemReading& a, const ItemReading& b) {
    for (std::size_t s = 0; s < kStats; ++s) {
        if (a.stats[s].shown != b.stats[s].shown || a.stats[s].value != b.stats[s].value) return false;
    }
    return true;
}

float WorthOf(const ItemReading& item) {
    float worth = 0.0f;
    for (std::size_t s = 0; s < kStats; ++s) {
        if (item.stats[s].shown) worth += kStatWeights[s] * item.stats[s].value;
    }
    return worth;
}

Judgement JudgeDrop(const ItemReading& drop, GearKind kind, const WornOutfit& worn) {
    Judgement judgement;
    const auto slot = SlotOf(kind);
    if (!slot || !drop.anyStat) return judgement;  // nothing to wear it as, or nothing to go by
    const WornSlot& same = SlotAt(worn, *slot);
    const float takenOff = TakenOff(kind, worn);
    // The text compares with the worn item whenever there is one, so no comparison is an empty slot.
    const bool emptySlot = !drop.compared && same.state != WornSlot::State::Worn;
    if (emptySlot) {
        judgement.gain = WorthOf(drop) - takenOff;
        judgement.fillsGap = takenOff == 0.0f;
        judgement.worth = judgement.fillsGap || judgement.gain > kLeastGain;
        return judgement;
    }
    float gain = 0.0f;
    for (std::size_t s = 0; s < kStats; ++s) gain += kStatWeights[s] * Difference(drop.stats[s], same, s);
    judgement.gain = gain - takenOff;
    judgement.worth = judgement.gain > kLeastGain;
    return judgement;
}

bool Better(const Judgement& a, const Judgement& b) {
    if (a.fillsGap != b.fillsGap) return a.fillsGap;
    return a.gain > b.gain;
}

}  // namespace bot
