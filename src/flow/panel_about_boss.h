#pragma once
/// `PanelAboutBoss`: the hub's boss panel. It says what the boss of the level
/// chosen in the level panel resists, and by how much.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class PanelAboutBoss : public engine::Component {
public:
    static inline engine::Ref<PanelAboutBoss> instance;  ///< the hub's boss panel; set when created

    engine::Ref<engine::SceneObject> Panel;  ///< the panel, shown while open
    engine::Ref<ui::Text> textInfo;          ///< the ability
    engine::Ref<ui::Image> kindIcon;         ///< the resisted kind's picture (optional)

    /// Publishes the panel and hides it.
    void OnCreate() override;
    /// Shows the ability of the chosen level's boss.
    void OpenPanel();
    /// Hides the panel.
    void ClosePanel();
    /// Whether the panel is open.
    bool IsOpen() const;

    /// The ability of a boss that resists kind `id` by `value` percent; empty
    /// for a kind that does not exist.
    static std::string AbilityText(int id, int value);

    static void ResetClassState() { instance = nullptr; }
};
