// Numbered effects and their families, the looping channel, music tracks that
// change when one ends, and the volumes and mutes the sound manager restores.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/audio/channel.h"
#include "platform/audio/clip.h"

namespace {

using namespace hudtest;

class SoundManagerTest : public HudTest {
protected:
    SoundManagerTest() : manager(MakeSoundManager()) {}

    /// What one call played, from a clean log.
    std::vector<std::string> PlayedBy(const std::function<void()>& play) {
        speaker.played.clear();
        play();
        return speaker.played;
    }

    SoundManager& manager;
};

/// Whether `played` is exactly one clip of `expected`: a single clip's name,
/// or a family's prefix ("effects:BowShot_").
void ExpectOne(const std::vector<std::string>& played, const std::string& expected) {
    ASSERT_EQ(played.size(), 1u) << expected;
    if (expected.back() == '_') {
        EXPECT_EQ(played[0].rfind(expected, 0), 0u) << played[0] << " is not one of " << expected;
    } else {
        EXPECT_EQ(played[0], expected);
    }
}

TEST_F(SoundManagerTest, EffectNumbersPlayTheirSoundAndOthersNothing) {
    const std::vector<std::pair<int, std::string>> table{
        {0, "effects:appoint"},       {1, "effects:openChest"},  {2, "loop:move"},
        {3, "effects:BowShot_"},      {4, "effects:SwordShot_"}, {5, "effects:coinDrop_"},
        {6, "effects:monstrSwoosh_"}, {7, "effects:upgrade"},    {8, "effects:winbattle"},
        {9, "effects:losebattle"},    {10, "effects:openInv"},   {11, "effects:monstrHit_"},
        {12, "effects:selectMenu"},   {13, "effects:dissSound"}, {14, "effects:goblinSpawn_"},
        {15, "effects:breakItem_"},
    };
    for (const auto& [id, expected] : table) {
        SCOPED_TRACE(id);
        ExpectOne(PlayedBy([&, id = id] { manager.PlaySound(id); }), expected);
    }
    for (int id : {-1, 16, 99}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(PlayedBy([&] { SoundManager::_PlaySound(id); }).empty());
    }
}

TEST_F(SoundManagerTest, ExtraEffectsPickFromTheirFamiliesAndSkillEffectsByEntry) {
    ExpectOne(PlayedBy([&] { manager.PlaySoundDLC(0, 0); }), "effects:BowMiss_");
    ExpectOne(PlayedBy([&] { manager.PlaySoundDLC(1, 0); }), "effects:BadUpgrade_");
    ExpectOne(PlayedBy([&] { manager.PlaySoundDLC(2, 0); }), "effects:Boss_");
    ExpectOne(PlayedBy([&] { SoundManager::_PlaySoundDLC(3, 5); }), "effects:Spells_5");
    ExpectOne(PlayedBy([&] { manager.PlaySoundDLC(4, 0); }), "effects:OpenMap_");
    // Outside the table, and a skill effect the bank does not hold.
    for (auto [id, sub] : std::vector<std::pair<int, int>>{{5, 0}, {-1, 0}, {3, 13}, {3, -1}}) {
        SCOPED_TRACE(testing::Message() << id << "/" << sub);
        EXPECT_TRUE(PlayedBy([&] { manager.PlaySoundDLC(id, sub); }).empty());
    }
}

TEST_F(SoundManagerTest, FamiliesPickEveryClipOverManyPlays) {
    std::set<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        for (const auto& clip : PlayedBy([&] { manager.PlaySound(4); })) heard.insert(clip);
    }
    EXPECT_EQ(heard.size(), manager.SwordShot.size());
}

TEST_F(SoundManagerTest, TheFootstepsLoopUntilStopped) {
    SoundManager::_PlaySound(2);
    EXPECT_TRUE(manager._audioSourceLoop->Loop());
    harness.StepSeconds(3.0);  // past the clip's 1.2 s, still going
    EXPECT_TRUE(manager._audioSourceLoop->IsPlaying());
    SoundManager::_StopSound(3);  // only id 2 stops anything
    EXPECT_TRUE(manager._audioSourceLoop->IsPlaying());
    SoundManager::_StopSound(2);
    EXPECT_FALSE(manager._audioSourceLoop->IsPlaying());
}

TEST_F(SoundManagerTest, AGeneralTrackFollowsWhenATrackEnds) {
    auto track = [](const char* name, float seconds) {
        return std::make_shared<audio::Clip>(name, 1000,
                                             std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
    };
    manager.music = {track("hubA", 0.5f), track("hubB", 0.5f)};
    manager.musicBattle = {track("battle", 0.25f)};

    SoundManager::PlayMusicBattle();
    EXPECT_EQ(speaker.played, std::vector<std::string>{"music:battle"});
    harness.StepSeconds(0.2);
    EXPECT_NEAR(SoundManager::curLengthMusic, 0.2f, 0.02f);
    speaker.played.clear();
    harness.StepSeconds(0.1);  // the battle track has played out
    ASSERT_EQ(speaker.played.size(), 1u);
    EXPECT_EQ(speaker.played[0].rfind("music:hub", 0), 0u) << speaker.played[0];
    EXPECT_LT(SoundManager::curLengthMusic, 0.1f);  // counting the new track

    speaker.played.clear();
    harness.StepSeconds(1.05);  // two more general tracks
    EXPECT_EQ(speaker.played.size(), 2u);
}

TEST_F(SoundManagerTest, WithoutTracksOrAManagerMusicIsQuiet) {
    manager.music.clear();
    SoundManager::PlayMusic();
    EXPECT_TRUE(speaker.played.empty());
    engine::Destroy(&manager.object());
    harness.StepFrames(1);
    SoundManager::PlayMusic();
    SoundManager::_PlaySound(1);
    EXPECT_TRUE(speaker.played.empty());
}

class StoredSoundSettings : public HudTest {};

TEST_F(StoredSoundSettings, ANewSoundManagerTakesTheStoredVolumesAndMutes) {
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

}  // namespace
