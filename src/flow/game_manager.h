#pragma once
/// `GameManager`: the scene flow of the game. Its state is class-wide and
/// lives for the whole process: the level counters and the arena state. It
/// starts battles, takes the player back to the hub and pays out what the run
/// collected, ends arena runs and respawns the hero. A game manager component
/// sits in the hub and in the battle scene; only the first one of the process
/// reads the counters from the store and runs the save timer.
///
/// Every transition names its target in LoadManager's `NameScene` and loads
/// the loading screen.

#include <array>
#include <string>

#include "platform/engine/component.h"

class GameManager : public engine::Component {
public:
    static constexpr int kRuneKinds = 3;              ///< rune kinds 0, 1, 2
    static constexpr int kTargetFrameRate = 60;       ///< frames per second the game aims for
    static constexpr float kFirstSaveSeconds = 3.0f;  ///< the save timer's first call after creation
    static constexpr float kSaveEverySeconds = 6.0f;  ///< then this often
    static constexpr float kTruceSeconds = 2.0f;      ///< enemies hold off this long after a start or respawn
    static constexpr int kRespawnsNormal = 3;         ///< respawns a normal battle allows
    static constexpr int kRespawnsArena = 1;          ///< respawns an arena run allows

    std::string playerPrefab;  ///< scene setting: template path of the hero, for `Respawn`

    static inline int lvlGeneral = 1;        ///< level of the battle played or last chosen; key "lvlGeneral"
    static inline int lvlMax = 1;            ///< highest unlocked level; key "lvlMax"
    static inline int respawnCount = 0;      ///< respawns used in the current battle
    static inline bool isFirstEnter = true;  ///< no game manager has been created yet in this process
    static inline std::array<bool, kRuneKinds> isActiveRune{};  ///< runes activated for the next battle
    static inline bool arena = false;                           ///< the current battle is an arena run
    static inline int lvlArmor = 0;                             ///< level of the pending item being paid out
    static inline int recordLvlArena = 1;  ///< best arena stage reached; key "recordLvlArena"
    static inline int curLvlArena = 0;     ///< stage of the current arena run
    static inline int level_count = 0;     ///< battles started; key "level_count"

    /// The first game manager of the process: 60 fps, the counters from the
    /// store, the save timer (3 s, then every 6 s) and the hub music.
    void OnCreate() override;

    /// Starts a battle (an arena stage with `isArena`): counts it, saves,
    /// resets the battle state and goes to the battle through the loading screen.
    static void StartBattle(bool isArena);
    /// Back to the hub; with `complete` the run's pending rewards are paid out
    /// and the next level is unlocked when this was the highest.
    void LoadSceneHub(bool complete);
    /// The exit button: ends an arena run with its rewards, or leaves a normal
    /// battle paying nothing.
    void ExitBattle();
    /// Ends an arena run, paying out its pending items, gold and stones.
    void CollectEndExitArena();
    /// Brings the dead hero back where it died, while the battle allows one
    /// more (three in a battle, one in an arena run).
    void Respawn();
    /// Writes the save store.
    void SaveGame();

    /// The name of the active scene.
    static std::string GetNameScene();
    /// Characters in an item name's level suffix: "[7]" 3, "[12]" 4, "[100]" 5.
    static int GetMinLength(int lvl);
    /// The fixed reward of a level's final chest (a guaranteed roll above level 11).
    static void ArmorFinal();

    /// Every class-wide value back to a fresh process's.
    static void ResetClassState();

private:
    /// Grants every pending item at `lvlArmor` = its own level; true when there was one.
    static bool GrantPendingItems();
};
