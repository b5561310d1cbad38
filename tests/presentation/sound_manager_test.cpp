// Numbered effects and their families, the looping channel, music tracks that
// change when one ends, and the volumes and mutes the sound manager restores.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "hud_fixture.h"
#include "persistence/aes.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/save_record.h"
#include "persistence/value_text.h"
#include "platform/audio/channel.h"
#include "platform/audio/clip.h"
#include "platform/audio/clip_names.h"
#include "platform/device/scripted_device.h"
#include "platform/prefs/store.h"
#include "platform/services/scripted_games_services.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget_lookup.h"

namespace {

using namespace hudtest;

// Checks which clip the sound manager plays on which channel, and how stored volumes and mutes
// reach the channels. The device logs each play as channel and clip name, such as "loop:move", so
// a test empties the log, makes a call and compares what was added. Most tests share a manager
// made before the test body, while those on stored settings write to the store first and make the
// manager afterwards. The last test lets the game's own scenes make it, and follows the settings
// from a saved record to the panel's sliders.
class SoundManagerTest : public HudTest {
protected:
    // The base class is built first, so the device and the harness that MakeSoundManager needs
    // already exist here.
    SoundManagerTest() : manager(MakeSoundManager()) {}

    /// What one call played, from a clean log.
    std::vector<std::string> PlayedBy(const std::function<void()>& play) {
        // The log is emptied before the call and returned as a copy, so a later call that clears
        // it leaves earlier results whole.
        speaker.played.clear();
        play();
        return speaker.played;
    }

