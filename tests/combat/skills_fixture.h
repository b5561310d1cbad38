#pragma once
// A small battle for the skills and their projectiles: a hero tagged "Player"
// with its rig, spell point and four shot points, a battle controller whose
// `AllChars` the test fills, the skill manager and the hit-effect spawner,
// and plain test templates for the arrows, spells and effects (each named
// after its path, so a test can find what was made).
//
// The combatants' own behaviour (pursuit, attacks, upkeep) is switched off:
// the enemies stand where the test puts them, and only the skills move things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/arrow_script.h"
#include "combat/character4d.h"
#include "combat/spell_effects.h"
#include "combat/spell_helper.h"
#include "flow/character_controls.h"
#include "platform/audio/clip_library.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/rig/animation_manager.h"
#include "presentation/pointers.h"
#include "presentation/sound_manager.h"
#include "testing/game_harness.h"
#include "testing/recording_audio_device.h"

namespace skillstest {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

inline constexpr float kEnemyHealth = 100.0f;
inline constexpr float kEnemySpeed = 3.0f;
inline constexpr int kHitEffects = 14;

/// What a test asks of the spell templates (asset data).
struct SpellSettings {
    float radius = 0.5f;
    bool isAction = false;
    bool isProceeding = false;
    float timeAlive = 0.0f;
};

inline void RegisterSpell(const std::string& path, SpellSettings s) {
    engine::Templates::Register(path, [s](SceneObject& root) {
        root.tag = "Spell";
        auto& spell = root.AddComponent<SpellHelper>();
        spell.isAction = s.isAction;
        spell.isProceeding = s.isProceeding;
        spell.timeAlive = s.timeAlive;
        root.AddComponent<engine::Body>();
        root.AddComponent<engine::CircleCollider>(s.radius).isTrigger = true;
    });
}

inline void RegisterPicture(const std::string& path) {
    engine::Templates::Register(path, [](SceneObject&) {});
}

/// The test templates: "Test/Arrow", the hero's spells "Test/Spell0".."Test/Spell5",
/// the enemies' "Test/SpellEnemy0".."Test/SpellEnemy7" and the hits "Test/Hit0".."Test/Hit13".
inline void RegisterTestTemplates() {
    engine::Templates::Register("Test/Arrow", [](SceneObject& root) {
        root.AddComponent<ArrowScript>();
        root.AddComponent<engine::Body>();
        root.AddComponent<engine::BoxCollider>(Vector2{0.5f, 1.28f}, Vector2{0.0f, 0.5f}).isTrigger = true;
    });
    RegisterSpell("Test/Spell0", {.radius = 1.0f});
    RegisterSpell("Test/Spell1", {.radius = 0.5f, .isAction = true});
    RegisterSpell("Test/Spell2", {.radius = 1.5f, .isProceeding = true, .timeAlive = 5.0f});
    RegisterSpell("Test/Spell4", {.radius = 2.0f});
    RegisterPicture("Test/Spell5");
    for (int i = 0; i < 8; ++i) {
        if (i == 4 || i == 5)
            RegisterPicture("Test/SpellEnemy" + std::to_string(i));
        else
            RegisterSpell("Test/SpellEnemy" + std::to_string(i), {.radius = 0.3f, .isAction = true});
    }
    for (int i = 0; i < kHitEffects; ++i) RegisterPicture("Test/Hit" + std::to_string(i));
}

class SkillsFixture : public ::testing::Test {
protected:
    SkillsFixture() {
        RegisterTestTemplates();
        harness.RegisterScene("SampleScene", [this] { BuildBattle(); });
        harness.RegisterScene("Hub", [this] { BuildBattle(); });
    }

    /// Loads the battle with a hero of `heroClass` standing at the origin.
    void Start(ClassChar heroClass, const char* scene = "SampleScene") {
        m_heroClass = heroClass;
        harness.LoadScene(scene);
        harness.StepFrames(1);
    }

