#pragma once
/// `CharacterControls`: the one controller of a battle scene. It moves the
/// hero from the joystick, counts the level's enemies, clears the level and
/// owns the battle's end panels.
///
/// For now this is what the rest of the game already calls on it: the
/// `instance` handle (empty while no battle scene has a controller, which
/// is every scene until the controller is built into the battle), the enemy
/// taken out of play on the first levels, the list of every enemy, and the
/// lose panel. Movement, the kill count and the level-clear routine come
/// with the battle controller.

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
class Text;
}  // namespace ui

class CharacterControls : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;  ///< frames per second a battle aims for
    static inline const std::string kRespawnsLeft = "Respawns left: ";

    static inline engine::Ref<CharacterControls> instance;  ///< the battle's controller; set when created

    engine::Ref<Character4D> firstGoblin;            ///< the enemy taken out of play on levels 1 to 3
    std::vector<engine::Ref<Character4D>> AllChars;  ///< every registered enemy, later spawns included
    engine::Ref<engine::SceneObject> PanelLose;      ///< the lose panel
    engine::Ref<ui::Text> textRespawnLeft;           ///< "Respawns left: n" on the lose panel
    engine::Ref<ui::Button> btnRespawn;              ///< the respawn button, usable while respawns are left

    /// 60 frames per second; becomes `instance`.
    void OnCreate() override;

    /// Shows the lose panel with the respawns left (and the lose sound), or hides it.
    void GetPanelLose(bool needOpen);

    static void ResetClassState() { instance = nullptr; }
};
