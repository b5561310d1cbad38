#pragma once
/// `Currency`: the player's wallet. The balances are class-wide, so they live
/// for the whole process; every change is stored and saved at once. A
/// `Currency` component sits in each scene that shows balances and reloads
/// them from the store when it is created.
///
/// Callers check they can afford a spend themselves; the wallet only adds,
/// subtracts and keeps balances from going below zero. Displays read the
/// balances every frame, so there is no change notification.

#include <array>

#include "persistence/save_key.h"
#include "platform/engine/component.h"

class Currency : public engine::Component {
public:
    static constexpr int kRuneKinds = 3;  ///< 0 "Rare Rune", 1 "Epic Rune", 2 "Legendary Rune"

    static inline int spareParts = 0;                  ///< crafting material; key "spareParts"
    static inline int gems = 0;                        ///< premium currency; key "gems"
    static inline float gold = 0.0f;                   ///< the one fractional balance; key "gold"
    static inline int legEssence = 0;                  ///< legendary essence; key "legEssence"
    static inline std::array<int, kRuneKinds> Rune{};  ///< rune stocks; keys "Rune0" to "Rune2"
    static inline int runeUpgrade = 0;                 ///< gear-upgrade stones; key "runeUpgrade"

    /// Reloads every balance from the store; a balance the store lacks keeps its value.
    void OnCreate() override;

    static void PlusGold(float val);   ///< gold += val; stored and saved
    static void MinusGold(float val);  ///< gold -= val, not below 0; stored and saved
    static void PlusGems(int val);
    static void MinusGems(int val);
    static void PlusRuneUpgrade(int val);
    static void MinusRuneUpgrade(int val);
    static void PlusEssence(int val);
    static void MinusEssence(int val);
    static void PlusSpare(int val);
    static void MinusSpare(int val);
    /// Rune[id] += val; stored under "Rune"id and saved only when `save`.
    static void PlusRune(int id, int val, bool save);
    /// Rune[id] -= val, not below 0; stored and saved only when `save`.
    static void MinusRune(int id, int val, bool save);

    /// Every balance back to 0.
    static void ResetClassState();

private:
    static void Change(int& balance, const keys::IntKey& key, long long delta, bool floorAtZero);
    static bool ValidRune(int id);
};
