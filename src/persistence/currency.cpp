/*
 * Changes the player's balances in memory, then writes the new value to the store and saves. The
 * whole-number balances other than runes go through Change, which does the arithmetic in long long
 * and clamps it; gold is a float and runes have optional saving, so each of those has its own
 * code. The balances are shared by the whole class, and OnCreate refreshes them from the store.
 */
#include "persistence/currency.h"

#include <limits>

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/engine/log.h"

namespace {

/// `value` held inside an int: the sums are wide, so a huge grant saturates
/// instead of wrapping a balance negative.
int Clamp(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// OnCreate uses one index for both the keys and the stocks, so their sizes must agree.
static_assert(keys::Rune.count == Currency::kRuneKinds, "one stored stock per rune kind");

}  // namespace

void Currency::OnCreate() {
    // A stock changed without saving (PlusRune with save off) is not in the
    // store yet, so an absent key keeps the running balance.
    for (int n = 0; n < kRuneKinds; ++n) GameGPS::Restore(keys::Rune[n], Rune[n]);
    GameGPS::Restore(keys::gold, gold);
    GameGPS::Restore(keys::runeUpgrade, runeUpgrade);
    GameGPS::Restore(keys::legEssence, legEssence);
    GameGPS::Restore(keys::gems, gems);
    GameGPS::Restore(keys::spareParts, spareParts);
}

// The balance is a reference to the class-wide field, so the key passed must be the one that
// belongs to it. With gems at 30, a delta of -50 gives -20, which the floor turns into 0.
void Currency::Change(int& balance, const keys::IntKey& key, long long delta, bool floorAtZero) {
    int result = Clamp(static_cast<long long>(balance) + delta);
    if (floorAtZero && result < 0) result = 0;
    balance = result;
    GameGPS::Set(key, balance);
    GameGPS::Save();
}

void Currency::PlusGold(float val) {
    gold += val;
    GameGPS::Set(keys::gold, gold);
    GameGPS::Save();
}

void Currency::MinusGold(float val) {
    gold -= val;
    if (gold < 0.0f) gold = 0.0f;
    GameGPS::Set(keys::gold, gold);
    GameGPS::Save();
}

void Currency::PlusGems(int val) {
    Change(gems, keys::gems, val, false);
}
void Currency::MinusGems(int val) {
    // Widened before negating, since the lowest int has no positive counterpart in an int.
    Change(gems, keys::gems, -static_cast<long long>(val), true);
}
void Currency::PlusRuneUpgrade(int val) {
    Change(runeUpgrade, keys::runeUpgrade, val, false);
}
void Currency::MinusRuneUpgrade(int val) {
    Change(runeUpgrade, keys::runeUpgrade, -static_cast<long long>(val), true);
}
void Currency::PlusEssence(int val) {
    Change(legEssence, keys::legEssence, val, false);
}
void Currency::MinusEssence(int val) {
    Change(legEssence, keys::legEssence, -static_cast<long long>(val), true);
}
void Currency::PlusSpare(int val) {
    Change(spareParts, keys::spareParts, val, false);
}
void Currency::MinusSpare(int val) {
    Change(spareParts, keys::spareParts, -static_cast<long long>(val), true);
}

bool Currency::ValidRune(int id) {
    // The three kinds are fixed: another id is a caller's mistake.
    DELVE_ASSERT(id >= 0 && id < kRuneKinds);
    // If execution gets past the assertion, a bad id still makes PlusRune and MinusRune return
    // before they index the array.
    return id >= 0 && id < kRuneKinds;
}

void Currency::PlusRune(int id, int val, bool save) {
    if (!ValidRune(id)) return;
    Rune[id] = Clamp(static_cast<long long>(Rune[id]) + val);
    // Without save the change lives in memory only; a later call with save on stores the whole
    // stock, this change included.
    if (!save) return;
    GameGPS::Set(keys::Rune[id], Rune[id]);
    GameGPS::Save();
}

void Currency::MinusRune(int id, int val, bool save) {
    if (!ValidRune(id)) return;
    Rune[id] = Clamp(static_cast<long long>(Rune[id]) - val);
    if (Rune[id] < 0) Rune[id] = 0;
    if (!save) return;
    GameGPS::Set(keys::Rune[id], Rune[id]);
    GameGPS::Save();
}

// Clears memory only: the stored balances stay, and OnCreate would load them again.
void Currency::ResetClassState() {
    spareParts = gems = legEssence = runeUpgrade = 0;
    gold = 0.0f;
    Rune = {};
}
