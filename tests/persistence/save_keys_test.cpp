// The key table: each key's kind is in its type (misuse does not compile),
// its default comes from the table, and its stored name and text form are the
// ones saved games already hold.
#include <concepts>
#include <stdexcept>
#include <string>

#include "persistence/prefs_keys.h"
#include "persistence/save_keys.h"
#include "persistence_fixture.h"
#include "platform/engine/log.h"

namespace {

using delvetest::PersistenceTest;

// ---- what must not compile --------------------------------------------------------

template <class K, class V>
concept Settable = requires(const K& key, const V& value) {
    // The call is only checked for being well formed and is never run, so no store is touched. A
    // refused argument makes the concept false instead of stopping the build, which is what lets
    // the asserts below test for misuse.
    GameGPS::Set(key, value);
};
template <class K>
concept ReadableAsFloat = requires(const K& key) {
    GameGPS::GetFloat(key);
};
template <class K, class V>
concept RestorableInto = requires(const K& key, V& value) {
    // The target is a non-const reference because Restore writes to it. Its type therefore has to
    // suit the key's kind, just as a value passed to Set does.
    GameGPS::Restore(key, value);
};
template <class K>
concept Readable = requires(const K& key) {
    GameGPS::Get(key);
};

using BoolK = decltype(keys::muteMusic);
using IntK = decltype(keys::gems);
using FloatK = decltype(keys::gold);
using TextK = decltype(keys::Ttime);
using RuneK = decltype(keys::Rune[0]);

// C++ would convert int or float to bool silently. Refusing both shows that the key's kind
// decides, not the implicit conversions.
static_assert(Settable<BoolK, bool> && !Settable<BoolK, float> && !Settable<BoolK, int>);
// Even bool, which widens to int without loss, is refused, and so is long long, which could lose
// digits.
static_assert(Settable<IntK, int> && !Settable<IntK, float> && !Settable<IntK, bool> &&
              !Settable<IntK, long long>);
static_assert(Settable<FloatK, float> && !Settable<FloatK, int> && !Settable<FloatK, double>);
static_assert(Settable<TextK, std::string> && Settable<TextK, std::string_view> && !Settable<TextK, int>);
// An element taken from an indexed family follows the same rules as a single key.
static_assert(Settable<RuneK, int> && !Settable<RuneK, float>);
static_assert(!ReadableAsFloat<BoolK> && !ReadableAsFloat<IntK> && !ReadableAsFloat<FloatK>,
              "the text forms take no table key");
// Comparing the exact return type matters, since a getter returning int for a bool key would still
// work in most expressions and go unnoticed.
static_assert(std::same_as<decltype(GameGPS::Get(keys::muteMusic)), bool>);
static_assert(std::same_as<decltype(GameGPS::Get(keys::statQuest[0])), float>);
static_assert(std::same_as<decltype(GameGPS::Get(keys::Inventory)), std::string>);
static_assert(RestorableInto<FloatK, float> && !RestorableInto<FloatK, int> && !RestorableInto<BoolK, int>);
static_assert(!Readable<decltype(keys::profile)> && !Settable<decltype(keys::profile), std::string>,
              "a preference-store key is not a save-store key");

// ---- names, text forms and defaults --------------------------------------------------

/// One row of the table: the key reads its default from a fresh store, is
/// stored under `stored` as `text`, and reads back what was written.
template <StoreKey K>
void Pin(const K& key, std::string_view stored, const typename K::Value& whenAbsent,
         const typename K::Value& written, std::string_view text) {
    // The rows share the checks below, so a failure there would not show which key it concerns.
    // The trace adds the stored name to the message.
    SCOPED_TRACE(std::string(stored));
    EXPECT_EQ(std::string_view(key.name), stored);
    // Rows share one store, so this also catches two keys with the same stored name: the second
    // would find the first one's entry. For the same reason a key can be pinned only once per
    // test.
    EXPECT_FALSE(GameGPS::HasKey(key));
    // Has to come before Set, as the default is visible only while the entry is absent.
    EXPECT_EQ(GameGPS::Get(key), whenAbsent);
    GameGPS::Set(key, written);
    // Read through the plain name, without the typed key, so a wrong text form cannot be hidden by
    // a reader that makes the same mistake.
    EXPECT_EQ(GameGPS::GetString(stored), text);
    // Proves something only if the written value differs from the default, so give each new row
    // two different values.
    EXPECT_EQ(GameGPS::Get(key), written);
}

TEST_F(PersistenceTest, EveryKeyIsStoredUnderTheNameAndTextSavedGamesHold) {
    using namespace std::string_literals;
    Pin(keys::lvlGeneral, "lvlGeneral", 1, 25, "25");
    Pin(keys::lvlMax, "lvlMax", 1, 26, "26");
    Pin(keys::recordLvlArena, "recordLvlArena", 1, 4, "4");
    Pin(keys::level_count, "level_count", 0, 130, "130");
    Pin(keys::curHealthArena, "curHealthArena", 0.0f, 80.5f, "80.5");
    Pin(keys::gold, "gold", 0.0f, 1500.25f, "1500.25");
    Pin(keys::gems, "gems", 0, 30, "30");
    Pin(keys::runeUpgrade, "runeUpgrade", 0, 3, "3");
    Pin(keys::legEssence, "legEssence", 0, 2, "2");
    // A negative count is stored as it is; the store does not clamp it to 0.
    Pin(keys::spareParts, "spareParts", 0, -1, "-1");
    // Family names are the base name followed directly by the index, with no separator: index 2
    // gives "Rune2".
    for (int n = 0; n < 3; ++n)
        Pin(keys::Rune[n], "Rune" + std::to_string(n), 0, n + 1, std::to_string(n + 1));
    Pin(keys::lvlSpell[0], "lvlSpell0", 1, 2, "2");
    Pin(keys::lvlSpell[20], "lvlSpell20", 1, 3, "3");
    // The default can depend on the index: the second skill slot starts at 1 and the others at 0.
    const int firstSkills[] = {0, 1, 0, 0, 0};
    for (int n = 0; n < 5; ++n) Pin(keys::skillId[n], "skillId" + std::to_string(n), firstSkills[n], 7, "7");
    Pin(keys::isClick[12], "isClick12", false, true, "1");
    Pin(keys::lvlPassSpell[1], "lvlPassSpell1", 0, 5, "5");
    Pin(keys::powerPassSpell[0], "powerPassSpell0", 0.0f, 0.5f, "0.5");
    Pin(keys::Inventory, "Inventory", ""s, R"({"items":[],"Field":[],"Money":"77"})"s,
        R"({"items":[],"Field":[],"Money":"77"})");
    // Unlike the other bool keys pinned here, this one is true when absent, so false is the value
    // to write. It is stored as "0", not removed.
    Pin(keys::isFirstEnter, "isFirstEnter", true, false, "0");
    Pin(keys::isHelmetEquip, "isHelmetEquip", false, true, "1");
    Pin(keys::isArmorEquip, "isArmorEquip", false, true, "1");
    Pin(keys::isShieldEquip, "isShieldEquip", false, true, "1");
    Pin(keys::isWeaponEquip, "isWeaponEquip", false, true, "1");
    Pin(keys::helmetName, "helmetName", ""s, "Helmet2[3]"s, "Helmet2[3]");
    Pin(keys::armorName, "armorName", ""s, "Armor1[1]"s, "Armor1[1]");
    Pin(keys::shieldName, "shieldName", ""s, "Shield4[2]"s, "Shield4[2]");
    Pin(keys::weaponName, "weaponName", ""s, "Bow3[7]"s, "Bow3[7]");
    Pin(keys::HelmetEquip, "HelmetEquip", 0, 3, "3");
    Pin(keys::ArmorEquip, "ArmorEquip", 0, 2, "2");
    Pin(keys::ShieldEquip, "ShieldEquip", 0, 1, "1");
    Pin(keys::WeaponEquip, "WeaponEquip", 0, 40, "40");
    Pin(keys::savedLvl[14], "savedLvl14", 0, 2, "2");
    Pin(keys::savedName[14], "savedName14", ""s, "Sword1[2]"s, "Sword1[2]");
    Pin(keys::savedNamePublic[14], "savedNamePublic14", ""s, "Old Sword"s, "Old Sword");
    Pin(keys::savedAgility[14], "savedAgility14", 0.0f, 1.5f, "1.5");
    // A whole float is stored without a decimal point, as "12" and not "12.0".
    Pin(keys::savedDamage[14], "savedDamage14", 0.0f, 12.0f, "12");
    Pin(keys::savedIntellect[14], "savedIntellect14", 0.0f, 0.25f, "0.25");
    Pin(keys::savedDef[14], "savedDef14", 0.0f, 3.0f, "3");
    Pin(keys::savedType[14], "savedType14", ""s, "Weapon"s, "Weapon");
    Pin(keys::savedSubtype[14], "savedSubtype14", ""s, "Sword"s, "Sword");
    Pin(keys::DeathCountMobs, "DeathCountMobs", 0, 900, "900");
    Pin(keys::CraftItemsCount, "CraftItemsCount", 0, 4, "4");
    Pin(keys::UpgradeItemsCount, "UpgradeItemsCount", 0, 5, "5");
    Pin(keys::DessItemsCount, "DessItemsCount", 0, 6, "6");
    Pin(keys::AdsViewCount, "AdsViewCount", 0, 7, "7");
    // Each quest has its own starting goal, so a single default for the family would fail on most
    // indices.
    const float firstGoals[] = {1, 5, 2, 2, 2, 3, 2};
    for (int n = 0; n < 7; ++n) {
        Pin(keys::lvlQuest[n], "lvlQuest" + std::to_string(n), 0, 1, "1");
        Pin(keys::statQuest[n], "statQuest" + std::to_string(n), firstGoals[n], 10.0f, "10");
    }
    Pin(keys::timeToSave, "timeToSave", 0.0f, 3599.5f, "3599.5");
    Pin(keys::curTime, "curTime", 0.0f, 12.0f, "12");
    Pin(keys::currentTime, "currentTime", 0.0f, 86400.0f, "86400");
    Pin(keys::Ttime, "Ttime", ""s, "1700000000"s, "1700000000");
    Pin(keys::muteMusic, "muteMusic", false, true, "1");
    Pin(keys::muteSound, "muteSound", false, true, "1");
    // The stored name has a dot that the C++ name lacks, so stored names cannot be derived from
    // the identifiers.
    Pin(keys::audioSourceVolume, "audioSource.volume", 1.0f, 0.25f, "0.25");
    // Holds a float like its neighbours, not a flag, and 0.25 has to come back unrounded.
    Pin(keys::audioSourceLoop, "audioSourceLoop", 1.0f, 0.25f, "0.25");
    Pin(keys::audioSourceMusic, "audioSourceMusic", 1.0f, 0.0f, "0");
    Pin(keys::isOverTut, "isOverTut", false, true, "1");
    Pin(keys::isOverTutBattle, "isOverTutBattle", false, true, "1");
    // The line break belongs to the value and must not be trimmed on the way in or out.
    Pin(keys::levelSeeds, "levelSeeds", ""s, "7:123\n"s, "7:123\n");

    // These two are preference-store keys, which Pin cannot take, so their names are compared
    // directly. GameGPS has its own members for both, and the pairs must agree.
    EXPECT_EQ(keys::profile.name, "profile");
    EXPECT_EQ(keys::unusedProfile.name, "unused profile");
    EXPECT_EQ(GameGPS::currentProfile, "profile");
    EXPECT_EQ(GameGPS::unusedProfile, "unused profile");
}

TEST_F(PersistenceTest, ARestoredRunningValueStaysWhenTheStoreLacksTheKey) {
    // Starts at 7, which is neither the table's default nor a value stored later, so each result
    // below points to a single cause.
    int balance = 7;
    GameGPS::Restore(keys::gems, balance);
    EXPECT_EQ(balance, 7) << "absent: not the table's 0";
    GameGPS::Set(keys::gems, 3);
    GameGPS::Restore(keys::gems, balance);
    EXPECT_EQ(balance, 3);
    // Goes through the plain name because the typed Set would not accept text for an int key.
    GameGPS::SetString(keys::gems.name, "x");
    GameGPS::Restore(keys::gems, balance);
    EXPECT_EQ(balance, 0) << "present but not a number reads as 0, as every reader does";
}

TEST_F(PersistenceTest, AnIndexOutsideAFamilyIsACallersMistake) {
    // The handler throws so that a failed range check reaches EXPECT_THROW as an exception
    // carrying the failed expression.
    engine::SetAssertHandler(
        [](const char* expression, const char*, int) { throw std::logic_error(expression); });
    // The family has indices 0 to 2, so 3 is the first one outside. The next line tries the other
    // side with -1.
    EXPECT_THROW(keys::Rune[3], std::logic_error);
    EXPECT_THROW(keys::skillId[-1], std::logic_error);
    EXPECT_EQ(keys::savedLvl[250].name, "savedLvl250") << "store entries set the range";
    // The handler is shared by the whole program, so the throwing one must not stay behind for
    // later tests.
    engine::SetAssertHandler({});
}

}  // namespace
