// The stored record as outsiders see it: readable with standard tools alone,
// and the same from one process to the next although each masks differently.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/b64x.h"
#include "persistence_fixture.h"
#include "platform/engine/engine.h"
#include "platform/prefs/store_file.h"

namespace {

namespace fs = std::filesystem;
using delvetest::PersistenceTest;

/// Runs a shell command and returns its standard output; `ok` says whether it exited 0.
std::string RunCommand(const std::string& command, bool& ok) {
    std::string output;
    // Only standard output comes through the pipe. A caller that wants error text as well adds
    // 2>&1 to its command.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ok = false;
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    // Reached only after the output has been read to its end, so the command is not cut off while
    // still writing. pclose waits for it and returns its status, which is 0 only for a normal exit
    // with code 0.
    ok = ::pclose(pipe) == 0;
    return output;
}

// "command -v" is part of the shell, so no extra program is needed for the lookup; only its exit
// status counts, and its output is discarded.
bool Have(const char* program) {
    bool ok = false;
    RunCommand(std::string("command -v ") + program + " >/dev/null 2>&1", ok);
    return ok;
}

/// Decrypts with Python's standard library for the key (PBKDF2) and Base64,
/// and the openssl program for AES; prints the record as JSON.
constexpr const char* kDecryptScript = R"PY(
import base64, hashlib, json, subprocess, sys
settings = json.load(open(sys.argv[2]))
cipher = base64.b64decode(open(sys.argv[1]).read(), validate=True)
key = hashlib.pbkdf2_hmac('sha1', settings['password'].encode(), settings['salt'].encode(), 1000, 16)
plain = subprocess.run(['openssl', 'enc', '-d', '-aes-128-cbc', '-nopad', '-K', key.hex(),
                        '-iv', settings['iv'].encode().hex()],
                       input=cipher, capture_output=True, check=True).stdout
pairs = json.loads(plain.rstrip(b'\0').decode('utf-8'), object_pairs_hook=lambda p: p)
top = [name for name, _ in pairs]
items = dict(pairs)['items']
print(json.dumps({
    'members': top,
    'realtime': dict(pairs)['realtimeSinceStartup'],
    'itemMembers': [[name for name, _ in item] for item in items],
    'items': [[dict(item)['Key'], dict(item)['Value']] for item in items],
    'padding': len(cipher) - len(plain.rstrip(b'\0')),
}))
)PY";

TEST_F(PersistenceTest, RecordDecryptsWithOpensslAndPython) {
    if (!Have("python3") || !Have("openssl")) GTEST_SKIP() << "python3 or openssl is not installed";
    OpenSaveGate();
    GameGPS::SetInt("lvlMax", 12);
    GameGPS::SetFloat("gold", 1500.25f);
    GameGPS::SetString("Inventory",
                       R"({"items":[{"Item":"Bow3[7]","Counter":2}],"Field":[],"Money":"10000"})");
    GameGPS::SetString("ünïcode", "Деньги: \"quoted\"\n");
    // 42.5 is exact in binary, so the value Python prints can be compared below as a double
    // without tolerance.
    engine::Engine::scriptedClock()->Advance(42.5);
    GameGPS::Save();

    const fs::path dir = harness.dataDir();
    // Each unnamed stream is closed at the end of its statement, so the files are complete before
    // Python opens them.
    std::ofstream(dir / "record.txt") << prefs::Store::GetString("profile");
    std::ofstream(dir / "decrypt.py") << kDecryptScript;
    // The script gets its settings from the same source as the save code, so it holds no second
    // copy that could drift.
    nlohmann::json settings = {{"password", AES::Settings().password},
                               {"salt", AES::Settings().saltKey},
                               {"iv", AES::Settings().viKey}};
    std::ofstream(dir / "settings.json") << settings.dump();

    bool ok = false;
    // The quotes keep each path a single argument even if the folder name contains spaces.
    const std::string output =
        RunCommand("python3 '" + (dir / "decrypt.py").string() + "' '" + (dir / "record.txt").string() +
                       "' '" + (dir / "settings.json").string() + "'",
                   ok);
    ASSERT_TRUE(ok) << output;
    auto seen = nlohmann::json::parse(output);
    // The script keeps object members as a list of pairs, so this checks their order and would
    // also show a repeated member.
    EXPECT_EQ(seen["members"], nlohmann::json({"realtimeSinceStartup", "items"}));
    EXPECT_EQ(seen["realtime"].get<double>(), 42.5);
    // Padding is the cipher length minus the text without its trailing NULs. A JSON of 100 bytes
    // fills 112, which gives 12; a value of 16 would mean a needless extra block.
    EXPECT_LT(seen["padding"].get<int>(), 16);
    ASSERT_EQ(seen["items"].size(), GameGPS::data.items.size());
    for (std::size_t i = 0; i < GameGPS::data.items.size(); ++i) {
        const std::string key = GameGPS::data.items[i].Key;
        EXPECT_EQ(seen["itemMembers"][i], nlohmann::json({"Key", "Value"}));
        EXPECT_EQ(seen["items"][i][0], key);
        EXPECT_EQ(seen["items"][i][1], GameGPS::GetString(key));
    }
}

