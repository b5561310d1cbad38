#pragma once
/// `SoundManager`: the game's three audio channels (one-shot effects, the
/// looping effect, music), effects by number, the music tracks, and the
/// player's volume and mute choices restored from the save store. Every
/// other part of the game plays its sounds through the numbered operations
/// here, usually through the class-wide forms that reach `_internal`.
///
/// One sound manager lives for the whole run on a keep-alive object made in
/// the first scene, so a track keeps playing through the loading screen and
/// the next track starts only when the current one has played out. It also
/// carries the program's developer switches, which the save store and the
/// skills read.
///
/// Effects are played by number: `Sound` and `ExtraSound` (sound_ids.h) are
/// the tables. A family plays one of its clips at random; a number outside
/// the tables plays nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "presentation/sound_ids.h"

namespace audio {
class AudioDevice;
class Channel;
class ClipLibrary;
}  // namespace audio

class SoundManager : public engine::Component {
public:
    using ClipList = std::vector<audio::ClipPtr>;

    static inline engine::Ref<SoundManager> _internal;  ///< the active sound manager; set when it is created

    // ---- developer switches (settings of the program)
    bool drawFPS = false;           ///< the frame counter was asked for (`--fps`); nothing reads it
    bool allSkillsEnabled = false;  ///< every skill unlocked whatever the level (`--all-skills`)
    bool resetSaveGame = false;     ///< start from an empty store (`--reset-save`)

    // ---- clips, in the order the library declares them
    audio::ClipPtr openChest;   ///< a chest opens
    audio::ClipPtr appoint;     ///< an item is put on
    audio::ClipPtr move;        ///< footsteps, the looping effect
    audio::ClipPtr upgrade;     ///< a successful upgrade
    ClipList BowMiss;           ///< an arrow that missed
    ClipList BadUpgrade;        ///< a failed upgrade
    ClipList Boss;              ///< a boss's voice
    ClipList Spells;            ///< the skill effects, by entry
    ClipList OpenMap;           ///< the map unfolds
    ClipList LowHealth;         ///< the low-health warning's heartbeat
    ClipList BowShot;           ///< a bow is loosed
    ClipList SwordShot;         ///< a sword swing
    ClipList monstrSwoosh;      ///< a monster's swing
    ClipList monstrHit;         ///< a monster is hit
    ClipList coinDrop;          ///< coins fall
    ClipList music;             ///< general (hub) tracks
    ClipList musicBattle;       ///< battle tracks
    ClipList goblinSpawn;       ///< a goblin appears
    ClipList breakItem;         ///< a barrel or crate breaks
    audio::ClipPtr winbattle;   ///< level won
    audio::ClipPtr losebattle;  ///< hero died
    audio::ClipPtr openInv;     ///< the bag opens
    audio::ClipPtr selectMenu;  ///< a menu tick
    audio::ClipPtr dissSound;   ///< an item is taken apart

    // ---- channels, made when the sound manager is created
    std::shared_ptr<audio::Channel> _audioSource;       ///< one-shot effects
    std::shared_ptr<audio::Channel> _audioSourceLoop;   ///< the looping effect
    std::shared_ptr<audio::Channel> _audioSourceMusic;  ///< music

    static inline float curLengthMusic = 0.0f;  ///< seconds the current track has played
    static inline bool muteSound = false;       ///< effects muted; key "muteSound"
    static inline bool muteMusic = false;       ///< music muted; key "muteMusic"

    /// Scene setting: the sound back end the channels are made on. When unset
    /// the manager makes a silent one of its own, so volumes and mutes still work.
    audio::AudioDevice* device = nullptr;

    SoundManager();
    ~SoundManager() override;

    /// Fills every clip field from the library (what a scene sets).
    void AssignClips(const audio::ClipLibrary& library);

    /// Becomes `_internal`, makes the three channels and restores the volumes
    /// and mute choices the store holds so far.
    void OnCreate() override;
    /// Moves the sound on by the frame's real time and starts a new general
    /// track when the current one has played out.
    void Tick() override;
    void OnDestroy() override;

    /// Effect `id`; a number outside the table plays nothing.
    void PlaySound(Sound id);
    /// Extra effect `id`; `subId` picks the entry of `Spells` for `ExtraSound::Spells`
    /// (an `audio::clips::SpellSound`) and is ignored by the others.
    void PlaySoundDLC(ExtraSound id, int subId);
    /// `Sound::move` stops the looping effect; other ids do nothing.
    void StopSound(Sound id);

    /// The same on `_internal`; nothing without a sound manager.
    static void _PlaySound(Sound id);
    static void _PlaySoundDLC(ExtraSound id, int subId);
    static void _StopSound(Sound id);

    /// A random general track from its start (the track counter restarts).
    static void PlayMusic();
    /// A random battle track from its start (the track counter restarts).
    static void PlayMusicBattle();

    /// The stored volumes and mute choices onto the channels. The manager is
    /// made before the save store is loaded, so start-up calls this again once
    /// the record is settled (local or from the cloud), before the hub opens.
    void RestoreSettings();
    /// Mutes or unmutes the channels as `muteMusic` and `muteSound` say.
    void ApplyMute();

    static void ResetClassState();

private:
    void PlayOnce(const audio::ClipPtr& clip);
    void PlayRandom(const ClipList& clips);
    void PlayTrack(const ClipList& tracks);
    audio::AudioDevice& Device();

    std::unique_ptr<audio::AudioDevice> m_ownDevice;  // when the scene gave none
};
