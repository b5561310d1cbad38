#pragma once
/// `Tutorial`: the guided tours of the hub and of the first battle. Each
/// stage shows a highlight frame over one part of the screen and a text on a
/// panel; the panel's next button steps on and its skip button ends the
/// tour at once. The hub tour has as many stages
/// as the scene has stage frames; the battle tour ends after stage 3.
///
/// Finishing the hub tour is what lets the save store write at all: the
/// store's `Save()` reads `isOverTut` here, the one flag. A tour left midway
/// starts again from its first stage the next time its scene starts, because
/// the flag is set only at the end.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Text;
}

class Tutorial : public engine::Component {
public:
    static constexpr int kStageTexts = 10;          ///< texts a scene's tour can have
    static constexpr int kLastBattleStage = 3;      ///< the battle tour ends after this stage
    static constexpr float kBlockerSeconds = 1.0f;  ///< game seconds the input blocker shows first
    static constexpr float kPanelGrowthPerFrame = 0.06666666f;  ///< the panel pops in over 15 frames
    static constexpr float kPanelHiddenScale = 0.01f;           ///< panel scale while hidden

    static inline engine::Ref<Tutorial> instance;  ///< the scene's tutorial
    /// The hub tour is finished; key "isOverTut". The save store writes only from then on.
    static inline bool isOverTut = false;
    /// The battle tour is finished; key "isOverTutBattle".
    static inline bool isOverTutBattle = false;

    engine::Ref<engine::SceneObject> NonTouch;  ///< full-screen input blocker of the tour's first second
    engine::Ref<engine::SceneObject> Panel;     ///< the text panel with the next button
    std::vector<engine::Ref<engine::SceneObject>> StageFrames;  ///< one highlight per stage, in stage order
    engine::Ref<ui::Text> textOnPanel;                          ///< the stage text
    int stage = 0;                                              ///< current stage
    std::array<std::string, kStageTexts> stageText;             ///< the stage texts of the current scene

    /// Hides the panel and the blocker; reads both completion flags.
    void OnCreate() override;
    /// Takes the texts of the active scene and starts its tour unless it is finished.
    void OnFirstFrame() override;
    /// The panel's pop-in.
    void Tick() override;

    /// The panel's next button.
    void NextStage();
    /// The panel's skip button: the tour ends here, for good, as if its last stage were passed.
    void Skip();
    /// Shows stage `id`, or finishes the tour past its last stage.
    void OpenStage(int id);
    /// Blocker for a second, then stage 0.
    engine::Routine StartTutorial();

    /// The stage texts of the hub and of the battle scene.
    static const std::array<std::string_view, kStageTexts>& HubTexts();
    static const std::array<std::string_view, kStageTexts>& BattleTexts();

    /// Both flags back to false.
    static void ResetClassState() {
        instance = nullptr;
        isOverTut = false;
        isOverTutBattle = false;
    }

private:
    bool InHub() const;
    void Finish();
    void ShowOnly(int frame);
    bool m_inHub = false;
};
