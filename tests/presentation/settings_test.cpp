// The settings panel over the hub: opening and closing, the sliders driving the
// channels (the music floor, the looping channel following the effects), the
// stored volumes, and the mute toggles with their icons.
#include <gtest/gtest.h>

#include <string_view>

#include "flow/tutorial.h"
#include "hud_fixture.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/audio/channel.h"
#include "platform/input/input.h"
#include "platform/prefs/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/settings_script.h"

namespace {

using namespace hudtest;

// Drives the settings panel on the loaded hub with clicks, keys and slider values, and checks the
// outcome in the panel, in the sound manager's channels and in the stored values. Each test calls
// Open before it touches the panel, and manager is null until then. Stored values are read
// straight after a slider moves, while channel volumes are read after a further frame. The mute
// buttons are checked at once, with no frame between.
class SettingsTest : public HudTest {
protected:
    // The order matters: a new sound manager takes its volumes from the store, so they are stored
    // before it is made, and it exists before the hub loads. The looping channel's volume is not
    // stored here. The return type is void because ASSERT_TRUE can only be used in such a
    // function.
    void Open(float effects = 1.0f, float music = 1.0f) {
        GameGPS::Set(keys::audioSourceVolume, effects);
        GameGPS::Set(keys::audioSourceMusic, music);
        manager = &MakeSoundManager();
        harness.LoadScene("Hub");
        harness.StepFrames(1);
        // Emptied after the hub's first frame, so that the log holds only what opening the panel
        // plays.
        speaker.played.clear();
        ASSERT_TRUE(Click("SettingsButton"));
        harness.StepFrames(1);
    }
    static ui::Slider& SliderNamed(const char* name) {
        ui::Slider* slider = ui::FindSlider(name);
        EXPECT_NE(slider, nullptr) << name;
        return *slider;
    }
    // The sprites are compared by address, so an icon matches only if it is the very sprite the
    // art library returns for that key.
    static const art::Sprite* IconOf(const char* button) {
        return ui::FindButton(button)->transform().Find("Icon")->object().GetComponent<ui::Image>()->sprite;
    }