    void BuildBattle() {
        SceneObject& heroObject = SceneObject::Create("Hero");
        heroObject.tag = "Player";
        auto& hero = heroObject.AddComponent<Character4D>();
        hero.SetEnabled(false);  // no upkeep: the test decides its health and armor
        hero.isPlayer = true;
        hero.curClass = m_heroClass;
        hero.Arrow = "Test/Arrow";
        hero.AnimationManager = &heroObject.AddComponent<rig::AnimationManager>();
        heroObject.AddComponent<engine::Body>();
        heroObject.AddComponent<engine::CircleCollider>(0.4f);
        SceneObject& spellPoint = SceneObject::Create("SpellPoint3", &heroObject.transform());
        spellPoint.transform().localPosition = {0.0f, 0.5f, 0.0f};
        hero.curSpellPoint = &spellPoint;

        // Shot points around the hero: down, up, left, right.
        auto& pointers = heroObject.AddComponent<Pointers>();
        const Vector3 offsets[] = {{0, -0.5f, 0}, {0, 0.5f, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            SceneObject& point =
                SceneObject::Create("ShotPoint" + std::to_string(i), &heroObject.transform());
            point.transform().localPosition = offsets[i];
            pointers.ShotPoint.emplace_back(&point);
        }

        auto& controls = SceneObject::Create("CharacterControls").AddComponent<CharacterControls>();
        controls.SetEnabled(false);  // the test moves nobody
        controls.Character = &hero;

        auto& manager = SceneObject::Create("ActiveSpellManager").AddComponent<ActiveSpellManager>();
        for (int i = 0; i < 6; ++i) manager.Spell.push_back(i == 3 ? "" : "Test/Spell" + std::to_string(i));
        for (int i = 0; i < 8; ++i) manager.SpellEnemy.push_back("Test/SpellEnemy" + std::to_string(i));

        auto& sound = SceneObject::Create("SoundManager").AddComponent<SoundManager>();
        sound.device = &speaker;
        sound.AssignClips(audio::ClipLibrary::Get());

        auto& effects = SceneObject::Create("SpellEffects").AddComponent<SpellEffects>();
        for (int i = 0; i < kHitEffects; ++i) effects.Spell.push_back("Test/Hit" + std::to_string(i));
    }

    /// An enemy standing at `at`, registered with the battle controller, with
    /// a solid body circle and the larger contact trigger real enemies carry.
    Character4D& AddEnemy(Vector3 at, SubClassChar sub = SubClassChar::Warrior) {
        Character4D* made = nullptr;
        engine::CreateFrom(
            [&made, sub](SceneObject& root) {
                root.tag = "Enemy";
                auto& enemy = root.AddComponent<Character4D>();
                enemy.SetEnabled(false);
                enemy.curSubClass = sub;
                enemy.AnimationManager = &root.AddComponent<rig::AnimationManager>();
                root.AddComponent<engine::Body>();
                root.AddComponent<engine::CircleCollider>(0.4f);
                root.AddComponent<engine::CircleCollider>(0.6f).isTrigger = true;
                made = &enemy;
            },
            "Enemy", at);
        made->StartHealth = kEnemyHealth;
        made->curHealth = kEnemyHealth;
        made->speed = kEnemySpeed;
        CharacterControls::instance->AllChars.emplace_back(made);
        return *made;
    }

    static ActiveSpellManager& Manager() { return *ActiveSpellManager::instance; }
    static Character4D& Hero() { return *CharacterControls::instance->Character; }
    static CharacterControls& Controls() { return *CharacterControls::instance; }

    /// Every live object made from a template of that name.
    static std::vector<SceneObject*> Made(const std::string& name) {
        std::vector<SceneObject*> out;
        for (const auto& o : SceneObject::AllObjects()) {
            if (o->name == name && !o->IsBeingDestroyed() && o->isActiveInTree()) out.push_back(o.get());
        }
        return out;
    }

    /// How many clips of that name (a family's "<family>_<n>" or its start) were played.
    int Played(std::string_view clip) const {
        int n = 0;
        for (const std::string& note : speaker.played) {
            const std::size_t colon = note.find(':');
            n += colon != std::string::npos && std::string_view(note).substr(colon + 1).starts_with(clip);
        }
        return n;
    }

    delvetest::RecordingAudioDevice speaker;  // outlives the harness, as the program's device does
    delvetest::GameHarness harness;
    ClassChar m_heroClass = ClassChar::Warrior;
};

}  // namespace skillstest
