/*
 * Maps sound numbers to clips and plays them through three channels made on one audio device.
 * AssignClips fills the clip fields, and OnCreate makes the channels and becomes the active
 * manager. The static calls go through `_internal`, so they do nothing until a manager exists.
 * Single clips go to PlayOnce, and families to PlayRandom, which picks one and hands it on. Music
 * has its own path: PlayMusic and PlayMusicBattle zero the class-wide counter, Tick adds time to
 * it, and a finished track leads back to PlayMusic.
 */
#include "presentation/sound_manager.h"

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/channel.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/clip_names.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

SoundManager::SoundManager() = default;
// Defined here and not in the header because destroying `m_ownDevice` needs the full AudioDevice
// type, which the header only forward-declares.
SoundManager::~SoundManager() = default;

// Until this has run the clip pointers are null and the families empty, and the play methods skip
// both without an error.
void SoundManager::AssignClips(const audio::ClipLibrary& library) {
    namespace c = audio::clips;
    openChest = library.Single(c::kOpenChest);
    appoint = library.Single(c::kAppoint);
    move = library.Single(c::kMove);
    upgrade = library.Single(c::kUpgrade);
    BowMiss = library.Family(c::kBowMiss);
    BadUpgrade = library.Family(c::kBadUpgrade);
    Boss = library.Family(c::kBoss);
    Spells = library.Family(c::kSpells);
    OpenMap = library.Family(c::kOpenMap);
    LowHealth = library.Family(c::kLowHealth);
    BowShot = library.Family(c::kBowShot);
    SwordShot = library.Family(c::kSwordShot);
    monstrSwoosh = library.Family(c::kMonstrSwoosh);
    monstrHit = library.Family(c::kMonstrHit);
    coinDrop = library.Family(c::kCoinDrop);
    music = library.Family(c::kMusic);
    musicBattle = library.Family(c::kMusicBattle);
    goblinSpawn = library.Family(c::kGoblinSpawn);
    breakItem = library.Family(c::kBreakItem);
    winbattle = library.Single(c::kWinBattle);
    losebattle = library.Single(c::kLoseBattle);
    openInv = library.Single(c::kOpenInv);
    selectMenu = library.Single(c::kSelectMenu);
    dissSound = library.Single(c::kDissSound);
}

// The scene's device wins; otherwise a null device is made on first use, kept, and returned on
// later calls. OnCreate makes the channels on whatever this returns, so `device` has to be set
// before then: a later change redirects Tick's updates but leaves the channels where they were
// made.
audio::AudioDevice& SoundManager::Device() {
    if (device) return *device;
    if (!m_ownDevice) m_ownDevice = std::make_unique<audio::NullAudioDevice>();
    return *m_ownDevice;
}

void SoundManager::OnCreate() {
    _internal = this;

    audio::AudioDevice& out = Device();
    _audioSource = out.CreateChannel("effects");
    _audioSourceLoop = out.CreateChannel("loop");
    _audioSourceMusic = out.CreateChannel("music");
    _audioSourceLoop->SetLoop(true);
    // Comes after the three CreateChannel calls, since it returns early if any channel is missing.
    RestoreSettings();
}

void SoundManager::RestoreSettings() {
    if (!_audioSource || !_audioSourceLoop || !_audioSourceMusic) return;
    GameGPS::Restore(keys::muteMusic, muteMusic);
    GameGPS::Restore(keys::muteSound, muteSound);
    _audioSource->SetVolume(GameGPS::Get(keys::audioSourceVolume));
    _audioSourceLoop->SetVolume(GameGPS::Get(keys::audioSourceLoop));
    _audioSourceMusic->SetVolume(GameGPS::Get(keys::audioSourceMusic));
    // Restoring only changes the two flags; this carries them to the channels.
    ApplyMute();
}

void SoundManager::OnDestroy() {
    // If another manager has become active since, it stays registered when this one goes.
    if (_internal.Get() == this) _internal = nullptr;
}

void SoundManager::Tick() {
    // The track counter is class-wide: only the active manager keeps it (and
    // moves the device on, which another manager may share).
    if (_internal.Get() != this) return;
    // One step value feeds both the device and the track counter, so the two advance together.
    const float dt = engine::Time::realStep();
    Device().Update(dt);
    // Before a first track is started there is no length to compare with, so the counter stands
    // still and music does not begin by itself.
    if (!_audioSourceMusic->CurrentClip()) return;
    curLengthMusic += dt;
    // With a 120 second track, a counter at 119.99 and a step of 0.02 give 120.01, so a new track
    // starts and the counter returns to zero. A battle track that runs out is also followed by one
    // from `music`.
    if (curLengthMusic >= _audioSourceMusic->ClipLength()) PlayMusic();
}

