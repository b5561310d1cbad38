// The save store: typed values, entry order, the hub-tour gate, the play-time
// counter, masking, the inventory entry and the record's blocks.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "persistence/b64x.h"
#include "persistence/value_text.h"
#include "persistence_fixture.h"
#include "platform/crypto/base64.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/prefs/store.h"
#include "presentation/sound_manager.h"

namespace {

using delvetest::PersistenceTest;

// Copies the keys in stored order and keeps repeats, so one comparison with a literal list checks
// names, order and duplicates together.
std::vector<std::string> KeysOf(const DataState& data) {
    std::vector<std::string> keys;
    for (const auto& item : data.items) keys.push_back(item.Key);
    return keys;
}

// The steps share one store and build on each other. "gems", "flag", "gold", "lvl" and "f" are the
// five entries counted at the end, so a key added anywhere in this test changes that count.
TEST_F(PersistenceTest, TypedValuesReadBackAcrossKinds) {
    EXPECT_EQ(GameGPS::GetInt("gems", 5), 5) << "absent: the caller's default";
    GameGPS::SetString("gems", "x");
    EXPECT_EQ(GameGPS::GetInt("gems", 5), 0) << "present but not a number: 0, not the default";

    GameGPS::SetBool("flag", true);
    EXPECT_EQ(GameGPS::GetString("flag"), "1");
    EXPECT_EQ(GameGPS::GetInt("flag"), 1);
    // The default passed below is true on purpose: a false result can then only come from the
    // stored text, not from falling back to the default.
    GameGPS::SetString("flag", "true");
    EXPECT_FALSE(GameGPS::GetBool("flag", true)) << "only \"1\" is true";

    GameGPS::SetFloat("gold", 0.25f);
    EXPECT_EQ(GameGPS::GetString("gold"), "0.25");
    GameGPS::SetInt("lvl", -12);
    EXPECT_EQ(GameGPS::GetString("lvl"), "-12");
    // Set as an int and read as a float. The store holds only text, so a getter parses whatever is
    // there and no entry remembers the kind it was written with.
    EXPECT_EQ(GameGPS::GetFloat("lvl"), -12.0f);

    // Each stored float reads back as exactly itself.
    for (float value : {0.1f, 1e-20f, 3.4e38f, -0.0f, 123456.7f, 1.0f / 3.0f}) {
        // The comparison has no tolerance, so the text must carry enough digits to find the same
        // float again. Six digits would turn 123456.7f into "123457" and fail.
        GameGPS::SetFloat("f", value);
        EXPECT_EQ(GameGPS::GetFloat("f"), value) << GameGPS::GetString("f");
    }
    GameGPS::SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isinf(GameGPS::GetFloat("f")));

    // An empty name is ignored by setters and answered with the default.
    GameGPS::SetInt("", 5);
    GameGPS::SetString("", "x");
    EXPECT_FALSE(GameGPS::HasKey(""));
    EXPECT_EQ(GameGPS::GetInt("", 7), 7);
    EXPECT_EQ(GameGPS::GetString("", "d"), "d");
    // Still five: the two calls with an empty name added no entry, and neither did any of the
    // reads that fell back to a default.
    EXPECT_EQ(GameGPS::data.items.size(), 5u);
}

