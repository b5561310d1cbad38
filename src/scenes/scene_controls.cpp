/*
 * Applies the stored bindings by polling a change counter each tick, and tells the focus navigator
 * when it may walk a battle's buttons. AddSceneControls creates an object for each job, and in a
 * battle hands the navigator BattlePanelOpen as its condition.
 */
#include "scenes/scene_controls.h"

#include "economy/ask_for_ads.h"
#include "flow/battle_pause.h"
#include "flow/character_controls.h"
#include "items/inventory.h"
#include "persistence/game_options.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/actions.h"
#include "platform/services/ad_service.h"
#include "platform/ui/focus_navigator.h"

namespace hud {
namespace {

/// Keeps the actions bound as the stored options say: at the start, and
/// after every change of the options.
class StoredBindings : public engine::Component {
public:
    // Applied without comparing counters, since the first generation could equal the initial
    // m_seen of 0.
    void OnCreate() override { Follow(); }
    void Tick() override {
        if (GameOptions::Generation() != m_seen) Follow();
    }

private:
    void Follow() {
        const GameOptions& options = GameOptions::Current();
        m_seen = GameOptions::Generation();
        input::Actions::ApplyBindingsText(options.keyBindings);
        input::Actions::ApplyPadBindingsText(options.padBindings);
    }

    unsigned m_seen = 0;
};

}  // namespace

bool BattlePanelOpen() {
    // Only a full stop counts: slow motion at 0.5 does not make this true by itself.
    if (engine::Time::scale == 0.0f || Inventory::_Active) return true;
    if (const BattlePause* pause = BattlePause::instance.Get(); pause && pause->HoldsTime()) return true;
    if (const CharacterControls* c = CharacterControls::instance.Get()) {
        for (const engine::Ref<engine::SceneObject>& panel :
             {c->PanelWin, c->PanelNextStage, c->PanelLose, c->exitPanel, c->PanelItemsRec}) {
            // A panel reference may be empty, so it is tested before its state is read.
            if (panel && panel->isActive()) return true;
        }
    }
    if (const AskForAds* ask = AskForAds::instance.Get(); ask && ask->IsOpen()) return true;
    return services::AdService::Current().Playing() != nullptr;
}

void AddSceneControls(bool inBattle) {
    engine::SceneObject::Create("StoredBindings").AddComponent<StoredBindings>();
    auto& focus = engine::SceneObject::Create("Focus").AddComponent<ui::FocusNavigator>();
    // Outside a battle the navigator keeps its default condition.
    if (inBattle) focus.navigates = [] { return BattlePanelOpen(); };
}

}  // namespace hud
