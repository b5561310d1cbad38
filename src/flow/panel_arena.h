#pragma once
/// `PanelArena`: the hub's arena panel. An arena run starts a few stages
/// below the player's best (`recordLvlArena` − 3, at least stage 1) and
/// plays stage s at level 3 s + 1, each stage three levels harder than the
/// last. The arena opens once level 6 is unlocked.
///
/// A run spends the rune put on it like any other run: the rune stocks reach
/// the record as the run starts, and the rune's flag ends with the run.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Text;
}

class PanelArena : public engine::Component {
public:
    static constexpr int kStagesBelowRecord = 3;  ///< a run starts this many stages under the record
    static constexpr int kLevelsPerStage = 3;     ///< stage s plays level 3 s + 1
    static inline const std::string kLocked = "Unlocked at level 6";

    static inline int startLvl = 1;  ///< the stage a run starts at; set when the hub starts

    engine::Ref<engine::SceneObject> Panel;  ///< the panel, shown while open
    engine::Ref<ui::Text> txtLvl;            ///< the record and the starting level

    /// The hub has started: the panel is hidden and the starting stage is
    /// worked out from the record, once per visit.
    void OnFirstFrame() override;

    /// Opens the panel, or only says when the arena opens.
    void OpenPanel();
    /// Hides the panel.
    void ClosePanel();
    /// Starts a run at `startLvl` with nothing won yet.
    void Fight();

    /// Whether the panel is open.
    bool IsOpen() const;

    static void ResetClassState() { startLvl = 1; }
};
