/*
 * Holds the judgements on spending as functions without state: what to craft, when an upgrade is
 * worth its gold, which worn piece is weakest and which skills go into which slots. They work only
 * on readings passed in, and a reading that is missing or incomplete leads to no action rather
 * than a guess. Gear is compared by Strength throughout, so a change to that formula shifts the
 * craft order, the worth of an offer and the choice of the weakest piece together.
 */
#include "bot/spend_judge.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace bot {
namespace {

// The index is the craft slot number, which CraftSlotOf and KindOfCraftSlot translate in both
// directions. Reordering the list renumbers the slots and changes how CraftOrder breaks ties.
constexpr std::array<GearKind, kCraftSlots> kCraftKinds = {GearKind::Helmet, GearKind::Armor, GearKind::Sword,
                                                           GearKind::Bow, GearKind::Shield};

// Relies on the GearSlot values being the indexes of the outfit.
const WornSlot& At(const WornOutfit& worn, GearSlot slot) {
    return worn[static_cast<std::size_t>(slot)];
}

bool Wears(const WornSlot& slot) {
    return slot.state == WornSlot::State::Worn;
}

/// The kind a slot is crafted as; the weapon slot's kind is chosen by what is worn.
GearKind KindOfSlot(GearSlot slot) {
    switch (slot) {
        case GearSlot::Helmet:
            return GearKind::Helmet;
        case GearSlot::Armor:
            return GearKind::Armor;
        case GearSlot::Shield:
            return GearKind::Shield;
        case GearSlot::Weapon:
            break;
    }
    return GearKind::Sword;
}

}  // namespace

int CraftSlotOf(GearKind kind) {
    const auto it = std::find(kCraftKinds.begin(), kCraftKinds.end(), kind);
    return it == kCraftKinds.end() || kind == GearKind::Unknown ? -1
                                                                : static_cast<int>(it - kCraftKinds.begin());
}

GearKind KindOfCraftSlot(int craftSlot) {
    // Checked before the cast, since a negative number would turn into a huge index.
    if (craftSlot < 0 || craftSlot >= kCraftSlots) return GearKind::Unknown;
    return kCraftKinds[static_cast<std::size_t>(craftSlot)];
}

// Returns craft slot numbers, not GearSlot values, with the most pressing first. Slots that were
// not read are missing from the result, so it may be empty.
std::vector<int> CraftOrder(const WornOutfit& worn) {
    const WornSlot& weapon = At(worn, GearSlot::Weapon);
    // Only a bow that is really worn makes an archer; with an empty weapon slot a sword is
    // proposed.
    const bool archer = Wears(weapon) && weapon.kind == GearKind::Bow;
    struct Candidate {
        int craftSlot;
        const WornSlot* slot;
    };
    std::vector<Candidate> candidates;
    for (int s = 0; s < kGearSlots; ++s) {
        const auto gearSlot = static_cast<GearSlot>(s);
        const WornSlot& slot = At(worn, gearSlot);
        if (slot.state == WornSlot::State::Unknown) continue;  // not read: nothing to judge against
        GearKind kind = KindOfSlot(gearSlot);
        if (gearSlot == GearSlot::Weapon) kind = archer ? GearKind::Bow : GearKind::Sword;
        if (gearSlot == GearSlot::Shield && archer) continue;  // a shield would take the bow off
        candidates.push_back({CraftSlotOf(kind), &slot});
    }
    // Empty first, then the weakest; ties in the panel's order.
    const auto weakness = [](const Candidate& c) {
        const bool worn = Wears(*c.slot);
        // Tuples compare from the left, and false sorts before true, so empty slots lead. With the
        // shield empty, the armor at strength 9, the helmet at 12 and the weapon unread, the order
        // is 4, 1, 0.
        return std::make_tuple(worn, worn ? Strength(c.slot->reading.rarity, c.slot->reading.level) : 0.0f,
                               c.craftSlot);
    };
    std::sort(candidates.begin(), candidates.end(),
              [&](const Candidate& a, const Candidate& b) { return weakness(a) < weakness(b); });
    std::vector<int> order;
    for (const Candidate& c : candidates) order.push_back(c.craftSlot);
    return order;
}

// Puts rarity and level on one scale: each step of rarity counts as much as kLevelsPerRarity
// levels.
float Strength(int rarity, int level) {
    return static_cast<float>(level) + kLevelsPerRarity * static_cast<float>(rarity);
}

