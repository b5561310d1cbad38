// The fighting templates as the battle uses them: the hero's parts, every
// enemy's body and points, the health bars, the effects that end themselves,
// and a battle scene with its combat objects and the hero in the start room.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "combat/active_spell_manager.h"
#include "combat/arrow_script.h"
#include "combat/character4d.h"
#include "combat/spell_effects.h"
#include "combat/spell_helper.h"
#include "dungeon/dungeon.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "platform/engine/transform.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/rig/animation_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/camera_follow_2d.h"
#include "presentation/pointers.h"
#include "scenes/combat_templates.h"
#include "scenes/dungeon_templates.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

using engine::SceneObject;

// Looks a descendant up by name or by a slash path such as "BossIcon/BossText". A missing part
// comes back as null instead of being dereferenced, so callers can hand the result straight to
// EXPECT_NE or ASSERT_NE.
SceneObject* Child(SceneObject& root, const char* name) {
    engine::Transform* t = root.transform().Find(name);
    return t ? &t->object() : nullptr;
}

// The harness is a member, so it is already constructed when SetUp registers the templates.
// GoogleTest builds a new fixture for each test, which is why the registration is repeated every
// time. Scenes are not registered here; the one test that loads a scene does that itself.
class CombatTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameTemplates(); }
    delvetest::GameHarness harness;
};

