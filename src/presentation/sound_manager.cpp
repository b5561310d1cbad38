#include "presentation/sound_manager.h"

#include "persistence/game_gps.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/channel.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/clip_names.h"
#include "platform/audio/null_audio_device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace {

constexpr float kDefaultVolume = 1.0f;

}  // namespace

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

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

    muteMusic = GameGPS::GetBool(kKeyMuteMusic, muteMusic);
    muteSound = GameGPS::GetBool(kKeyMuteSound, muteSound);
    _audioSource->SetVolume(GameGPS::GetFloat(kKeyEffectsVolume, kDefaultVolume));
    _audioSourceLoop->SetVolume(GameGPS::GetFloat(kKeyLoopVolume, kDefaultVolume));
    _audioSourceMusic->SetVolume(GameGPS::GetFloat(kKeyMusicVolume, kDefaultVolume));
    ApplyMute();
}

void SoundManager::OnDestroy() {
    if (_internal.Get() == this) _internal = nullptr;
}

void SoundManager::Tick() {
    // The track counter is class-wide: only the active manager keeps it (and
    // moves the device on, which another manager may share).
    if (_internal.Get() != this) return;
    const float dt = engine::Time::realStep();
    Device().Update(dt);
    if (!_audioSourceMusic->CurrentClip()) return;
    curLengthMusic += dt;
    if (curLengthMusic >= _audioSourceMusic->ClipLength()) PlayMusic();
}

void SoundManager::ApplyMute() {
    if (_audioSourceMusic) _audioSourceMusic->SetMute(muteMusic);
    if (_audioSource) _audioSource->SetMute(muteSound);
    if (_audioSourceLoop) _audioSourceLoop->SetMute(muteSound);
}

void SoundManager::PlayOnce(const audio::ClipPtr& clip) {
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

void SoundManager::PlayRandom(const ClipList& clips) {
    if (clips.empty()) return;
    PlayOnce(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void SoundManager::PlaySound(int id) {
    switch (id) {
        case 0:
            PlayOnce(appoint);
            break;
        case 1:
            PlayOnce(openChest);
            break;
        case 2:
            if (move && _audioSourceLoop) _audioSourceLoop->Play(move);
            break;
        case 3:
            PlayRandom(BowShot);
            break;
        case 4:
            PlayRandom(SwordShot);
            break;
        case 5:
            PlayRandom(coinDrop);
            break;
        case 6:
            PlayRandom(monstrSwoosh);
            break;
        case 7:
            PlayOnce(upgrade);
            break;
        case 8:
            PlayOnce(winbattle);
            break;
        case 9:
            PlayOnce(losebattle);
            break;
        case 10:
            PlayOnce(openInv);
            break;
        case 11:
            PlayRandom(monstrHit);
            break;
        case 12:
            PlayOnce(selectMenu);
            break;
        case 13:
            PlayOnce(dissSound);
            break;
        case 14:
            PlayRandom(goblinSpawn);
            break;
        case 15:
            PlayRandom(breakItem);
            break;
        default:
            break;
    }
}

void SoundManager::PlaySoundDLC(int id, int subId) {
    switch (id) {
        case 0:
            PlayRandom(BowMiss);
            break;
        case 1:
            PlayRandom(BadUpgrade);
            break;
        case 2:
            PlayRandom(Boss);
            break;
        case 3:
            if (subId >= 0 && subId < static_cast<int>(Spells.size())) {
                PlayOnce(Spells[static_cast<std::size_t>(subId)]);
            } else {
                engine::Log::Warning("sound: there is no skill effect {} (the bank holds {})", subId,
                                     Spells.size());
            }
            break;
        case 4:
            PlayRandom(OpenMap);
            break;
        default:
            break;
    }
}

void SoundManager::StopSound(int id) {
    if (id == 2 && _audioSourceLoop) _audioSourceLoop->Stop();
}

void SoundManager::_PlaySound(int id) {
    if (auto* manager = _internal.Get()) manager->PlaySound(id);
}

void SoundManager::_PlaySoundDLC(int id, int subId) {
    if (auto* manager = _internal.Get()) manager->PlaySoundDLC(id, subId);
}

void SoundManager::_StopSound(int id) {
    if (auto* manager = _internal.Get()) manager->StopSound(id);
}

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

void SoundManager::ResetClassState() {
    _internal = nullptr;
    curLengthMusic = 0.0f;
    muteSound = false;
    muteMusic = false;
}
