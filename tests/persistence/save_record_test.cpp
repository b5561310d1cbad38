// The record's JSON: every value survives the trip, any JSON of the record's
// shape is read, and anything else is refused with where it went wrong.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "persistence/b64x.h"
#include "persistence/save_record.h"

namespace {

TEST(SaveRecordJson, AwkwardValuesSurviveTheTrip) {
    DataState data;
    data.realtimeSinceStartup = 1234.5f;
    data.items = {{"quote", "\"in\" \\ out /"},
                  {"controls", std::string("\b\f\n\r\t\x01\x1f", 7)},
                  {"unicode", "Деньги: 10000 — ✓ 𝄞"},
                  {"Inventory", R"({"items":[{"Item":"Bow3[7]","Counter":2}],"Field":[],"Money":"10000"})"},
                  {"", ""}};
    // Written in plain form, so this trip tests the JSON escaping alone, with no masking involved.
    auto back = ParseRecordJson(RecordJson(data, ValueForm::Plain));
    ASSERT_TRUE(back.IsOk()) << back.Error();
    EXPECT_EQ(back.Value().realtimeSinceStartup, 1234.5f);
    ASSERT_EQ(back.Value().items.size(), data.items.size());
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        EXPECT_EQ(back.Value().items[i].Key, data.items[i].Key);
        EXPECT_EQ(back.Value().items[i].Value, data.items[i].Value) << data.items[i].Key;
    }

    // A value that is not UTF-8 cannot spoil the record: it is written as U+FFFD.
    DataState odd;
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape. Byte FF is never valid UTF-8, and C3 starts a pair that never ends, so each is
    // replaced by one U+FFFD and the letters survive.
    odd.items = {{"bytes",
                  "a\xff"
                  "b\xc3"}};
    auto oddBack = ParseRecordJson(RecordJson(odd, ValueForm::Plain));
    ASSERT_TRUE(oddBack.IsOk()) << oddBack.Error();
    EXPECT_EQ(oddBack.Value().items[0].Value,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");

    // The counter's extremes: the largest float's shortest text reads as a
    // double just above it, and must still read back.
    for (const float counter : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::denorm_min()}) {
        // The largest float is written as 3.4028235e38, slightly above its true value, and must
        // round back to it. The limit is close by: -3.4028236e38 is refused in the last test of
        // this file.
        DataState extreme;
        extreme.realtimeSinceStartup = counter;
        auto extremeBack = ParseRecordJson(RecordJson(extreme, ValueForm::Plain));
        ASSERT_TRUE(extremeBack.IsOk()) << counter << ": " << extremeBack.Error();
        EXPECT_EQ(extremeBack.Value().realtimeSinceStartup, counter);
    }
}

// A save writes the masked live entries; entries unchanged since the last
// save are written from what that one wrote, so every change in between must
// still show, whatever it was.
TEST(SaveRecordJson, EverySaveWritesTheEntriesAsTheyAreNow) {
    // The remembered entries outlive a single call, so they are cleared to keep earlier saves out
    // of the first comparison.
    ResetWrittenRecordEntries();
    DataState plain;
    plain.items = {{"gold", "10"}, {"Inventory", R"({"items":[{"Item":"Bow3[7]"}]})"}, {"lvlMax", "4"}};
    struct Change {
        const char* what;
        void (*apply)(DataState&);
        bool newMask;
    };
    // Each change applies to the result of the one before, so their order matters. After the
    // insertion in front, for example, index 1 is "gold", and that is the entry the removal takes
    // out.
    const Change changes[] = {
        {"nothing", [](DataState&) {}, false},
        {"a value of the same length", [](DataState& d) { d.items[0].Value = "11"; }, false},
        {"a value of another length", [](DataState& d) { d.items[1].Value = R"({"items":[]})"; }, false},
        {"a key", [](DataState& d) { d.items[2].Key = "lvlMin"; }, false},
        {"an entry added in front",
         [](DataState& d) {
             d.items.insert(d.items.begin(), {"new", "1"});
         },
         false},
        {"an entry removed", [](DataState& d) { d.items.erase(d.items.begin() + 1); }, false},
        {"all entries removed", [](DataState& d) { d.items.clear(); }, false},
        {"entries back",
         [](DataState& d) {
             // These entries were written before the list was emptied, so they must reappear in
             // full and in their new order.
             d.items = {{"gold", "10"}, {"lvlMax", "4"}};
         },
         false},
        {"the mask (a new process)", [](DataState&) {}, true},
    };
    for (const Change& change : changes) {
        change.apply(plain);
        // Must come before the encoding below. The plain values stay the same while their masked
        // texts change, so nothing remembered under the old mask may be matched by mistake.
        if (change.newMask) B64X::ResetClassState();
        DataState masked = plain;
        for (SaveData& item : masked.items) item.Value = B64X::Encode(item.Value);
        // The plain form serves as the reference: whatever the masked path reuses, both texts must
        // be identical byte for byte.
        EXPECT_EQ(RecordJson(masked, ValueForm::Masked), RecordJson(plain, ValueForm::Plain)) << change.what;
        // The second write finds every entry unchanged since the first, so it tests the reuse
        // itself.
        EXPECT_EQ(RecordJson(masked, ValueForm::Masked), RecordJson(plain, ValueForm::Plain))
            << change.what << ", written twice";
    }
    // The mask and the remembered entries are shared by the whole program, so later tests get both
    // in their reset state.
    B64X::ResetClassState();
    ResetWrittenRecordEntries();
}

