#pragma once
/// `AttackButtons`: the battle's basic attack button and the four skill
/// slots, with the cooldown each slot shows.
///
/// For now this holds the class-wide cooldown timers, which the skills set
/// and the scene flow zeroes when a battle starts or is left; the buttons,
/// their fills and labels come with the skills.

#include <array>

#include "platform/engine/component.h"

class AttackButtons : public engine::Component {
public:
    static constexpr int kSlots = 4;  ///< skill slots 1 to 4

    /// Seconds of cooldown each skill slot shows (slot n is entry n - 1); set by the skills.
    static inline std::array<float, kSlots> timerCD{};

    static void ResetClassState() { timerCD = {}; }
};
