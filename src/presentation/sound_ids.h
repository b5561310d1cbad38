#pragma once
/// The numbers the game plays its sounds by: `Sound` for the sound manager's
/// effects (`SoundManager::PlaySound`, `_PlaySound`, `_StopSound`) and
/// `ExtraSound` for its extra effects (`PlaySoundDLC`, `_PlaySoundDLC`).
///
/// The numbers are the game's own and never change: each names one of the
/// sound manager's clip fields, a family of which one clip plays at random, or
/// a single clip. They are two tables because the extra effects count from 0
/// again; keeping them apart means an extra effect cannot be played as an
/// effect by mistake.
///
/// Header only, so every part of the game can name a sound without linking
/// the sound manager.

/// An effect of the sound manager, played once on the effects channel unless said otherwise.
enum class Sound : int {
    appoint = 0,       ///< an item is put on
    openChest = 1,     ///< a chest opens
    move = 2,          ///< the footsteps: set on the looping channel and started; `_StopSound` stops them
    BowShot = 3,       ///< a bow is loosed (one of the family at random)
    SwordShot = 4,     ///< a sword swing (one of the family)
    coinDrop = 5,      ///< coins fall (one of the family)
    monstrSwoosh = 6,  ///< a monster swings (one of the family)
    upgrade = 7,       ///< a successful upgrade
    winbattle = 8,     ///< the level is won
    losebattle = 9,    ///< the hero died
    openInv = 10,      ///< the bag opens
    monstrHit = 11,    ///< a monster is hit (one of the family)
    selectMenu = 12,   ///< a menu tick: panels opening and closing
    dissSound = 13,    ///< an item is taken apart
    goblinSpawn = 14,  ///< goblins appear (one of the family)
    breakItem = 15,    ///< a barrel or crate breaks (one of the family)
};

/// An extra effect of the sound manager, played once on the effects channel.
enum class ExtraSound : int {
    BowMiss = 0,     ///< an arrow missed (one of the family at random)
    BadUpgrade = 1,  ///< an upgrade failed (one of the family)
    Boss = 2,        ///< a boss's voice (one of the family)
    Spells = 3,      ///< a skill effect: entry `subId` of the bank, named by `audio::clips::SpellSound`
    OpenMap = 4,     ///< the map unfolds (one of the family)
    LowHealth = 5,   ///< the hero's health fell below the warning's threshold: a heartbeat
};