TEST_F(CombatTemplatesTest, TheHeroCarriesItsTriggersPointsBarAndArrow) {
    // The hero is created away from the origin on purpose for the checks below: positions of its
    // parts must be compared with the hero's own position, not with zero.
    SceneObject* hero = engine::CreateFrom(kHeroTemplate, {3.0f, 4.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag, "Player");
    auto* fighter = hero->GetComponent<Character4D>();
    ASSERT_NE(fighter, nullptr);
    EXPECT_TRUE(fighter->isPlayer);
    EXPECT_EQ(fighter->curClass, ClassChar::Warrior);
    EXPECT_FALSE(fighter->equipped(rig::EquipmentPart::MeleeWeapon1H).empty()) << "a sword in hand";
    EXPECT_EQ(fighter->weaponType(), rig::WeaponType::Melee1H);
    EXPECT_NE(hero->GetComponent<rig::AnimationManager>(), nullptr);
    EXPECT_NE(hero->GetComponent<engine::Body>(), nullptr);
    auto* body = hero->GetComponent<engine::CircleCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isTrigger) << "walls stop the hero";
    // Has proves that the path names a registered template, and the next line pins down which one.
    // A mistyped path would otherwise only show up when the bar is created.
    EXPECT_TRUE(engine::Templates::Has(fighter->HPBar));
    EXPECT_EQ(fighter->HPBar, kHeroHealthBarTemplate);
    EXPECT_TRUE(engine::Templates::Has(fighter->Arrow));

    // Each facing box lies on its own side, reaching about 1.2 from the middle, untagged.
    struct Side {
        const char* name;
        float dx, dy;
    };
    // Each side is a unit direction with one zero component. Whichever component is not zero picks
    // the axis to measure.
    for (const Side& side :
         {Side{"Right", 1, 0}, Side{"Left", -1, 0}, Side{"Front", 0, -1}, Side{"Back", 0, 1}}) {
        SCOPED_TRACE(side.name);
        SceneObject* object = Child(*hero, side.name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->tag, "Untagged") << "enemies must not take it for the hero";
        auto* box = object->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        // Signed distance from the middle to the box's centre, positive when the box lies on its
        // own side. Multiplying by the direction flips Left and Front. Vertical boxes are measured
        // from 0.55 above the hero's origin, so a Front box with offset.y 0.05 would give (0.05 -
        // 0.55) * -1 = 0.5.
        const float along = side.dx != 0 ? box->offset.x * side.dx : (box->offset.y - 0.55f) * side.dy;
        const float reach = side.dx != 0 ? box->size.x : box->size.y;
        EXPECT_GT(along, 0.0f);
        // Centre plus half the size is the far edge of the box. With a centre at 0.5, a size of
        // 1.4 gives exactly 1.2; the tolerance accepts edges from 1.15 to 1.25.
        EXPECT_NEAR(along + reach * 0.5f, 1.2f, 0.05f);
    }

    // The size is asserted, not just expected, because index 3 is read below.
    ASSERT_EQ(fighter->spellPoint.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NE(Child(*hero, ("SpellPoint" + std::to_string(i)).c_str()), nullptr);
    // The reference has to lead to this hero's own child. One still pointing into the template
    // would have the right name but be a different object, and the comparison of addresses catches
    // that.
    EXPECT_EQ(fighter->spellPoint[3].Get(), Child(*hero, "SpellPoint3"));
    EXPECT_EQ(fighter->headPoint.Get(), Child(*hero, "HeadPoint"));
    ASSERT_FALSE(fighter->hitPoint.empty());
    EXPECT_EQ(fighter->hitPoint[0].Get(), Child(*hero, "HitPoint"));
    EXPECT_GT(fighter->headPoint->transform().position().y, hero->transform().position().y + 1.0f);

    auto* pointers = hero->GetComponent<Pointers>();
    ASSERT_NE(pointers, nullptr);
    // No frame has been stepped yet, so creating the hero must be enough to make its Pointers the
    // shared instance.
    EXPECT_EQ(Pointers::instance.Get(), pointers);
    ASSERT_EQ(pointers->ShotPoint.size(), 4u);
    // Taking the hero's position away leaves an offset whose sign gives the direction. With the
    // hero at x = 3, a point slightly to its left would still have a positive world x.
    const auto at = [&](int i) { return pointers->ShotPosition(i) - hero->transform().position(); };
    EXPECT_LT(at(0).y, at(1).y) << "0 down, 1 up";
    EXPECT_LT(at(2).x, 0.0f) << "2 left";
    EXPECT_GT(at(3).x, 0.0f) << "3 right";
}

// Checks the loaded templates themselves rather than created copies, so no enemy enters the scene.
// The bolt ids of the mages are gathered on the way and judged together after the loop.
TEST_F(CombatTemplatesTest, EveryEnemyHasABodyAContactTriggerItsPointsAndBar) {
    std::set<int> bolts;
    for (int i = 0; i < kEnemyTemplates; ++i) {
        SCOPED_TRACE(EnemyPath(i));
        const SceneObject* enemy = engine::Templates::Load(EnemyPath(i));
        ASSERT_NE(enemy, nullptr);
        EXPECT_NE(enemy->GetComponent<engine::Body>(), nullptr);
        const engine::CircleCollider* solid = nullptr;
        const engine::CircleCollider* contact = nullptr;
        for (const auto& component : enemy->components()) {
            // An enemy carries two circles of the same type, so GetComponent alone could not tell
            // them apart. The conditional yields the pointer variable itself, and the assignment
            // then fills contact for a trigger or solid for a blocking circle.
            if (auto* circle = dynamic_cast<const engine::CircleCollider*>(component.get()))
                (circle->isTrigger ? contact : solid) = circle;
        }
        ASSERT_NE(solid, nullptr) << "walls stop it";
        ASSERT_NE(contact, nullptr) << "the hero touches it";
        // The trigger must reach past the solid circle, so that contact can be noticed before the
        // blocking circles press together.
        EXPECT_GT(contact->radius, solid->radius);

        const auto* fighter = enemy->GetComponent<Character4D>();
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->HPBar, kEnemyHealthBarTemplate);
        EXPECT_TRUE(fighter->headPoint);
        ASSERT_EQ(fighter->hitPointEnemy.size(), 4u);
        // The order is part of the contract: 0 left, 1 right, 2 up, 3 down. It differs from the
        // hero's ShotPoint, where 0 is down and 1 is up, so an index cannot be carried over from
        // one list to the other.
        const char* names[] = {"HitPointLeft", "HitPointRight", "HitPointUp", "HitPointDown"};
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(fighter->hitPointEnemy[static_cast<std::size_t>(n)]->name, names[n]);
        // Comparing two booleans checks both directions at once: an archer must name an arrow, and
        // any other class must leave it empty.
        EXPECT_EQ(fighter->Arrow.empty(), fighter->curClass != ClassChar::Archer);
        if (fighter->curClass == ClassChar::Archer) {
            EXPECT_EQ(fighter->Arrow, kEnemyArrowTemplate);
        }
        // Archers and mages both count as ranged, although only archers carry an arrow template.
        EXPECT_EQ(fighter->isRange, fighter->curClass != ClassChar::Warrior);
        if (fighter->curClass == ClassChar::Mage) bolts.insert(fighter->idEffect);
    }
    // Numbers 4 and 5 are excluded. The effects test below loads those two as visuals that end by
    // themselves, while 0 to 3, 6 and 7 must be action spells.
    for (int bolt : bolts) EXPECT_TRUE(bolt <= 3 || bolt == 6 || bolt == 7) << bolt << " is not a mage bolt";
    // A set keeps each id once, so this asks for at least four different bolts however many mages
    // share one.
    EXPECT_GT(bolts.size(), 3u) << "casters throw bolts of several colours";
}