TEST_F(PersistenceTest, TextsParseLikeTheGameHasAlwaysReadThem) {
    struct IntCase {
        const char* text;
        int value;
    };
    // The whole text must be an integer once outer blanks are gone, otherwise the result is 0:
    // "3.5" does not become 3, nor "1 2" become 1. One past the largest int also gives 0 and is
    // not clamped. The smallest int is written as a subtraction because the literal 2147483648
    // does not fit an int.
    for (const IntCase& c : {IntCase{" 42 ", 42},
                             {"+7", 7},
                             {"-3", -3},
                             {"007", 7},
                             {"3.5", 0},
                             {"", 0},
                             {"2147483647", 2147483647},
                             {"-2147483648", -2147483647 - 1},
                             {"2147483648", 0},
                             {"1 2", 0},
                             {"0x10", 0}}) {
        EXPECT_EQ(GameGPS::intParse(c.text), c.value) << '"' << c.text << '"';
    }
    struct FloatCase {
        const char* text;
        float value;
    };
    // A comma between digits is skipped, so "1,234.5" is 1234.5, but a comma at either end spoils
    // the text. A malformed text gives 0 as a whole: "1.2.3" does not yield 1.2. "1e-60" is well
    // formed but too small for a float, and so ends as 0 too.
    for (const FloatCase& c : {FloatCase{" 1,234.5 ", 1234.5f},
                               {".5", 0.5f},
                               {"5.", 5.0f},
                               {"1e3", 1000.0f},
                               {"-2.5E-1", -0.25f},
                               {"+3", 3.0f},
                               {"abc", 0.0f},
                               {"1,", 0.0f},
                               {",5", 0.0f},
                               {"1e", 0.0f},
                               {"1.2.3", 0.0f},
                               {"1e-60", 0.0f}}) {
        EXPECT_EQ(GameGPS::floatParse(c.text), c.value) << '"' << c.text << '"';
    }
    // Overflow differs from intParse: a number too large for a float becomes infinity, where an
    // int too large becomes 0.
    EXPECT_EQ(GameGPS::floatParse("1e400"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(GameGPS::floatParse("-Infinity"), -std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ could not check this one.
    EXPECT_TRUE(std::isnan(GameGPS::floatParse("NaN")));
}

TEST_F(PersistenceTest, EntriesKeepTheirFirstPlaceAndOccurOnce) {
    OpenSaveGate();
    GameGPS::SetInt("a", 1);
    GameGPS::SetInt("b", 2);
    // The second write to "a" must replace the value where it stands. Removing and appending it
    // would give the order b, a, c.
    GameGPS::SetInt("a", 3);
    GameGPS::SetInt("c", 4);
    GameGPS::Save();
    DataState stored = StoredRecord();
    EXPECT_EQ(KeysOf(stored), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(stored.items[0].Value, "3");

    GameGPS::DeleteKey("b");
    // Deleting an absent key must leave the rest alone. The count of 2 below covers both calls:
    // "a" and "c" remain.
    GameGPS::DeleteKey("missing");
    EXPECT_FALSE(GameGPS::HasKey("b"));
    EXPECT_EQ(GameGPS::data.items.size(), 2u);
}

TEST_F(PersistenceTest, ValuesAreMaskedInMemoryAndPlainInTheRecord) {
    OpenSaveGate();
    GameGPS::SetFloat("gold", 1500.5f);
    GameGPS::SetString("weaponName", "Bow3[7]");
    // This value is JSON itself, so its quotes have to be escaped inside the record's JSON and
    // come back unchanged.
    GameGPS::SetString("Inventory",
                       R"({"items":[{"Item":"HealthPotion","Counter":20}],"Field":[],"Money":"10000"})");
    GameGPS::SetString("odd", "quote \" slash \\ tab \t line\n ünï \x01");
    for (const auto& item : GameGPS::data.items) {
        EXPECT_NE(item.Value, GameGPS::GetString(item.Key)) << item.Key << " is held in the clear";
    }
    GameGPS::Save();
    const std::string json = StoredJson();
    DataState stored = StoredRecord();
    // The loop below uses one index for both lists, so it must stop here if their lengths differ.
    ASSERT_EQ(stored.items.size(), GameGPS::data.items.size());
    for (std::size_t i = 0; i < stored.items.size(); ++i) {
        EXPECT_EQ(stored.items[i].Value, GameGPS::GetString(stored.items[i].Key));
        // Searches the whole JSON text and not just the matching entry, so a masked value would be
        // found wherever it ended up.
        EXPECT_EQ(json.find(GameGPS::data.items[i].Value), std::string::npos)
            << "a masked value reached the record";
    }
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the record opens with the counter.
    EXPECT_EQ(json.rfind("{\"realtimeSinceStartup\":", 0), 0u) << json;
}

TEST_F(PersistenceTest, NothingIsWrittenBeforeTheHubTourEnds) {
    GameGPS::SetInt("gold", 10);
    // Time moves on first, so a save that counted play time despite the closed gate would show up
    // as a counter other than 0.
    engine::Engine::scriptedClock()->Advance(3.0);
    for (int i = 0; i < 5; ++i) GameGPS::Save();
    EXPECT_FALSE(prefs::Store::HasKey("profile"));
    EXPECT_EQ(prefs::Store::File().SaveRequestCount(), 0u);
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 0.0f);

    OpenSaveGate();  // the tutorial's own flag, Tutorial::isOverTut
    GameGPS::Save();
    EXPECT_TRUE(prefs::Store::HasKey("profile"));
    EXPECT_EQ(prefs::Store::File().SaveRequestCount(), 1u);
    // The save above is counted as a request. Flush comes before WriteCount is read, so that the
    // one request has become one write.
    ASSERT_TRUE(prefs::Store::Flush());
    EXPECT_EQ(prefs::Store::File().WriteCount(), 1u) << "the record reaches the disk";
}

TEST_F(PersistenceTest, PlayTimeGrowsByTheWholeTimeSinceStartAtEverySave) {
    OpenSaveGate();
    engine::Engine::scriptedClock()->Advance(100.0);
    GameGPS::Save();
    EXPECT_FLOAT_EQ(StoredRecord().realtimeSinceStartup, 100.0f);
    // The second save adds all 106 seconds since the start, not just the 6 since the last save: 0
    // + 100 = 100, then 100 + 106 = 206.
    engine::Engine::scriptedClock()->Advance(6.0);
    GameGPS::Save();
    EXPECT_FLOAT_EQ(StoredRecord().realtimeSinceStartup, 206.0f);
    EXPECT_FLOAT_EQ(GameGPS::data.realtimeSinceStartup, 206.0f);
}

// The save ends with the bag's refresh (Inventory::SaveInternal). Until the
// bag is built there is no stack list to refresh from, and the entry a record
// brought in must come back out of every save as it went in.
TEST_F(PersistenceTest, SavesKeepTheInventoryEntryTheRecordBroughtIn) {
    const std::string bag = R"({"items":[{"Item":"HealthPotion","Counter":20}],"Field":[],"Money":"10000"})";
    DataState saved;
    saved.items = {{"lvlMax", "3"}, {"Inventory", bag}};
    StoreRecord(saved);
    ASSERT_TRUE(GameGPS::LoadLocal());
    OpenSaveGate();
    // A missing entry gives "(absent)", which a failure message shows more clearly than an empty
    // text would.
    auto storedInventory = [] {
        for (const auto& item : StoredRecord().items) {
            if (item.Key == "Inventory") return item.Value;
        }
        return std::string("(absent)");
    };
    // Each save starts from what the one before it left in the store, so damage that only appears
    // on a second or third save is caught as well.
    for (int i = 0; i < 3; ++i) {
        engine::Engine::scriptedClock()->Advance(1.0);
        GameGPS::Save();
        EXPECT_EQ(storedInventory(), bag) << "save " << i;
    }
}

TEST_F(PersistenceTest, RecordOfWholeBlocksGetsNoPaddingBlock) {
    OpenSaveGate();
    // The entry must exist before the length is measured. Its name, quotes and braces are then
    // already in the base, and each 'p' added later lengthens the JSON by exactly one byte.
    GameGPS::SetString("pad", "");
    engine::Engine::scriptedClock()->Advance(1.0);
    // The save adds 1 s, so the counter will read "1" as now after it.
    GameGPS::data.realtimeSinceStartup = 0.0f;
    const std::size_t base = GameGPS::RecordJsonText().size();  // counter "0", same length as "1"
    // With a base of 70 bytes, 70 % 16 is 6, so 10 + 16 = 26 letters bring the text to 96, six
    // whole blocks. A base that is already a multiple of 16 gets 16 letters, because the outer
    // remainder turns 16 into 0.
    GameGPS::SetString("pad", std::string((16 - base % 16) % 16 + 16, 'p'));
    ASSERT_EQ(GameGPS::RecordJsonText().size() % 16, 0u);
    GameGPS::Save();

    const std::string json = StoredJson();
    ASSERT_EQ(json.size() % 16, 0u) << json;
    auto cipher = crypto::Base64Decode(prefs::Store::GetString("profile"));
    ASSERT_TRUE(cipher.IsOk());
    // Equal lengths show that no block was added: padding that always appends would make the
    // cipher text 16 bytes longer here.
    EXPECT_EQ(cipher.Value().size(), json.size());

    // Decryption takes away trailing NULs and nothing else.
    for (std::string text :
         {std::string("ends in spaces \n\t "), std::string("abc\0\0", 5), std::string(16, 'x')}) {
        auto back = AES::Decrypt(AES::Encrypt(text, AES::Settings().password), AES::Settings().password);
        ASSERT_TRUE(back.IsOk());
        // The last position that is not NUL, plus one, is the length to keep: the five bytes of
        // "abc\0\0" come back as three. Trailing blanks and the text that fills exactly one block
        // come back whole.
        EXPECT_EQ(back.Value(), text.substr(0, text.find_last_not_of('\0') + 1));
    }
}

TEST_F(PersistenceTest, LocalLoadReplacesTheLiveStoreWhole) {
    DataState saved;
    saved.realtimeSinceStartup = 512.0f;
    saved.items = {
        {"lvlMax", "7"}, {"gold", "99.5"}, {"Inventory", R"({"items":[],"Field":[],"Money":"5"})"}};
    StoreRecord(saved);
    // Absent from the stored record, so the exact key list below fails if loading merges the
    // record into the live entries.
    GameGPS::SetInt("onlyInMemory", 1);

    ASSERT_TRUE(GameGPS::LoadLocal());
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 512.0f);
    EXPECT_EQ(KeysOf(GameGPS::data), (std::vector<std::string>{"lvlMax", "gold", "Inventory"}));
    EXPECT_EQ(GameGPS::GetInt("lvlMax"), 7);
    EXPECT_EQ(GameGPS::GetFloat("gold"), 99.5f);
    EXPECT_NE(GameGPS::data.items[0].Value, "7") << "loaded values are masked again";
}

TEST_F(PersistenceTest, DeveloperResetStartsFromAnEmptyStoreAndLeavesTheRecord) {
    DataState saved;
    saved.items = {{"lvlMax", "7"}};
    StoreRecord(saved);
    // Kept as the encrypted text, so the last check also notices a record that was rewritten with
    // the same contents.
    const std::string record = prefs::Store::GetString("profile");
    // The switch lives on the sound manager, set before it wakes (it reads the
    // store as it does, and that first use copies the switch).
    engine::CreateFrom(
        [](engine::SceneObject& root) { root.AddComponent<SoundManager>().resetSaveGame = true; },
        "SoundManager");

    // Loading still reports success although the stored "lvlMax" is not taken over: the switch
    // leaves the live store empty.
    ASSERT_TRUE(GameGPS::LoadLocal());
    EXPECT_TRUE(GameGPS::resetSaveGame);
    EXPECT_TRUE(GameGPS::data.items.empty());
    EXPECT_FALSE(prefs::Store::HasKey("unused profile"));
    EXPECT_EQ(prefs::Store::GetString("profile"), record);
}

}  // namespace
