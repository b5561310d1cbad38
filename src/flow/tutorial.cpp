/*
 * Runs a guided tour in the hub or in battle, and remembers in the save record which of the two
 * has been finished. The completion flags are read at creation, and the first frame then picks the
 * scene's texts and starts a routine unless that scene's tour is done. Every stage change goes
 * through `OpenStage`, which shows one frame and its text or, past the end, hands over to
 * `Finish`. The per-frame code only animates the panel's scale.
 */
#include "flow/tutorial.h"

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/ui/text.h"

namespace {

// Does nothing for an unset object or one already in the wanted state, so `SetActive` is called
// only on a real change.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get(); o && o->isActive() != shown) o->SetActive(shown);
}

}  // namespace

const std::array<std::string_view, Tutorial::kStageTexts>& Tutorial::HubTexts() {
    static const std::array<std::string_view, kStageTexts> texts{
        "Welcome! I will tell you very briefly about the main points",
        "In this section, you will be able to view and assign different abilities to use in combat.",
        "The inventory serves as a storage for all the equipment and potions received. There you can put on "
        "/ take "
        "off the character's equipment",
        "In the Shop you can purchase various amplifiers that can help you complete dungeons",
        "In the crafting panel, you can create the equipment you need in exchange for resources",
        "Here you can increase the level of equipment items",
        "By clicking here, you can see the detailed stats of the character",
        "You can start the game by clicking on this button and selecting a level",
        "Arena is a separate game mode. You will receive rewards depending on the last completed stage",
        "Complete tasks and get valuable rewards in this section",
    };
    return texts;
}

const std::array<std::string_view, Tutorial::kStageTexts>& Tutorial::BattleTexts() {
    // Only four entries are given; the other six are empty views, so copying all ten in
    // `OnFirstFrame` stays within bounds.
    static const std::array<std::string_view, kStageTexts> texts{
        "Let's take a quick look at the basic controls and indicators in combat",
        "This is where your abilities are located. As you progress through the levels, new abilities and "
        "slots for "
        "their use will open.",
        "Here you can look at the level map, use a healing potion and exit the dungeon by returning back to "
        "the menu",
        "The level will be considered completed when all opponents in the dungeon are defeated. Here we can "
        "see the "
        "progress",
    };
    return texts;
}

bool Tutorial::InHub() const {
    return engine::Scenes::CurrentScene().name == SceneNames::Hub;
}

void Tutorial::OnCreate() {
    instance = this;
    m_inHub = InHub();
    SetShown(Panel, false);
    SetShown(NonTouch, false);
    GameGPS::Restore(keys::isOverTut, isOverTut);
    GameGPS::Restore(keys::isOverTutBattle, isOverTutBattle);
}

void Tutorial::OnFirstFrame() {
    m_inHub = InHub();
    const auto& texts = m_inHub ? HubTexts() : BattleTexts();
    for (std::size_t i = 0; i < stageText.size(); ++i) stageText[i] = std::string(texts[i]);
    for (const auto& frame : StageFrames) SetShown(frame, false);
    const bool finished = m_inHub ? isOverTut : isOverTutBattle;
    // The flag was read in `OnCreate`, so a finished tour never starts its routine and leaves the
    // panel hidden.
    if (!finished) StartRoutine("StartTutorial", StartTutorial());
}

engine::Routine Tutorial::StartTutorial() {
    SetShown(NonTouch, true);
    co_await engine::WaitSeconds(kBlockerSeconds);
    // The stage opens before the blocker goes, so there is no moment with neither of them up.
    OpenStage(0);
    SetShown(NonTouch, false);
}

void Tutorial::NextStage() {
    stage += 1;
    OpenStage(stage);
}

// During the blocker's second the panel is still hidden, so a skip then is ignored and the routine
// goes on to stage 0.
void Tutorial::Skip() {
    // Only a tour under way: its panel is what carries the button.
    if (!Panel || !Panel->isActive()) return;
    Finish();
}

void Tutorial::Finish() {
    SetShown(Panel, false);
    for (const auto& frame : StageFrames) SetShown(frame, false);
    if (m_inHub) {
        // The flag must be set before `Save()` below, because the store writes nothing while the
        // hub tour is unfinished.
        isOverTut = true;
        GameGPS::Set(keys::isOverTut, true);
    } else {
        isOverTutBattle = true;
        GameGPS::Set(keys::isOverTutBattle, true);
    }
    GameGPS::Save();
}

// An index that matches no frame hides them all.
void Tutorial::ShowOnly(int frame) {
    for (std::size_t i = 0; i < StageFrames.size(); ++i)
        SetShown(StageFrames[i], static_cast<int>(i) == frame);
}

void Tutorial::OpenStage(int id) {
    if (id < 0) return;
    stage = id;
    // The hub's end follows the number of frames: with 10 frames, stage 9 is the last and id 10
    // finishes. In battle the end is fixed, so id 4 finishes however many frames there are.
    const bool past = m_inHub ? id >= static_cast<int>(StageFrames.size()) : id > kLastBattleStage;
    if (past) {
        Finish();
        return;
    }
    ShowOnly(id);
    // A hub with more frames than texts shows an empty text for the extra stages.
    if (textOnPanel)
        textOnPanel->text = id < kStageTexts ? stageText[static_cast<std::size_t>(id)] : std::string();
    SetShown(Panel, true);
}

void Tutorial::Tick() {
    auto* panel = Panel.Get();
    if (!panel) return;
    engine::Transform& t = panel->transform();
    if (!panel->isActive()) {
        // Resetting the scale while hidden makes the next showing grow from the start; between
        // stages the panel stays active and does not pop again.
        t.localScale = {kPanelHiddenScale, kPanelHiddenScale, 1.0f};
    } else if (t.localScale.x < 1.0f) {
        // The step is per frame, not per second. From 0.01, fourteen steps give about 0.94 and the
        // fifteenth about 1.01, where growth stops.
        t.localScale.x += kPanelGrowthPerFrame;
        t.localScale.y += kPanelGrowthPerFrame;
    }
}
