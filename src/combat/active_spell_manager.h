#pragma once
/// `ActiveSpellManager`: the skill table, the four slotted skills and the
/// hero's equipment stat sums.
///
/// For now this holds the class-wide in-action flags the scene flow clears
/// when an arena stage starts and when the hero respawns; the skills
/// themselves and the stat sums come with the skills.

#include <array>

#include "platform/engine/component.h"

class ActiveSpellManager : public engine::Component {
public:
    static constexpr int kActionFlags = 30;  ///< one in-action flag per skill id, with room to spare

    static inline bool isInAction = false;  ///< a skill is in action; no behaviour reads it
    /// Per-skill in-action flags, set and cleared by the skills; no behaviour reads them.
    static inline std::array<bool, kActionFlags> isInActionArray{};

    /// `isInAction` and every flag of `isInActionArray` cleared.
    static void ClearActions() {
        isInAction = false;
        isInActionArray = {};
    }

    static void ResetClassState() { ClearActions(); }
};
