/*
 * Makes the objects that screens have in common, taking pictures from the art library and switches
 * from the current scene context. `EnsureSoundManager` hands back a manager that already exists,
 * while the other two functions build new objects at each call and so belong once in a scene's
 * set-up.
 */
#include "scenes/hud_services.h"

#include <string>

#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/audio/clip_library.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/draw_fps.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_collector.h"
#include "presentation/ui_script.h"
#include "scenes/hud_widgets.h"
#include "scenes/scene_registry.h"

namespace hud {

namespace {

constexpr Pin kBannerPin{kTop, {0.0f, -150.0f}, {1100.0f, 120.0f}};
constexpr float kBannerFontSize = 50.0f;

const art::Sprite* Art(std::string_view key) {
    return art::ArtLibrary::Get().Find(key);
}

}  // namespace

// An existing manager is returned untouched, so the context's device and switches count at the
// first call and later changes to them don't reach it.
SoundManager& EnsureSoundManager() {
    if (auto* existing = SoundManager::_internal.Get()) return *existing;
    const SceneContext& context = CurrentSceneContext();
    // Built as a tree so the fields are set before it wakes and opens its channels.
    engine::SceneObject& object = engine::CreateFrom(
        [&context](engine::SceneObject& root) {
            auto& manager = root.AddComponent<SoundManager>();
            manager.device = context.audio;
            manager.drawFPS = context.showFps;
            manager.allSkillsEnabled = context.allSkillsEnabled;
            manager.resetSaveGame = context.resetSaveGame;
            manager.AssignClips(audio::ClipLibrary::Get());
        },
        "SoundManager");
    // Without this the object would go with its scene, and the music with it.
    engine::Scenes::KeepAcrossScenes(object);
    return *object.GetComponent<SoundManager>();
}

// The lists are filled in rising order, so a slot, skill or rune number is also the index of its
// picture; skipping an entry would shift those after it.
SpriteCollector& AddSpriteCollector() {
    namespace k = art::keys;
    auto& sprites = engine::SceneObject::Create("SpriteCollector").AddComponent<SpriteCollector>();
    sprites.spritesForHits = {Art(k::kCoinIcon), Art(k::kPotion), Art(k::kSpareParts)};
    for (int slot = 0; slot < k::kEquipSlots; ++slot) sprites.spritesEquip.push_back(Art(k::SlotIcon(slot)));
    sprites.defaultAttackImage = {Art(k::AttackIcon(0)), Art(k::AttackIcon(1))};
    for (int id = 0; id < k::kSkills; ++id) sprites.skillSprite.push_back(Art(k::Skill(id)));
    for (int rune = 0; rune < k::kRunes; ++rune) sprites.spriteRune.push_back(Art(k::Rune(rune)));
    sprites.closeSprite = Art(k::kLock);
    sprites.spritePlus = Art(k::kPlus);
    sprites.spriteRuneUpgrade = Art(k::kRuneUpgrade);
    return sprites;
}

// The script and the frame counter sit on the canvas object, not on the banner, so hiding the
// banner's object leaves both running. The label shares the banner's object and therefore its box.
UIScript& BuildAlertLayer() {
    ui::Canvas& canvas = MakeCanvas("AlertCanvas", kAlertLayer, false);
    auto& script = canvas.object().AddComponent<UIScript>();
    ui::Image& back = Picture(canvas.transform(), "Allert", art::keys::Panel("banner"), kBannerPin, true);
    ui::Text& label = Caption(back.object(), kBannerFontSize);
    label.color = kTextGold;
    script.textAllert = &label;
    script.allertBack = &back;
    if (CurrentSceneContext().showFps) canvas.object().AddComponent<DrawFPS>();
    return script;
}

}  // namespace hud