// An empty slot is beaten by any offer that was read. Against a worn piece the offer is rated at
// its minLevel and must be strictly stronger; a tie is not enough.
bool CraftBeats(const CraftOffer& offer, const WornSlot& slot) {
    if (!offer.read) return false;
    if (slot.state == WornSlot::State::Empty) return true;
    // An unread slot, or a worn piece whose rarity or level did not read, gives nothing to compare
    // with, so the answer is no.
    if (!Wears(slot) || slot.reading.rarity < 0 || slot.reading.level <= 0) return false;
    return Strength(offer.rarity, offer.minLevel) > Strength(slot.reading.rarity, slot.reading.level);
}

float GoldForUpgrade(int chance, float priceGold) {
    // Avoids dividing by zero, and no finite purse reaches the result.
    if (chance <= 0) return std::numeric_limits<float>::infinity();
    // Price times 100 over chance is the average spend until one upgrade takes. At 20 gold and a
    // 50 percent chance that is 40, and the result is the purse of which 40 makes up
    // kUpgradeGoldShare.
    return priceGold * 100.0f / static_cast<float>(chance) / kUpgradeGoldShare;
}

bool UpgradeWorthIt(int chance, float priceGold, float gold) {
    // A good enough chance passes without a look at price or purse; below it, a price of zero or
    // less is refused.
    if (chance >= kLeastUpgradeChance) return true;
    return priceGold > 0.0f && gold >= GoldForUpgrade(chance, priceGold);
}

// Empty when no worn piece has a readable level.
std::optional<GearSlot> WeakestWorn(const WornOutfit& worn) {
    std::optional<GearSlot> weakest;
    for (int s = 0; s < kGearSlots; ++s) {
        const WornSlot& slot = worn[static_cast<std::size_t>(s)];
        if (!Wears(slot) || slot.reading.level <= 0) continue;
        if (!weakest) {
            weakest = static_cast<GearSlot>(s);
            continue;
        }
        const WornSlot& best = At(worn, *weakest);
        const auto weakness = [](const WornSlot& w) {
            // At equal strength the lower level counts as weaker; if that ties too, the strict
            // comparison keeps the earlier slot.
            return std::make_pair(Strength(w.reading.rarity, w.reading.level), w.reading.level);
        };
        if (weakness(slot) < weakness(best)) weakest = static_cast<GearSlot>(s);
    }
    return weakest;
}

std::vector<SkillPlacement> PlanSkills(const std::vector<SkillEntryView>& entries,
                                       const std::array<SkillSlotView, 4>& slots) {
    // A working copy that takes on each planned placement, so later choices see the slots as they
    // will be by then.
    std::array<SkillSlotView, 4> state = slots;
    const auto positionOf = [&](int skill) {
        for (const SkillEntryView& e : entries)
            if (e.unlocked && e.skill == skill) return e.position;
        // Listed positions start at 1, so such a skill is the first to be replaced.
        return 0;  // a slotted skill the list does not show: counted the oldest
    };
    const auto slotted = [&](int skill) {
        return std::any_of(state.begin(), state.end(),
                           [skill](const SkillSlotView& s) { return s.skill == skill; });
    };
    // Newest first.
    std::vector<SkillEntryView> unlocked;
    for (const SkillEntryView& e : entries)
        if (e.unlocked && e.skill > 0) unlocked.push_back(e);
    std::sort(unlocked.begin(), unlocked.end(),
              [](const SkillEntryView& a, const SkillEntryView& b) { return a.position > b.position; });

    std::vector<SkillPlacement> plan;
    for (std::size_t n = 0; n < state.size(); ++n) {
        if (!state[n].open || state[n].skill != 0) continue;
        for (const SkillEntryView& e : unlocked) {
            // Looks at the working copy, so a skill just given to one slot is not given to the
            // next as well.
            if (slotted(e.skill)) continue;
            state[n].skill = e.skill;
            plan.push_back({e.position, e.skill, static_cast<int>(n) + 1});
            break;
        }
    }
    for (const SkillEntryView& e : unlocked) {
        // Filling an empty slot is open to any unlocked skill, but pushing another out takes the
        // "new" marker.
        if (!e.isNew || slotted(e.skill)) continue;
        int oldest = -1;
        for (std::size_t n = 0; n < state.size(); ++n) {
            if (!state[n].open || state[n].skill == 0) continue;
            if (oldest < 0 ||
                positionOf(state[n].skill) < positionOf(state[static_cast<std::size_t>(oldest)].skill))
                oldest = static_cast<int>(n);
        }
        // A skill only gives way to a later one. With 9 and 7 both new and a single open slot
        // holding 8, 9 replaces 8, and 7 is then passed over because 9 is later.
        if (oldest < 0 || positionOf(state[static_cast<std::size_t>(oldest)].skill) >= e.position) continue;
        state[static_cast<std::size_t>(oldest)].skill = e.skill;
        plan.push_back({e.position, e.skill, oldest + 1});
    }
    return plan;
}

}  // namespace bot