TEST_F(CombatTemplatesTest, BarsHaveTheirPartsAndTheTroughFollowsTheFill) {
    for (const char* path : {kHeroHealthBarTemplate, kEnemyHealthBarTemplate}) {
        SCOPED_TRACE(path);
        SceneObject* bar = engine::CreateFrom(path);
        ASSERT_NE(bar, nullptr);
        // The fill image sits on the bar's root object, while the trough, text and icons are
        // children of it.
        auto* fill = bar->GetComponent<ui::Image>();
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->type, ui::Image::Type::Filled);
        EXPECT_EQ(fill->fillMethod, ui::Image::FillMethod::Horizontal);
        for (const char* part : {"NormalBar", "HPText", "BossIcon", "BossIcon/BossText", "IconMob"})
            EXPECT_NE(Child(*bar, part), nullptr) << part;
        EXPECT_FALSE(Child(*bar, "BossIcon")->isActive());
        EXPECT_FALSE(Child(*bar, "IconMob")->isActive());

        // Only the fill is changed here. The trough catches up when a frame runs, so reading its
        // anchor before the step would show the old value.
        fill->fillAmount = 0.25f;
        harness.StepFrames(1);
        SceneObject* trough = Child(*bar, "NormalBar/Trough");
        ASSERT_NE(trough, nullptr);
        // The trough's left edge sits where the fill ends: at 0.25 the dark part starts a quarter
        // of the way along, over the health that was lost.
        EXPECT_FLOAT_EQ(ui::RectTransform::Of(*trough).anchorMin.x, 0.25f)
            << "dark only where health was lost";
    }
}