// Run only as a child of the test below: writes one record and the masked
// form of a value into the folder named by DELVE_MASK_DIR.
TEST_F(PersistenceTest, DISABLED_ChildWritesOneRecord) {
    // The parent test sets this variable. Without it the test stops at the next line, before
    // touching any store.
    const char* out = std::getenv("DELVE_MASK_DIR");
    ASSERT_NE(out, nullptr);
    // The fixture has opened the store on its own folder, so that one is closed before the
    // parent's folder is opened.
    prefs::Store::Close();
    ASSERT_TRUE(prefs::Store::Open(out));
    OpenSaveGate();
    GameGPS::SetFloat("gold", 1500.5f);
    GameGPS::SetString("weaponName", "Bow3[7]");
    // A fixed step gives both children the same play time, without which their records could not
    // be equal.
    engine::Engine::scriptedClock()->Advance(10.0);
    GameGPS::Save();
    // The parent reads the file once this process has ended, so the record must be on disk by
    // then.
    ASSERT_TRUE(prefs::Store::Flush());
    // The first entry is "gold", set first above. Its raw member is the masked text, whereas
    // GetFloat would give the plain number.
    std::ofstream(fs::path(out) / "mask.txt") << GameGPS::data.items[0].Value;
}

TEST_F(PersistenceTest, TwoProcessesMaskDifferentlyAndStoreTheSameRecord) {
    std::string records[2], masks[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path dir = harness.dataDir() / ("run" + std::to_string(run));
        fs::create_directories(dir);
        ::setenv("DELVE_MASK_DIR", dir.c_str(), 1);
        bool ok = false;
        // The link leads to the program now running, so the child is this same build. The filter
        // picks the one disabled test, and error output is merged in so that a failure shows up in
        // the log.
        const std::string log =
            RunCommand(fs::read_symlink("/proc/self/exe").string() +
                           " --gtest_also_run_disabled_tests"
                           " --gtest_filter=PersistenceTest.DISABLED_ChildWritesOneRecord 2>&1",
                       ok);
        ASSERT_TRUE(ok) << log;
        // Opens the child's file directly, because the shared prefs::Store is still in use on the
        // fixture's own folder.
        prefs::StoreFile store(dir);
        records[run] = store.GetString("profile");
        std::ifstream in(dir / "mask.txt");
        masks[run].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ::unsetenv("DELVE_MASK_DIR");
    // Two missing records would also compare equal, so an empty one is ruled out first.
    ASSERT_FALSE(records[0].empty());
    // These are the encrypted texts, so the JSON, the key and the starting block must all match:
    // nothing random goes into a record.
    EXPECT_EQ(records[0], records[1]);
    ASSERT_FALSE(masks[0].empty());
    EXPECT_NE(masks[0], masks[1]) << "each process masks with its own key";
}

}  // namespace