    SoundManager* manager = nullptr;
};

TEST_F(SettingsTest, OpensOverTheHubWithTheChannelsVolumesAndClosesByButtonOrEscape) {
    // Two different volumes, so that sliders wired to each other's channel would fail.
    Open(0.3f, 0.7f);
    EXPECT_TRUE(SettingsScript::isOpen);
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_EQ(speaker.played, std::vector<std::string>{"effects:selectMenu"});
    EXPECT_FLOAT_EQ(SliderNamed("SoundSlider").value(), 0.3f);
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider").value(), 0.7f);

    ASSERT_TRUE(Click("SettingsPanel/Window/Close"));
    harness.StepFrames(1);
    EXPECT_FALSE(SettingsScript::isOpen);
    EXPECT_FALSE(Shown("SettingsPanel"));

    ASSERT_TRUE(Click("SettingsButton"));
    harness.StepFrames(1);
    // The panel was opened a second time above, so Escape has something to close.
    input::Input::PressKey(input::Key::Escape);
    harness.StepFrames(1);
    EXPECT_FALSE(SettingsScript::isOpen);
    EXPECT_FALSE(Shown("SettingsPanel"));
}

TEST_F(SettingsTest, MusicBelowTheFloorIsSilentAndStoredSo) {
    Open();
    SliderNamed("MusicSlider").SetValue(0.05f);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(manager->_audioSourceMusic->Volume(), 0.0f);
    // The fallback of -1 tells a stored 0 from a missing key. The slider's 0.05 lies under the
    // floor of 0.09, so 0 is both heard and stored.
    EXPECT_FLOAT_EQ(GameGPS::GetFloat(keys::audioSourceMusic.name, -1.0f), 0.0f);

    SliderNamed("MusicSlider").SetValue(0.09f);  // the floor itself is heard
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(manager->_audioSourceMusic->Volume(), 0.09f);
    EXPECT_FLOAT_EQ(GameGPS::GetFloat(keys::audioSourceMusic.name, -1.0f), 0.09f);
}

TEST_F(SettingsTest, TheLoopingChannelFollowsTheEffectsSliderAndIsStored) {
    Open();
    SliderNamed("SoundSlider").SetValue(0.4f);
    EXPECT_FLOAT_EQ(GameGPS::GetFloat(keys::audioSourceVolume.name, -1.0f), 0.4f);
    // Open never stores this key, so the 0.4 can only have come from the effects slider. The music
    // key keeps the 1.0 that Open gave it.
    EXPECT_FLOAT_EQ(GameGPS::GetFloat(keys::audioSourceLoop.name, -1.0f), 0.4f);
    EXPECT_FLOAT_EQ(GameGPS::GetFloat(keys::audioSourceMusic.name, -1.0f), 1.0f);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(manager->_audioSource->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(manager->_audioSourceLoop->Volume(), 0.4f);
}

TEST_F(SettingsTest, MutingEffectsSilencesTheLoopTooAndUnmutingRestoresBoth) {
    namespace k = art::keys;
    const art::ArtLibrary& art = art::ArtLibrary::Get();
    Open();
    EXPECT_EQ(IconOf("SoundMute"), art.Find(k::SoundIcon(true)));
    // Starts the loop first, so that muting can be seen to leave it playing.
    SoundManager::_PlaySound(Sound::move);

    ASSERT_TRUE(Click("SoundMute"));
    EXPECT_TRUE(SoundManager::muteSound);
    EXPECT_TRUE(manager->_audioSource->Mute());
    EXPECT_TRUE(manager->_audioSourceLoop->Mute());
    EXPECT_TRUE(manager->_audioSourceLoop->IsPlaying());  // silent, not stopped
    EXPECT_FALSE(manager->_audioSourceMusic->Mute());
    EXPECT_TRUE(GameGPS::Get(keys::muteSound));
    // The argument is whether sound is on, so the muted button shows the icon for false.
    EXPECT_EQ(IconOf("SoundMute"), art.Find(k::SoundIcon(false)));

    ASSERT_TRUE(Click("SoundMute"));
    EXPECT_FALSE(manager->_audioSource->Mute());
    EXPECT_FALSE(manager->_audioSourceLoop->Mute());
    // The fallback is true, so a missing key would fail here: unmuting has to store false.
    EXPECT_FALSE(GameGPS::GetBool(keys::muteSound.name, true));
    EXPECT_EQ(IconOf("SoundMute"), art.Find(k::SoundIcon(true)));

    ASSERT_TRUE(Click("MusicMute"));
    EXPECT_TRUE(manager->_audioSourceMusic->Mute());
    EXPECT_FALSE(manager->_audioSource->Mute());
    EXPECT_TRUE(GameGPS::Get(keys::muteMusic));
    EXPECT_EQ(IconOf("MusicMute"), art.Find(k::MusicIcon(false)));
}

TEST_F(SettingsTest, AChangeSavesOnceTheHubTourIsOver) {
    // Until the tour is over a slider change leaves no record under the profile's key. The second
    // value differs from the first, so it is a real change and brings the save.
    Open();
    SliderNamed("SoundSlider").SetValue(0.5f);
    EXPECT_FALSE(prefs::Store::HasKey(GameGPS::currentProfile));  // the tour still runs
    Tutorial::isOverTut = true;
    SliderNamed("SoundSlider").SetValue(0.6f);
    EXPECT_TRUE(prefs::Store::HasKey(GameGPS::currentProfile));
}

TEST_F(SettingsTest, TabsShowOnePageAtATimeAndThePanelReopensOnTheLastOne) {
    Open();
    const char* pages[] = {"SoundPage", "ControlsPage", "DisplayPage", "HudPage", "SavesPage"};
    // Compares every page's visibility with whether it is the expected one, so a second visible
    // page fails as surely as a missing one. The string_view makes the names compare by their
    // text, not by pointer.
    auto onlyShown = [&](const char* expected) {
        for (const char* page : pages) EXPECT_EQ(Shown(page), page == std::string_view(expected)) << page;
    };
    onlyShown("SoundPage");
    ASSERT_TRUE(Click("DisplayTab"));
    harness.StepFrames(1);
    onlyShown("DisplayPage");

    ASSERT_TRUE(Click("SettingsPanel/Window/Close"));
    harness.StepFrames(1);
    ASSERT_TRUE(Click("SettingsButton"));
    harness.StepFrames(1);
    // No tab was clicked after reopening, so this page was kept from before the panel closed.
    onlyShown("DisplayPage");
    ASSERT_TRUE(Click("SoundTab"));
    harness.StepFrames(1);
    onlyShown("SoundPage");
}

}  // namespace
