#pragma once
/// What the dungeon tells the parts of the battle that sit above it: the
/// battle controller's list of every enemy and the sound manager's numbered
/// sounds. They are built beside or above the dungeon, so the program fills
/// these hooks once at start; an unset hook does nothing.

#include <functional>

#include "presentation/sound_ids.h"

class Character4D;

class DungeonLinks {
public:
    /// Plays a numbered sound (the sound manager's PlaySound).
    static inline std::function<void(Sound id)> playSound;
    /// Registers an enemy that arrived during the fight with the battle's list of every enemy (`AllChars`).
    static inline std::function<void(Character4D& enemy)> addToAllChars;

    static void PlaySound(Sound id) {
        if (playSound) playSound(id);
    }

    static void ResetClassState() {
        playSound = nullptr;
        addToAllChars = nullptr;
    }
};
