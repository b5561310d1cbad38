// hud_overlay_screens: pictures of the battle's HUD, for a person to look at
// (not a test). Draws offscreen with SDL's software renderer, so it needs no
// display:
//
//   hud_overlay_screens OUT_DIR [WIDTHxHEIGHT]
//
// skips both tours, starts level 1 and writes OUT_DIR/hud_battle.png (the
// hero's health, an enemy beside the hero as the target, the minimap and a
// notice on the message line), hud_low_health.png (the hero at a fifth of
// its health: the red pulse at the edge), hud_minimap_large.png (the
// enlarged minimap), hud_map.png (the map view over the fog) and
// hud_map_whole.png (the second press: the whole level on the screen, the
// portal open), and hud_tooltip.png (the potion's tooltip on hover).
#include <string>

#include "combat/character4d.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeonizer.h"
#include "flow/character_controls.h"
#include "flow/game_manager.h"
#include "persistence/game_options.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget_lookup.h"
#include "presentation/notices.h"
#include "testing/picture_tool.h"

namespace {

constexpr int kTourBlockerFrames = 70;  // the tour's first second, and a little
constexpr int kFightFrames = 120;
constexpr int kPulseFrames = 36;  // half a pulse: the red at its strongest

Character4D* Hero() {
    CharacterControls* controls = CharacterControls::instance.Get();
    return controls ? controls->Character.Get() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    delvetest::PictureTool tool("hud_overlay_screens");
    if (int failed = tool.Start(argc, argv)) return failed;
    tool.EnterHubPastTour();
    GameManager::StartBattle(false);
    for (int frame = 0; frame < 600 && engine::Scenes::CurrentScene().name != "SampleScene"; ++frame)
        engine::Engine::RunFrames(1);
    engine::Engine::RunFrames(kTourBlockerFrames);
    bool ok = tool.Click("TutorialSkip");
    Character4D::notBattleTimer = 1000.0f;  // the enemies hold still for the pictures
    Character4D* hero = Hero();
    if (!hero) return tool.Finish(false);
    // Walk the hero a little way so the fog has seen more than the first room.
    const engine::Vector3 start = hero->transform().position();
    if (Dungeon::goalRoom) {
        if (const Dungeonizer* level = engine::SceneObject::FindComponent<Dungeonizer>()) {
            const engine::Vector3 goal =
                level->GridToWorld(Dungeon::goalRoom->centerX(), Dungeon::goalRoom->centerY());
            for (int step = 1; step <= 8; ++step) {
                const float t = static_cast<float>(step) / 16.0f;
                hero->transform().SetPosition(start + (goal - start) * t);
                engine::Engine::RunFrames(2);
            }
            hero->transform().SetPosition(start);
        }
    }
    for (const engine::Ref<Character4D>& e : CharacterControls::instance->AllChars) {
        if (Character4D* enemy = e.Get(); enemy && enemy->IsAlive()) {
            enemy->transform().SetPosition(hero->transform().position() + engine::Vector3{1.5f, 0.0f, 0.0f});
            enemy->TakeDamage(enemy->StartHealth * 0.3f, 0);
            break;
        }
    }
    hero->TakeDamage(hero->StartHealth * 0.35f, 0);
    engine::Engine::RunFrames(kFightFrames);
    Notices::Post("Item received: Leather Helmet");
    engine::Engine::RunFrames(2);
    ok = tool.Shot("hud_battle.png") && ok;

    hero->curHealth = hero->StartHealth * 0.2f;
    engine::Engine::RunFrames(kPulseFrames);
    ok = tool.Shot("hud_low_health.png") && ok;
    hero->curHealth = hero->StartHealth;

    ok = tool.Click("MinimapButton") && ok;
    engine::Engine::RunFrames(2);
    ok = tool.Shot("hud_minimap_large.png") && ok;
    ok = tool.Click("MinimapButton") && ok;

    ok = tool.Click("MapButton") && ok;
    engine::Engine::RunFrames(30);
    ok = tool.Shot("hud_map.png") && ok;
    CharacterControls::instance->Final();  // the level clear: the portal opens
    ok = tool.Click("MapButton") && ok;
    engine::Engine::RunFrames(30);
    ok = tool.Shot("hud_map_whole.png") && ok;
    ok = tool.Click("MapButton") && ok;
    engine::Engine::RunFrames(200);  // the clear's banner and chest settle

    if (const ui::Button* potion = ui::FindButton("PotionButton")) {
        const engine::Rect r = potion->GetComponent<ui::RectTransform>()->screenRect();
        input::Input::MovePointer({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        engine::Engine::RunFrames(40);
        ok = tool.Shot("hud_tooltip.png") && ok;
    } else {
        ok = false;
    }
    return tool.Finish(ok);
}