TEST_F(CombatTemplatesTest, EffectsAreTaggedAndPureVisualsEndWithTheirAnimation) {
    for (const std::string& path : HeroSpellPaths()) {
        const SceneObject* spell = engine::Templates::Load(path);
        ASSERT_NE(spell, nullptr) << path;
        EXPECT_EQ(spell->tag, "Spell") << path;
        EXPECT_NE(spell->GetComponent<SpellHelper>(), nullptr) << path;
    }
    EXPECT_TRUE(engine::Templates::Load(HeroSpellPath(1))->GetComponent<SpellHelper>()->isAction);
    const auto* stream = engine::Templates::Load(HeroSpellPath(2))->GetComponent<SpellHelper>();
    EXPECT_TRUE(stream->isProceeding);
    EXPECT_FLOAT_EQ(stream->timeAlive, 5.0f);
    EXPECT_FALSE(
        engine::Templates::Load(HeroSpellPath(0))->GetComponent<engine::CircleCollider>()->enabled());
    // Skips 4 and 5, which are tested further down as visuals instead of bolts.
    for (int n : {0, 1, 2, 3, 6, 7}) {
        const auto* bolt = engine::Templates::Load(EnemySpellPath(n))->GetComponent<SpellHelper>();
        ASSERT_NE(bolt, nullptr) << n;
        EXPECT_TRUE(bolt->isAction);
    }
    for (const char* path : {kHeroArrowTemplate, kEnemyArrowTemplate}) {
        const SceneObject* arrow = engine::Templates::Load(path);
        EXPECT_NE(arrow->GetComponent<ArrowScript>(), nullptr);
        EXPECT_NE(arrow->GetComponent<engine::Body>(), nullptr);
        EXPECT_TRUE(arrow->GetComponent<engine::BoxCollider>()->isTrigger);
    }

    std::vector<std::string> visuals = HitEffectPaths();
    visuals.push_back(EnemySpellPath(4));
    visuals.push_back(EnemySpellPath(5));
    for (const std::string& path : visuals) {
        // Held through a Ref because the effect is expected to destroy itself while the test
        // watches. The Ref turns false once the object is gone, where a plain pointer would be
        // left dangling.
        engine::Ref<SceneObject> effect = engine::CreateFrom(path);
        ASSERT_TRUE(effect) << path;
        // Brackets the lifetime from both sides: still there after two frames, gone after one more
        // second. An effect with a longer animation would fail the second check.
        harness.StepFrames(2);
        EXPECT_TRUE(effect) << path << " plays first";
        harness.StepSeconds(1.0);
        EXPECT_FALSE(effect) << path << " ends once its animation has played";
    }
}

TEST_F(CombatTemplatesTest, ABattleHasItsCombatObjectsAndTheHeroInTheStartRoom) {
    // LoadScene needs the scenes known by name, in addition to the templates from SetUp.
    harness.RegisterGameScenes();
    engine::Scenes::LoadScene("SampleScene");
    harness.StepFrames(3);

    auto* skills = engine::SceneObject::Find("ActiveSpellManager");
    ASSERT_NE(skills, nullptr);
    auto* manager = skills->GetComponent<ActiveSpellManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Spell.size(), 6u);
    EXPECT_EQ(manager->SpellEnemy.size(), 8u);
    auto* effects = engine::SceneObject::Find("SpellEffects");
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(effects->GetComponent<SpellEffects>(), nullptr);
    EXPECT_EQ(effects->GetComponent<SpellEffects>()->Spell.size(), 14u);
    // Walks the three lists by address, without copying them, and requires each path to be
    // registered. A wrong entry is caught here instead of at the moment a spell is cast.
    for (const auto* list :
         {&manager->Spell, &manager->SpellEnemy, &effects->GetComponent<SpellEffects>()->Spell})
        for (const std::string& path : *list) EXPECT_TRUE(engine::Templates::Has(path)) << path;
    EXPECT_NE(engine::SceneObject::Find("CanvasHits"), nullptr);

    ASSERT_NE(Dungeon::startRoom, nullptr);
    std::vector<SceneObject*> heroes;
    // Enemies carry a Character4D as well, so the tag is what separates the hero from them.
    for (Character4D* fighter : engine::SceneObject::FindComponents<Character4D>())
        if (fighter->object().tag == "Player") heroes.push_back(&fighter->object());
    ASSERT_EQ(heroes.size(), 1u) << "one hero enters";
    const engine::Vector3 at = heroes[0]->transform().position();
    // Within half a unit of the room's centre on each axis, so a small shift in the first frames
    // is tolerated.
    EXPECT_NEAR(at.x, static_cast<float>(Dungeon::startRoom->centerX()), 0.5f);
    EXPECT_NEAR(at.y, static_cast<float>(Dungeon::startRoom->centerY()), 0.5f);
    ASSERT_NE(CameraFollow2D::_internal.Get(), nullptr);
    // Compares addresses, so the camera must follow the very hero standing in the scene, not a
    // template or a second copy.
    EXPECT_EQ(CameraFollow2D::_internal->player.Get(), heroes[0]) << "the camera follows the hero";
}

}  // namespace
