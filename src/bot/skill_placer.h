#pragma once
/// `bot::SkillPlacer`: one visit to the skill panel in the hub, to put newly
/// unlocked skills into the attack slots.
///
/// It opens "Skills" and reads the panel as a player does: each entry's
/// level line ("SkillLevel<p>": "Level: p" when unlocked), its picture
/// ("SkillIcon<p>", which skill it is) and its "new" marker ("SkillNew<p>"),
/// and each slot's picture ("SkillSlotIcon<n>": a skill, the lock, or
/// nothing). The choice is spend_judge.h's `PlanSkills`. A placement is the
/// player's: the entry ("SkillEntry<p>"), the place button
/// ("SkillAppointButton", while its caption says "Place"), the description
/// asking "Choose a skill to replace", then the slot ("SkillSlot<n>"); it
/// counts once the entry's check mark shows. Then the panel is read again,
/// until nothing is left to place; "SkillsCloseButton" closes it. A slot
/// that will not take the tap is held locked for the rest of the visit.
/// Placements and steps are bounded, and a hub without the panel ends the
/// visit at once.

#include <array>

#include "bot/spend_judge.h"

namespace bot {

class PlayerHand;

class SkillPlacer {
public:
    static constexpr int kEntries = 20;        ///< unlock positions 1 to 20 (0 is the basic attack)
    static constexpr int kSlots = 4;           ///< slots 1 to 4
    static constexpr int kMostPlacements = 8;  ///< placements in one visit at the most
    static constexpr int kMostSteps = 400;     ///< steps one visit may take at the most
    static constexpr int kWaitSteps = 10;      ///< steps the panel is given to answer a tap

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// Skills put into a slot in this visit.
    int placed() const { return m_placed; }

private:
    enum class Phase { Opening, Reading, Selecting, Placing, Choosing, Checking, Closing, Done };

    void Open(PlayerHand& hand);
    void Read(PlayerHand& hand);
    void StartClosing();

    Phase m_phase = Phase::Opening;
    int m_steps = 0;
    int m_wait = 0;
    bool m_tapped = false;
    SkillPlacement m_placement;          // the placement under way
    std::array<bool, kSlots> m_stuck{};  // slots that would not take a tap
    int m_tries = 0;
    int m_placed = 0;
};

}  // namespace bot
