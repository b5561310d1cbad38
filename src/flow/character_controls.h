#pragma once
/// `CharacterControls`: the one controller of a battle scene. Every frame it
/// moves the hero from the joystick's sector flags and turns it to face the
/// way it walks, counts the level's living enemies into the percentage label
/// and the progress bar, and 0.2 seconds after the last counted enemy died
/// clears the level (`Final`: reward chest, portal, counters, the arena
/// record and stage rewards). It owns the battle's end panels: win and next
/// stage (from the exit button inside the portal), lose with the respawns
/// left, the exit confirmation and the items-received summary; and the
/// helmet placement modes of the hero's four views.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class Character4D;
namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class CharacterControls : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;      ///< frames per second a battle aims for
    static constexpr float kFinalDelay = 0.2f;       ///< seconds from the last counted death to the clear
    static constexpr int kDefaultMovementSpeed = 5;  ///< world units per second
    static inline const std::string kRespawnsLeft = "Respawns left: ";
    static inline const std::string kLevelClear = "Level clear!";

    static inline engine::Ref<CharacterControls> instance;  ///< the battle's controller; set when created

    engine::Ref<Character4D> Character;                   ///< the hero; looked up by the tag "Player"
    engine::Ref<Character4D> firstGoblin;                 ///< the enemy taken out of play on levels 1 to 3
    std::vector<engine::Ref<Character4D>> Chars;          ///< the enemies that count for the level
    std::vector<engine::Ref<Character4D>> AllChars;       ///< every registered enemy, later spawns included
    bool InitDirection = true;                            ///< face down when the scene starts
    int MovementSpeed = kDefaultMovementSpeed;            ///< hero speed, world units per second; 0 stops it
    static inline int spellId = 0;                        ///< not used by the controller
    engine::Ref<ui::Image> sliderEnemyCount;              ///< the kill progress bar
    static inline float percentEnemyAlive = 1.0f;         ///< share of counted enemies alive, 0 to 1
    bool _moving = false;                                 ///< the hero is in the run state
    float startEnemyCount = 0.0f;                         ///< counted enemies, latched when first not 0
    engine::Ref<engine::SceneObject> PanelWin;            ///< win panel (ordinary levels)
    engine::Ref<engine::SceneObject> PanelNextStage;      ///< next-stage panel (arena)
    engine::Ref<engine::SceneObject> PanelLose;           ///< lose panel
    bool isSpawnChest = false;                            ///< the level clear has been scheduled
    engine::Ref<engine::SceneObject> buttonExit;          ///< exit button, shown once the level is clear
    engine::Ref<engine::SceneObject> healthPotionButton;  ///< hidden in the arena
    /// Exit button icons: 0 while the hero stands in the portal, 1 otherwise.
    std::array<engine::Ref<engine::SceneObject>, 2> buttonExitIcon;
    engine::Ref<ui::Text> textPercent;               ///< killed percentage
    engine::Ref<ui::Text> textLvl;                   ///< level caption
    std::vector<std::string> listRarity, listType;   ///< not used by the controller
    engine::Ref<engine::SceneObject> btnExitNormal;  ///< leave button of ordinary levels
    engine::Ref<engine::SceneObject> btnExitArena;   ///< leave button of the arena
    engine::Ref<ui::Text> textRespawnLeft;           ///< "Respawns left: n" on the lose panel
    engine::Ref<ui::Button> btnRespawn;              ///< usable while respawns are left
    engine::Ref<engine::SceneObject> exitPanel;      ///< exit confirmation panel
    engine::Ref<engine::SceneObject> PanelItemsRec;  ///< items-received panel
    engine::Ref<ui::Text> TextItemsRec;              ///< items-received list
    engine::Ref<ui::Text> TextGold;                  ///< gold collected in the run
    engine::Ref<ui::Text> TextRuneUpg;               ///< rune upgrades collected
    engine::Ref<ui::Text> TextSpare;                 ///< spare parts collected
    /// The helmet sprite object of each of the hero's four views.
    engine::Ref<engine::SceneObject> helmetLeft, helmetRight, helmetFront, helmetBack;
    engine::Ref<engine::SceneObject> characterHolder;  ///< not used by the controller

    void OnCreate() override;      ///< 60 frames per second; becomes `instance`
    void OnFirstFrame() override;  ///< caption, facing, panels hidden
    void Tick() override;          ///< count, facing, movement, the clear check

    /// Turns the hero to face the joystick's way (diagonals face sideways).
    void SetDirection();
    /// Walks the hero along the sum of the joystick's flags, at straight speed.
    void Move();
    /// Clears the level, once: portal, reward chest or arena rewards, counters, save.
    void Final();

    // ---- bound to the scene's buttons
    void OpenExitPanel();
    /// Inside the portal: the win (or next-stage) panel; outside: the hero is put on the portal.
    void OpenPanelWin();
    void NextStageArena();
    void PanelItemsReceived();
    void HelmetMode0();
    void HelmetMode1();
    void HelmetMode2();
    void HelmetMode3();
    void HelmetMode4();

    /// Shows the lose panel with the respawns left (and the lose sound), or hides it.
    void GetPanelLose(bool needOpen);
    /// Esc: closes the topmost open panel (items received, exit confirmation,
    /// win, next stage); with none open it asks whether to leave. The lose
    /// panel stays until one of its buttons is pressed.
    void CloseTopPanel();

    static void ResetClassState() {
        instance = nullptr;
        spellId = 0;
        percentEnemyAlive = 1.0f;
    }

private:
    void FrameWork();
    void TakeOutFirstGoblin();
    void SetHelmets(float y, float scaleX, float scaleY, float scaleZ);
    /// The helmet part objects of the hero's four views, once the hero exists.
    void FindHelmets();

    bool m_finalDone = false;
};