// Writing `muteMusic` or `muteSound` alone changes nothing audible; call this afterwards. The
// effects flag covers both the one-shot and the looping channel. Missing channels are skipped, so
// it can run before OnCreate.
void SoundManager::ApplyMute() {
    if (_audioSourceMusic) _audioSourceMusic->SetMute(muteMusic);
    if (_audioSource) _audioSource->SetMute(muteSound);
    if (_audioSourceLoop) _audioSourceLoop->SetMute(muteSound);
}

void SoundManager::PlayOnce(const audio::ClipPtr& clip) {
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

void SoundManager::PlayRandom(const ClipList& clips) {
    // An empty family has no valid index to draw, so it must leave before the pick.
    if (clips.empty()) return;
    // The list size is passed as the upper bound and relied on to be excluded: three clips need an
    // index from 0 to 2.
    PlayOnce(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void SoundManager::PlaySound(Sound id) {
    switch (id) {
        case Sound::appoint:
            PlayOnce(appoint);
            break;
        case Sound::openChest:
            PlayOnce(openChest);
            break;
        case Sound::move:
            // Goes to the looping channel and not through PlayOnce, so it repeats until StopSound
            // ends it.
            if (move && _audioSourceLoop) _audioSourceLoop->Play(move);
            break;
        case Sound::BowShot:
            PlayRandom(BowShot);
            break;
        case Sound::SwordShot:
            PlayRandom(SwordShot);
            break;
        case Sound::coinDrop:
            PlayRandom(coinDrop);
            break;
        case Sound::monstrSwoosh:
            PlayRandom(monstrSwoosh);
            break;
        case Sound::upgrade:
            PlayOnce(upgrade);
            break;
        case Sound::winbattle:
            PlayOnce(winbattle);
            break;
        case Sound::losebattle:
            PlayOnce(losebattle);
            break;
        case Sound::openInv:
            PlayOnce(openInv);
            break;
        case Sound::monstrHit:
            PlayRandom(monstrHit);
            break;
        case Sound::selectMenu:
            PlayOnce(selectMenu);
            break;
        case Sound::dissSound:
            PlayOnce(dissSound);
            break;
        case Sound::goblinSpawn:
            PlayRandom(goblinSpawn);
            break;
        case Sound::breakItem:
            PlayRandom(breakItem);
            break;
    }
}

void SoundManager::PlaySoundDLC(ExtraSound id, int subId) {
    switch (id) {
        case ExtraSound::BowMiss:
            PlayRandom(BowMiss);
            break;
        case ExtraSound::BadUpgrade:
            PlayRandom(BadUpgrade);
            break;
        case ExtraSound::Boss:
            PlayRandom(Boss);
            break;
        case ExtraSound::Spells:
            // Here `subId` is a direct index, not a random pick. With 12 entries, 0 to 11 are
            // accepted, while -1 and 12 only log the warning. A null entry inside the range is
            // dropped by PlayOnce without a warning.
            if (subId >= 0 && subId < static_cast<int>(Spells.size())) {
                PlayOnce(Spells[static_cast<std::size_t>(subId)]);
            } else {
                engine::Log::Warning("sound: there is no skill effect {} (the bank holds {})", subId,
                                     Spells.size());
            }
            break;
        case ExtraSound::OpenMap:
            PlayRandom(OpenMap);
            break;
        case ExtraSound::LowHealth:
            PlayRandom(LowHealth);
            break;
    }
}

// One-shot effects cannot be cut short here; they play to their end.
void SoundManager::StopSound(Sound id) {
    if (id == Sound::move && _audioSourceLoop) _audioSourceLoop->Stop();
}

void SoundManager::_PlaySound(Sound id) {
    if (auto* manager = _internal.Get()) manager->PlaySound(id);
}

void SoundManager::_PlaySoundDLC(ExtraSound id, int subId) {
    if (auto* manager = _internal.Get()) manager->PlaySoundDLC(id, subId);
}

void SoundManager::_StopSound(Sound id) {
    if (auto* manager = _internal.Get()) manager->StopSound(id);
}

// Uses Play on the music channel, not PlayOneShot, because Tick reads that channel's current clip
// and length. The pick does not exclude the track that has just played.
void SoundManager::PlayTrack(const ClipList& tracks) {
    if (tracks.empty() || !_audioSourceMusic) return;
    _audioSourceMusic->Play(
        tracks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tracks.size())))]);
}

void SoundManager::PlayMusic() {
    curLengthMusic = 0.0f;
    if (auto* manager = _internal.Get()) manager->PlayTrack(manager->music);
}

void SoundManager::PlayMusicBattle() {
    curLengthMusic = 0.0f;
    if (auto* manager = _internal.Get()) manager->PlayTrack(manager->musicBattle);
}

// Clears only the class-wide values. Channels of a manager that still exists keep their mute state
// until ApplyMute runs on it.
void SoundManager::ResetClassState() {
    _internal = nullptr;
    curLengthMusic = 0.0f;
    muteSound = false;
    muteMusic = false;
}
