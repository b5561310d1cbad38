// The cloud mirror on the local account folder: what the game cannot read in
// the cloud is kept, never superseded by the game's own saves.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "persistence/cloud_envelope.h"
#include "persistence_fixture.h"
#include "platform/services/local_games_services.h"

namespace {

namespace fs = std::filesystem;
using delvetest::PersistenceTest;

constexpr const char* kConversion = "Ошибка конвертации файла сохренения: ";
constexpr double kLongPlayed = 1e6;  ///< seconds: more than any save of this run will carry

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CloudMirrorTest : public PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        cloudDir = harness.dataDir() / "cloud";
        auto local =
            std::make_unique<services::LocalGamesServices>(services::LocalGamesServicesSettings{cloudDir});
        client = local.get();
        services::GamesServices::Install(std::move(local));
    }

    /// Lets every exchange in flight run to its end: each step waits for the
    /// disk work, then one frame hands out the answers, which may ask for more.
    void Settle() {
        constexpr int kSteps = 8;  // sign-in, open, read, commit and room to spare
        for (int step = 0; step < kSteps; ++step) {
            client->WaitIdle();
            harness.StepFrames(1);
        }
    }

    /// A version of "profile" as another machine would have committed it.
    void PutCloudVersion(const services::Bytes& bytes) {
        services::SavedGameFolder folder(cloudDir);
        std::string error;
        ASSERT_TRUE(folder.WriteVersion("profile", kLongPlayed, "Saved at: elsewhere", 1, bytes, error))
            << error;
    }

    /// Every file under the saved game's folder holding `bytes` at its end.
    std::vector<fs::path> FilesEndingWith(const services::Bytes& bytes) const {
        std::vector<fs::path> found;
        const std::string tail(bytes.begin(), bytes.end());
        for (const auto& entry : fs::recursive_directory_iterator(cloudDir / "saved-games")) {
            if (!entry.is_regular_file()) continue;
            const std::string text = ReadText(entry.path());
            if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path cloudDir;
    services::LocalGamesServices* client = nullptr;
    std::vector<std::string> reports;
};

TEST_F(CloudMirrorTest, ACloudRecordTheGameCannotReadIsKeptAsideAndOutlivesTheNextSaves) {
    DataState elsewhere;
    elsewhere.realtimeSinceStartup = static_cast<float>(kLongPlayed);
    elsewhere.items = {{"lvlMax", "40"}};
    CipherSettings other = AES::Settings();
    other.password = "another build!!!";
    const std::string good = EncodeRecord(elsewhere, ValueForm::Plain, AES::Settings());
    services::Bytes damagedEnd = cloud_envelope::Wrap(good);
    damagedEnd.back() ^= 0x01;
    services::Bytes damagedLength = cloud_envelope::Wrap(good);
    damagedLength[22] ^= 0x01;  // the first byte of the text's length
    struct Case {
        const char* what;
        services::Bytes bytes;
    };
    const Case cases[] = {
        {"other cipher settings", cloud_envelope::Wrap(EncodeRecord(elsewhere, ValueForm::Plain, other))},
        {"a damaged end byte", damagedEnd},
        {"a damaged length field", damagedLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(cloudDir);
        ResetPersistenceClassState();
        reports.clear();
        PutCloudVersion(c.bytes);

        GameGPS::Initialize(
            true, [this](const std::string& message) { reports.push_back(message); }, nullptr);
        Settle();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].rfind(kConversion, 0), 0u) << reports[0];
        EXPECT_FALSE(GameGPS::HasKey("lvlMax")) << "the local store stays";

        OpenSaveGate();
        GameGPS::Save();
        Settle();
        EXPECT_EQ(FilesEndingWith(c.bytes).size(), 1u) << "the next save's commit leaves it";

        // Another machine's copy arrives through the sync while the game runs,
        // and the pay-out saves three times in one frame: every one of those
        // saves opens it, and none of their commits may take it away.
        PutCloudVersion(c.bytes);
        for (int save = 0; save < 3; ++save) {
            GameGPS::SetInt("gold", save);
            GameGPS::Save();
        }
        Settle();
        EXPECT_EQ(FilesEndingWith(c.bytes).size(), 2u) << "the copy that came during the run is kept too";
        EXPECT_EQ(reports.size(), 1u) << "saves report nothing more";

        // It no longer wins the open: the next start adopts nothing and reads the game's own record.
        ResetPersistenceClassState();
        reports.clear();
        GameGPS::Initialize(
            true, [this](const std::string& message) { reports.push_back(message); }, nullptr);
        Settle();
        EXPECT_EQ(reports, (std::vector<std::string>{"Успешный запуск!"}));
        EXPECT_EQ(GameGPS::GetInt("gold"), 2) << "the last save of the pay-out";
        EXPECT_EQ(FilesEndingWith(c.bytes).size(), 2u);
    }
}

}  // namespace
