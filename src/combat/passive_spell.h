#pragma once
/// `PassiveSpell`: the hero's passive skills. Only "Extra Health" does
/// something: 25 more maximum health per upgrade. Everything is class-wide.

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class PassiveSpell : public engine::Component {
public:
    static constexpr int kPassives = 2;
    static constexpr float kExtraHealthPerLevel = 25.0f;

    static inline engine::Ref<PassiveSpell> instance;  ///< the scene's component; set when created
    static inline std::array<std::string, kPassives> nameSpell{"Extra Health", ""};
    static inline std::array<int, kPassives> idSpell{};       ///< sizes the loops; values unread
    static inline std::array<float, kPassives> powerSpell{};  ///< entry 0: extra maximum health
    static inline std::array<int, kPassives> lvlSpell{};      ///< passive levels

    void OnCreate() override { instance = this; }

    /// Reloads the passives from the store (keys "lvlPassSpell"i, "powerPassSpell"i).
    static void SetStartPassSpell();
    /// One more level of passive `_id`, stored, then its bonus refreshed.
    void UpgradePassiveSpell(int _id);
    /// Applies and stores the bonus of passive `id`, and saves.
    void RefreshPower(int id);

    static void ResetClassState();
};