    SoundManager& manager;
};

/// Whether `played` is exactly one clip of `expected`: a single clip's name,
/// or a family's prefix ("effects:BowShot_").
void ExpectOne(const std::vector<std::string>& played, const std::string& expected) {
    // Stops here unless there is exactly one entry, as the lines below read played[0]. The
    // expected text must not be empty, since its last character picks the kind of comparison.
    ASSERT_EQ(played.size(), 1u) << expected;
    if (expected.back() == '_') {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "effects:BowShot_" accepts any clip whose name continues from there.
        EXPECT_EQ(played[0].rfind(expected, 0), 0u) << played[0] << " is not one of " << expected;
    } else {
        EXPECT_EQ(played[0], expected);
    }
}

TEST_F(SoundManagerTest, EffectNumbersPlayTheirSoundAndOthersNothing) {
    // The numbers are the game's: each must still name the same clip field.
    const std::vector<std::tuple<Sound, int, std::string>> table{
        {Sound::appoint, 0, "effects:appoint"},
        {Sound::openChest, 1, "effects:openChest"},
        {Sound::move, 2, "loop:move"},
        {Sound::BowShot, 3, "effects:BowShot_"},
        {Sound::SwordShot, 4, "effects:SwordShot_"},
        {Sound::coinDrop, 5, "effects:coinDrop_"},
        {Sound::monstrSwoosh, 6, "effects:monstrSwoosh_"},
        {Sound::upgrade, 7, "effects:upgrade"},
        {Sound::winbattle, 8, "effects:winbattle"},
        {Sound::losebattle, 9, "effects:losebattle"},
        {Sound::openInv, 10, "effects:openInv"},
        {Sound::monstrHit, 11, "effects:monstrHit_"},
        {Sound::selectMenu, 12, "effects:selectMenu"},
        {Sound::dissSound, 13, "effects:dissSound"},
        {Sound::goblinSpawn, 14, "effects:goblinSpawn_"},
        {Sound::breakItem, 15, "effects:breakItem_"},
    };
    for (const auto& [id, number, expected] : table) {
        SCOPED_TRACE(number);
        EXPECT_EQ(static_cast<int>(id), number);
        // The id is copied into a variable of the lambda's own, because C++17 does not let a
        // lambda capture a structured binding by reference portably.
        ExpectOne(PlayedBy([&, id = id] { manager.PlaySound(id); }), expected);
    }
    // -1 and 16 lie just outside the table's 0 to 15, so an off-by-one in the range would show.
    for (int number : {-1, 16, 99}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(PlayedBy([&] { SoundManager::_PlaySound(static_cast<Sound>(number)); }).empty());
    }
}

TEST_F(SoundManagerTest, ExtraEffectsPickFromTheirFamiliesAndSkillEffectsByEntry) {
    // Number 3, the skill effects, is left out of the table because its second argument chooses
    // the clip; it is checked on its own below.
    const std::vector<std::tuple<ExtraSound, int, std::string>> table{
        {ExtraSound::BowMiss, 0, "effects:BowMiss_"},    {ExtraSound::BadUpgrade, 1, "effects:BadUpgrade_"},
        {ExtraSound::Boss, 2, "effects:Boss_"},          {ExtraSound::OpenMap, 4, "effects:OpenMap_"},
        {ExtraSound::LowHealth, 5, "effects:LowHealth"},
    };
    for (const auto& [id, number, expected] : table) {
        SCOPED_TRACE(number);
        EXPECT_EQ(static_cast<int>(id), number);
        ExpectOne(PlayedBy([&, id = id] { manager.PlaySoundDLC(id, 0); }), expected);
    }
    EXPECT_EQ(static_cast<int>(ExtraSound::Spells), 3);
    ExpectOne(PlayedBy([&] { SoundManager::_PlaySoundDLC(ExtraSound::Spells, audio::clips::kSpellSprint); }),
              "effects:Spells_5");
    // Outside the table, and a skill effect the bank does not hold.
    for (auto [number, sub] : std::vector<std::pair<int, int>>{{6, 0}, {-1, 0}, {3, 13}, {3, -1}}) {
        SCOPED_TRACE(testing::Message() << number << "/" << sub);
        EXPECT_TRUE(PlayedBy([&] { manager.PlaySoundDLC(static_cast<ExtraSound>(number), sub); }).empty());
    }
}

TEST_F(SoundManagerTest, FamiliesPickEveryClipOverManyPlays) {
    std::set<std::string> heard;
    // The picks are random, so this rests on odds: with four equally likely clips, one given clip
    // is missed in 60 plays about three times in a hundred million. The set counts names, so each
    // clip in the family needs its own.
    for (int i = 0; i < 60; ++i) {
        for (const auto& clip : PlayedBy([&] { manager.PlaySound(Sound::SwordShot); })) heard.insert(clip);
    }
    EXPECT_EQ(heard.size(), manager.SwordShot.size());
}

TEST_F(SoundManagerTest, TheFootstepsLoopUntilStopped) {
    SoundManager::_PlaySound(Sound::move);
    EXPECT_TRUE(manager._audioSourceLoop->Loop());
    // Three seconds is two and a half rounds of the clip, so it must have started again by itself.
    harness.StepSeconds(3.0);  // past the clip's 1.2 s, still going
    EXPECT_TRUE(manager._audioSourceLoop->IsPlaying());
    SoundManager::_StopSound(Sound::BowShot);  // only the footsteps stop
    EXPECT_TRUE(manager._audioSourceLoop->IsPlaying());
    SoundManager::_StopSound(Sound::move);
    EXPECT_FALSE(manager._audioSourceLoop->IsPlaying());
}

TEST_F(SoundManagerTest, AGeneralTrackFollowsWhenATrackEnds) {
    // Makes a silent clip of a known length: at 1000 samples a second, 0.25 s is 250 zeros. Short
    // tracks let the test reach their ends quickly.
    auto track = [](const char* name, float seconds) {
        return std::make_shared<audio::Clip>(name, 1000,
                                             std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
    };
    manager.music = {track("hubA", 0.5f), track("hubB", 0.5f)};
    manager.musicBattle = {track("battle", 0.25f)};

    SoundManager::PlayMusicBattle();
    EXPECT_EQ(speaker.played, std::vector<std::string>{"music:battle"});
    harness.StepSeconds(0.2);
    // Counts the time played of the current track, not its full length; the tolerance leaves room
    // for a frame.
    EXPECT_NEAR(SoundManager::curLengthMusic, 0.2f, 0.02f);
    speaker.played.clear();
    // This brings the total to 0.3 s, past the 0.25 s battle track. The general track that follows
    // has then run for about 0.05 s, which is why the count below must be under 0.1. Either
    // general track may be picked, so only the shared prefix is checked.
    harness.StepSeconds(0.1);  // the battle track has played out
    ASSERT_EQ(speaker.played.size(), 1u);
    EXPECT_EQ(speaker.played[0].rfind("music:hub", 0), 0u) << speaker.played[0];
    EXPECT_LT(SoundManager::curLengthMusic, 0.1f);  // counting the new track

    speaker.played.clear();
    // The first general track began at about 0.25 s, so later ones start near 0.75 and 1.25 s. The
    // clock stops near 1.35 s, before the next start at 1.75 s, which gives exactly two.
    harness.StepSeconds(1.05);  // two more general tracks
    EXPECT_EQ(speaker.played.size(), 2u);
}

TEST_F(SoundManagerTest, WithoutTracksOrAManagerMusicIsQuiet) {
    manager.music.clear();
    SoundManager::PlayMusic();
    EXPECT_TRUE(speaker.played.empty());
    // After this frame the fixture's manager reference must not be used again. The calls that
    // follow are static and have to cope with there being no manager.
    engine::Destroy(&manager.object());
    harness.StepFrames(1);
    SoundManager::PlayMusic();
    SoundManager::_PlaySound(Sound::openChest);
    EXPECT_TRUE(speaker.played.empty());
}

// Has no manager of its own: SoundManagerTest makes one in its constructor, before a test body
// could store anything for it to read.
class StoredSoundSettings : public HudTest {};

TEST_F(StoredSoundSettings, ANewSoundManagerTakesTheStoredVolumesAndMutes) {
    // Three different volumes show that each channel reads its own key, the looping one included,
    // though the settings slider sets it together with the effects. The one sound mute covers both
    // of those channels, and the music mute is left unset to show that it stays off.
    GameGPS::Set(keys::audioSourceVolume, 0.3f);
    GameGPS::Set(keys::audioSourceLoop, 0.25f);
    GameGPS::Set(keys::audioSourceMusic, 0.6f);
    GameGPS::Set(keys::muteSound, true);
    SoundManager& manager = MakeSoundManager();
    EXPECT_FLOAT_EQ(manager._audioSource->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(manager._audioSourceLoop->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager._audioSourceMusic->Volume(), 0.6f);
    EXPECT_TRUE(manager._audioSource->Mute());
    EXPECT_TRUE(manager._audioSourceLoop->Mute());
    EXPECT_FALSE(manager._audioSourceMusic->Mute());
}

TEST_F(StoredSoundSettings, AFreshStoreGivesFullVolumeAndSound) {
    SoundManager& manager = MakeSoundManager();
    for (const auto* channel :
         {manager._audioSource.get(), manager._audioSourceLoop.get(), manager._audioSourceMusic.get()}) {
        EXPECT_FLOAT_EQ(channel->Volume(), 1.0f) << channel->Name();
        EXPECT_FALSE(channel->Mute()) << channel->Name();
    }
}

// The sound manager is made in the first scene, before the record is loaded:
// the stored choices must still reach it, whether the record comes from this
// machine or from the cloud, and the hub's settings panel must show them.
TEST(StoredSoundSettingsAtStartUp, ReachTheChannelsAndTheSlidersThroughTheGameScenes) {
    struct Case {
        const char* what;
        bool fromCloud;
        bool muteMusic, muteSound;
        float effects, music;
    };
    // The second case turns both mutes round and changes both volumes, so values left over from
    // the first could not pass for loaded ones.
    for (const Case& c : {Case{"the local record", false, true, false, 0.3f, 0.4f},
                          Case{"a newer cloud record", true, false, true, 0.8f, 0.25f}}) {
        // Each case gets a new harness, which is destroyed before the next one is made.
        delvetest::GameHarness harness;
        harness.RegisterGameScenes();
        DataState record;
        record.realtimeSinceStartup = 50.0f;
        // Values are held as text: mutes as "1" or "0", volumes through the game's own number
        // format. The looping channel gets the effects volume, as the settings slider would leave
        // it.
        record.items = {{"isOverTut", "1"},
                        {"muteMusic", c.muteMusic ? "1" : "0"},
                        {"muteSound", c.muteSound ? "1" : "0"},
                        {"audioSource.volume", value_text::FormatFloat(c.effects)},
                        {"audioSourceLoop", value_text::FormatFloat(c.effects)},
                        {"audioSourceMusic", value_text::FormatFloat(c.music)}};
        // Both routes carry this same encoded text, as bytes in the cloud or as a string in the
        // local store, so only the way in differs between the cases.
        const std::string stored = EncodeRecord(record, ValueForm::Plain, AES::Settings());
        if (c.fromCloud) {
            harness.gamesServices()->savedGames["profile"].bytes = GameGPS::ToByteArray(stored);
        } else {
            prefs::Store::SetString("profile", stored);
            // With the network off, the local record is the only one that can supply the values.
            harness.device()->SetNetworkReachable(false);
        }
        engine::Scenes::LoadScene("Init");
        // The loading scenes need a varying number of steps, so this waits for the hub itself and
        // ends the test if it is not reached within the limit.
        ASSERT_TRUE(harness.StepUntil([] { return engine::Scenes::CurrentScene().name == "Hub"; }, 600))
            << c.what;
        harness.StepFrames(1);  // the hub's first frame: the settings panel takes the channels' values

        // Made by the scenes, not by this test, so it is fetched through the manager's static
        // handle.
        SoundManager* manager = SoundManager::_internal.Get();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(SoundManager::muteMusic, c.muteMusic) << c.what;
        EXPECT_EQ(SoundManager::muteSound, c.muteSound) << c.what;
        EXPECT_EQ(manager->_audioSourceMusic->Mute(), c.muteMusic) << c.what;
        EXPECT_EQ(manager->_audioSource->Mute(), c.muteSound) << c.what;
        EXPECT_EQ(manager->_audioSourceLoop->Mute(), c.muteSound) << c.what;
        EXPECT_FLOAT_EQ(manager->_audioSource->Volume(), c.effects) << c.what;
        EXPECT_FLOAT_EQ(manager->_audioSourceLoop->Volume(), c.effects) << c.what;
        EXPECT_FLOAT_EQ(manager->_audioSourceMusic->Volume(), c.music) << c.what;

        // The channels were checked first, so a failure from here on points to the panel and not
        // to the loading.
        ASSERT_TRUE(Click("SettingsButton")) << c.what;
        harness.StepFrames(1);
        ASSERT_NE(ui::FindSlider("SoundSlider"), nullptr);
        EXPECT_FLOAT_EQ(ui::FindSlider("SoundSlider")->value(), c.effects) << c.what;
        EXPECT_FLOAT_EQ(ui::FindSlider("MusicSlider")->value(), c.music) << c.what;
    }
}

}  // namespace