TEST(SaveRecordJson, ReadsAnyJsonOfTheRecordsShape) {
    struct Case {
        const char* json;
        float counter;
        std::size_t items;
        const char* firstValue;
    };
    for (
        const Case& c : {
            Case{R"({"realtimeSinceStartup":5,"items":[{"Key":"a","Value":"1"}]})", 5.0f, 1, "1"},
            Case{" {\n \"items\" : [ { \"Value\" : \"x\" , \"Key\" : \"k\" } ] "
                 ",\r\n\t\"realtimeSinceStartup\" : 2.5e1 }\n",
                 25.0f, 1, "x"},
            Case{
                R"({"items":[{"Key":"k","Value":"\u00e9\ud834\udd1e\/"}],"extra":{"a":[1,-2.5e-3,true,null,"s"]}})",
                0.0f, 1, "\xC3\xA9\xF0\x9D\x84\x9E/"},
            Case{R"({"realtimeSinceStartup":-0.0,"items":[{"Key":"k","Note":[{}],"Value":""}]})", 0.0f, 1,
                 ""},
            Case{"{}", 0.0f, 0, nullptr},
        }) {
        auto data = ParseRecordJson(c.json);
        ASSERT_TRUE(data.IsOk()) << c.json << ": " << data.Error();
        EXPECT_EQ(data.Value().realtimeSinceStartup, c.counter) << c.json;
        ASSERT_EQ(data.Value().items.size(), c.items) << c.json;
        // The empty object has no entry to look at, so its expected value is null and the check is
        // skipped.
        if (c.firstValue) {
            EXPECT_EQ(data.Value().items[0].Value, c.firstValue) << c.json;
        }
    }
}

TEST(SaveRecordJson, RefusesWhatIsNotARecord) {
    // Brackets that open 300 levels and never close must come back as an ordinary error like the
    // other cases.
    std::string deep(300, '[');
    // Some cases are valid JSON of the wrong shape, such as an entry without its Value or a
    // counter given as text. Others break JSON itself: a leading zero, a trailing comma, a lone
    // surrogate, a raw line break in a string. 1e39 is valid JSON but too large for a float. An
    // unknown member is skipped only if its value is well formed, so "tru" is refused.
    for (const std::string& json : {
             std::string(""),
             std::string("[]"),
             std::string("\"profile\""),
             std::string("{"),
             std::string(R"({"items":[]} trailing)"),
             std::string(R"({"items":{}})"),
             std::string(R"({"realtimeSinceStartup":"5"})"),
             std::string(R"({"realtimeSinceStartup":1e39})"),
             std::string(R"({"realtimeSinceStartup":-3.4028236e38})"),
             std::string(R"({"realtimeSinceStartup":01})"),
             std::string(R"({"realtimeSinceStartup":.5})"),
             std::string(R"({"items":[{"Key":"a"}]})"),
             std::string(R"({"items":[{"Key":"a","Value":5}]})"),
             std::string(R"({"items":[{"Key":"a","Value":"x"},]})"),
             std::string(R"({"items":["a"]})"),
             std::string(R"({"items":[{"Key":"a","Value":"\ud800"}]})"),
             std::string(R"({"items":[{"Key":"a","Value":"\q"}]})"),
             std::string("{\"items\":[{\"Key\":\"a\",\"Value\":\"raw\nline\"}]}"),
             std::string("{\"items\":[{\"Key\":\"a\",\"Value\":\"\xff\"}]}"),
             std::string(R"({"items":[],"x":tru})"),
             std::string(R"({"x":)") + deep + "}",
             std::string(R"({'items':[]})"),
         }) {
        auto data = ParseRecordJson(json);
        // Cut to 80 characters so that the deeply nested case does not flood the failure message.
        EXPECT_FALSE(data.IsOk()) << json.substr(0, 80);
        EXPECT_FALSE(data.Error().empty());
    }
    // Positions count from 0. The object takes bytes 0 to 11 and the blank at 12 is allowed, so
    // the error points to the x at 13.
    EXPECT_EQ(ParseRecordJson(R"({"items":[]} x)").Error(), "the record goes on after its end (at byte 13)");
}

}  // namespace
