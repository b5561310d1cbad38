/*
 * Links the settings panel to the sound manager. At start the sliders copy the channels' volumes;
 * from then on the direction reverses and `Tick` pushes the sliders into the channels each frame.
 * Slider changes and mute toggles are also written to the store and saved, while opening, closing
 * and paging change only what is shown.
 */
#include "presentation/settings_script.h"

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/audio/channel.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "presentation/sound_manager.h"

namespace {

const art::Sprite* IconFor(const std::array<const art::Sprite*, 2>& sprites, bool muted) {
    return sprites[muted ? 0 : 1];
}
}  // namespace

void SettingsScript::OnFirstFrame() {
    // The sliders must take the volumes before the first `Tick`, which would otherwise overwrite
    // the channels with the sliders' initial values. Setting them without notice keeps this from
    // counting as a player's change.
    if (auto* manager = SoundManager::_internal.Get()) {
        if (sliderSound && manager->_audioSource)
            sliderSound->SetValueWithoutNotify(manager->_audioSource->Volume());
        if (sliderMusic && manager->_audioSourceMusic) {
            sliderMusic->SetValueWithoutNotify(manager->_audioSourceMusic->Volume());
        }
    }
    RefreshIcons();
    ShowPage(m_page);
    if (Panel) Panel->SetActive(false);
}

void SettingsScript::Tick() {
    ApplySliders();
}

void SettingsScript::ApplySliders() {
    SoundManager* manager = SoundManager::_internal.Get();
    // Both sliders are required: with one missing, neither volume is applied.
    if (!sliderSound || !sliderMusic || !manager) return;
    const float effects = sliderSound->value();
    float musicVolume = sliderMusic->value();
    // A slider at 0.05 gives 0, while exactly 0.09 still plays at 0.09. `OnChange` reads the
    // channel afterwards, so the silenced value is what gets stored.
    if (musicVolume < kMusicFloor) musicVolume = 0.0f;
    if (manager->_audioSource) manager->_audioSource->SetVolume(effects);
    if (manager->_audioSourceLoop) manager->_audioSourceLoop->SetVolume(effects);
    if (manager->_audioSourceMusic) manager->_audioSourceMusic->SetVolume(musicVolume);
}

void SettingsScript::OpenPanel() {
    if (Panel) Panel->SetActive(true);
    SoundManager::_PlaySound(Sound::selectMenu);
    isOpen = true;
}

void SettingsScript::ShowPage(int index) {
    // A bad index leaves the current page and `m_page` as they were.
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    m_page = index;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool shown = static_cast<int>(i) == index;
        if (pages[i]) pages[i]->SetActive(shown);
        // There may be fewer tabs than pages; a page without a tab still switches.
        if (i < tabs.size() && tabs[i]) tabs[i]->sprite = shown ? tabChosenSprite : tabSprite;
    }
}

void SettingsScript::ClosePanel() {
    SoundManager::_PlaySound(Sound::selectMenu);
    if (Panel) Panel->SetActive(false);
    isOpen = false;
}

void SettingsScript::OnChange() {
    // The slider reports before this frame's Tick has passed its value on,
    // so pass it on first: the stored volume is the one the player let go at.
    ApplySliders();
    SoundManager* manager = SoundManager::_internal.Get();
    if (!manager) return;
    if (manager->_audioSource) GameGPS::Set(keys::audioSourceVolume, manager->_audioSource->Volume());
    if (manager->_audioSourceLoop) GameGPS::Set(keys::audioSourceLoop, manager->_audioSourceLoop->Volume());
    if (manager->_audioSourceMusic) {
        GameGPS::Set(keys::audioSourceMusic, manager->_audioSourceMusic->Volume());
    }
    GameGPS::Save();
}

// The flag is flipped first because the stored value and the icons are both taken from it. An
// unknown id flips nothing, but the mute is still reapplied and the store saved.
void SettingsScript::MuteSound(int id) {
    if (id == kMuteMusic) {
        SoundManager::muteMusic = !SoundManager::muteMusic;
        GameGPS::Set(keys::muteMusic, SoundManager::muteMusic);
    } else if (id == kMuteEffects) {
        SoundManager::muteSound = !SoundManager::muteSound;
        GameGPS::Set(keys::muteSound, SoundManager::muteSound);
    }
    if (auto* manager = SoundManager::_internal.Get()) manager->ApplyMute();
    RefreshIcons();
    GameGPS::Save();
}

void SettingsScript::RefreshIcons() {
    if (soundImage) soundImage->sprite = IconFor(soundSprite, SoundManager::muteSound);
    if (musicImage) musicImage->sprite = IconFor(musicSprite, SoundManager::muteMusic);
}
