// Facing views, equipment by sprite key with its rarity colour, faces, and
// the soft failures of unknown keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/art/sprite.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/render/sprite_view.h"
#include "platform/rig/animation_manager.h"
#include "platform/rig/character.h"
#include "platform/rig/character_art.h"
#include "platform/rig/enemy_looks.h"
#include "platform/rig/rarity_tint.h"
#include "testing/harness.h"

namespace {

using engine::Vector2;
using rig::EquipmentPart;
using rig::Facing;
using rig::Layer;

// Gives each test a fresh harness, a hero with nothing equipped by the fixture, and a log that
// collects the engine's lines so that soft failures can be counted.
class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        // Set before the hero is created, so anything logged during creation is caught too. The
        // members are already built when this body runs, so log can be written to.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        engine::SceneObject& o = engine::SceneObject::Create("Hero");
        hero = &o.AddComponent<rig::Character>();
    }
    // The sink captures this. The destructor body runs before the members are destroyed, so no
    // line can reach a log that is already gone.
    ~CharacterTest() override { engine::Log::SetSink({}); }

    // Folds three cases into null: no renderer, a disabled one, and one without a sprite. A null
    // therefore reads as "nothing is drawn here" in the tests.
    const art::Sprite* SpriteOf(Facing f, Layer l) {
        render::SpriteView* r = hero->PartRenderer(f, l);
        return r && r->enabled() ? r->sprite : nullptr;
    }
    // Looks for one pixel of exactly this colour, with no tolerance, so a shaded or blended
    // version of a tint does not count.
    static bool HasColor(const art::Sprite& s, art::Rgba c) {
        for (int y = 0; y < s.pixels.height; ++y)
            for (int x = 0; x < s.pixels.width; ++x)
                if (s.pixels.Get(x, y) == c) return true;
        return false;
    }

    delvetest::Harness harness;
    // Not owned by the fixture: the character is a component of the scene object created in the
    // constructor.
    rig::Character* hero = nullptr;
    std::vector<std::string> log;
};

// The four axis directions each show a single view at the origin, while the zero vector is a valid
// request for the preview with the four views spread out.
TEST_F(CharacterTest, DirectionShowsOneViewAndZeroShowsAllFourSideBySide) {
    struct Case {
        Vector2 direction;
        Facing shown;
    };
    for (const Case& c : {Case{Vector2::up(), Facing::Back}, Case{Vector2::down(), Facing::Front},
                          Case{Vector2::left(), Facing::Left}, Case{Vector2::right(), Facing::Right}}) {
        ASSERT_TRUE(hero->SetDirection(c.direction));
        for (int f = 0; f < rig::kFacings; ++f) {
            const auto facing = static_cast<Facing>(f);
            // Compares both ways, so the chosen view must be shown and the three others hidden.
            EXPECT_EQ(hero->IsShown(facing), facing == c.shown) << rig::FacingName(facing);
        }
        EXPECT_EQ(hero->ViewObject(c.shown)->transform().localPosition, engine::Vector3{});
    }

    ASSERT_TRUE(hero->SetDirection(Vector2::zero()));
    for (int f = 0; f < rig::kFacings; ++f) {
        const auto facing = static_cast<Facing>(f);
        EXPECT_TRUE(hero->IsShown(facing));
        // Only x and y are compared, which leaves the depth of a view free.
        EXPECT_EQ(hero->ViewObject(facing)->transform().localPosition.xy(), rig::PreviewOffset(facing));
    }
    // The loop above takes its expected values from PreviewOffset itself; these two lines pin
    // actual numbers, Front 1.25 units down and Right 1.5 units to the right.
    EXPECT_EQ(rig::PreviewOffset(Facing::Front), Vector2(0.0f, -1.25f));
    EXPECT_EQ(rig::PreviewOffset(Facing::Right), Vector2(1.5f, 0.0f));
}

// A refusal returns false, logs, and leaves the direction and the shown view as they were.
TEST_F(CharacterTest, ADiagonalIsRefusedAndTheFacingStays) {
    hero->SetDirection(Vector2::left());
    EXPECT_FALSE(hero->SetDirection(Vector2(1.0f, 1.0f)));
    EXPECT_EQ(hero->direction(), Vector2::left());
    EXPECT_TRUE(hero->IsShown(Facing::Left));
    EXPECT_FALSE(log.empty());
}

// Visibility is kept apart from the direction: hiding the views and showing them again brings back
// Front without another SetDirection.
TEST_F(CharacterTest, InvisibilityHidesEveryViewAndKeepsTheFacing) {
    hero->SetDirection(Vector2::down());
    hero->SetViewsVisible(false);
    for (int f = 0; f < rig::kFacings; ++f) EXPECT_FALSE(hero->IsShown(static_cast<Facing>(f)));
    hero->SetViewsVisible(true);
    EXPECT_TRUE(hero->IsShown(Facing::Front));
}

// Follows one helmet through equip, a change of rarity and removal, checking the stored key, the
// tint and the pixels.
TEST_F(CharacterTest, EquippingDrawsThePartInEveryViewWithItsRarityColour) {
    ASSERT_TRUE(hero->Equip(EquipmentPart::Helmet, "Delve.Helmet.Great.Epic"));
    EXPECT_EQ(hero->equipped(EquipmentPart::Helmet), "Delve.Helmet.Great.Epic");
    EXPECT_EQ(hero->equippedTint(EquipmentPart::Helmet), rig::Tint::Epic);
    for (int f = 0; f < rig::kFacings; ++f) {
        const art::Sprite* helmet = SpriteOf(static_cast<Facing>(f), Layer::Helmet);
        ASSERT_NE(helmet, nullptr);
        // A search and not an equality, since the sprite's own key may hold more than the
        // equipment key.
        EXPECT_NE(helmet->key.find("Delve.Helmet.Great.Epic"), std::string::npos);
        EXPECT_TRUE(HasColor(*helmet, rig::TintColor(rig::Tint::Epic))) << "the plume shows the rarity";
    }
    // The same helmet one rarity up looks different.
    const art::Sprite* epic = SpriteOf(Facing::Front, Layer::Helmet);
    ASSERT_TRUE(hero->Equip(EquipmentPart::Helmet, "Delve.Helmet.Great.Legendary"));
    // Hashes the pixels, so two sprites with different keys but the same drawing would fail. The
    // epic sprite is read after the helmet was replaced, so it must outlive its use on the hero.
    EXPECT_NE(SpriteOf(Facing::Front, Layer::Helmet)->pixels.ContentHash(), epic->pixels.ContentHash());
    EXPECT_FALSE(HasColor(*SpriteOf(Facing::Front, Layer::Helmet), rig::TintColor(rig::Tint::Epic)));

    ASSERT_TRUE(hero->Unequip(EquipmentPart::Helmet));
    EXPECT_EQ(SpriteOf(Facing::Front, Layer::Helmet), nullptr);
    EXPECT_EQ(hero->equippedTint(EquipmentPart::Helmet), rig::Tint::None);
    // Unequip returns true only when it took something off, so the second call on the empty slot
    // returns false.
    EXPECT_FALSE(hero->Unequip(EquipmentPart::Helmet));
}

// An armour key is rewritten per piece by swapping its collection: "Delve.Armor.Mail.Rare" is
// stored as "Delve.Vest.Mail.Rare", "Delve.Bracers.Mail.Rare" and "Delve.Leggings.Mail.Rare".
TEST_F(CharacterTest, AnArmourKeyDressesVestBracersAndLeggingsAndTheHelmetByReplacement) {
    ASSERT_TRUE(hero->Equip(EquipmentPart::Armor, "Delve.Armor.Mail.Rare"));
    EXPECT_EQ(hero->equipped(EquipmentPart::Vest), "Delve.Vest.Mail.Rare");
    EXPECT_EQ(hero->equipped(EquipmentPart::Bracers), "Delve.Bracers.Mail.Rare");
    EXPECT_EQ(hero->equipped(EquipmentPart::Leggings), "Delve.Leggings.Mail.Rare");
    // Bracers and leggings are split into a near and a far layer, so three pieces fill five
    // layers.
    for (Layer l :
         {Layer::Vest, Layer::BracerNear, Layer::BracerFar, Layer::LeggingsNear, Layer::LeggingsFar})
        EXPECT_NE(SpriteOf(Facing::Left, l), nullptr) << rig::LayerName(l);
    EXPECT_TRUE(HasColor(*SpriteOf(Facing::Front, Layer::Vest), rig::TintColor(rig::Tint::Rare)));

    // A vest alone from the armour's key breaks up the suit.
    ASSERT_TRUE(hero->Equip(EquipmentPart::Vest, "Delve.Armor.Plate.Epic"));
    EXPECT_EQ(hero->equipped(EquipmentPart::Vest), "Delve.Vest.Plate.Epic");
    // The Armor slot names a whole suit. With a plate vest over mail leggings there is none, so it
    // reads as empty while the single pieces keep their own keys.
    EXPECT_EQ(hero->equipped(EquipmentPart::Armor), "");
    EXPECT_EQ(hero->equipped(EquipmentPart::Leggings), "Delve.Leggings.Mail.Rare");

    // ".Armor." becomes ".Helmet." for the helmet: there is no mail helmet, so nothing changes.
    ASSERT_TRUE(hero->Equip(EquipmentPart::Helmet, "Delve.Helmet.Cap.Rare"));
    // The replacement gives "Delve.Helmet.Mail.Rare", which cannot be drawn. The cap put on just
    // before has to survive the refusal.
    EXPECT_FALSE(hero->Equip(EquipmentPart::Helmet, "Delve.Armor.Mail.Rare"));
    EXPECT_EQ(hero->equipped(EquipmentPart::Helmet), "Delve.Helmet.Cap.Rare");

    // Succeeds although the Armor slot reads as empty, because the pieces are still worn; it
    // clears the mixed set, vest and leggings alike.
    ASSERT_TRUE(hero->Unequip(EquipmentPart::Armor));
    EXPECT_EQ(SpriteOf(Facing::Front, Layer::Vest), nullptr);
    EXPECT_EQ(SpriteOf(Facing::Front, Layer::LeggingsNear), nullptr);
}

// A refused key returns false, writes exactly one log line that quotes it, and leaves the
// equipment alone.
TEST_F(CharacterTest, UnknownOrMisplacedKeysFailSoftlyWithALogLineAndChangeNothing) {
    ASSERT_TRUE(hero->Equip(EquipmentPart::Shield, "Delve.Shield.Round.Common"));
    struct Case {
        EquipmentPart part;
        const char* key;
    };
    // The cases in turn: an unknown look, a key of another collection, an unknown rarity, a
    // missing "Delve." prefix, an empty key, an unknown armour look, and a fifth segment too many.
    for (const Case& c : {Case{EquipmentPart::Shield, "Delve.Shield.Nope.Rare"},
                          Case{EquipmentPart::Shield, "Delve.Sword.Long.Rare"},
                          Case{EquipmentPart::Shield, "Delve.Shield.Round.Shiny"},
                          Case{EquipmentPart::Shield, "Shield.Round.Rare"}, Case{EquipmentPart::Shield, ""},
                          Case{EquipmentPart::Armor, "Delve.Armor.Tin.Rare"},
                          Case{EquipmentPart::Bow, "Delve.Bow.Short.Rare.Extra"}}) {
        SCOPED_TRACE(c.key);
        // Cleared for each case so that the count of one belongs to this call alone. The ASSERT on
        // the size also guards the access to log[0].
        log.clear();
        EXPECT_FALSE(hero->Equip(c.part, c.key));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(c.key), std::string::npos) << log[0];
    }
    // The round shield from the start is still worn after five refused shield keys, in the stored
    // key and on screen.
    EXPECT_EQ(hero->equipped(EquipmentPart::Shield), "Delve.Shield.Round.Common");
    EXPECT_NE(SpriteOf(Facing::Front, Layer::Shield), nullptr);
    EXPECT_EQ(hero->equipped(EquipmentPart::Armor), "");
}

// The three weapon slots exclude each other. Equipping one empties the slot used before, and the
// weapon type follows the last one equipped.
TEST_F(CharacterTest, AWeaponReplacesTheOtherWeaponAndSetsTheWeaponType) {
    hero->SetDirection(Vector2::down());
    ASSERT_TRUE(hero->Equip(EquipmentPart::MeleeWeapon1H, "Delve.Sword.Long.Rare"));
    EXPECT_EQ(hero->weaponType(), rig::WeaponType::Melee1H);
    EXPECT_NE(SpriteOf(Facing::Front, Layer::Fist), nullptr) << "the hand closes over the grip";
    // An arrow exists only while a bow is worn, so it is null here, appears with the bow, and is
    // null again with the staff.
    EXPECT_EQ(hero->ArrowSprite(), nullptr);

    ASSERT_TRUE(hero->Equip(EquipmentPart::Bow, "Delve.Bow.Recurve.Legendary"));
    EXPECT_EQ(hero->weaponType(), rig::WeaponType::Bow);
    EXPECT_EQ(hero->equipped(EquipmentPart::MeleeWeapon1H), "");
    EXPECT_NE(SpriteOf(Facing::Front, Layer::Weapon)->key.find("Delve.Bow.Recurve.Legendary"),
              std::string::npos);
    const art::Sprite* arrow = hero->ArrowSprite();
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(arrow->pixels.height, arrow->pixels.width) << "arrows fly along their up axis";
    // The same pointer, not just an equal picture: ArrowSprite is the bow's Arrow piece.
    EXPECT_EQ(arrow, hero->BowSprite(rig::gear::BowPiece::Arrow));

    ASSERT_TRUE(hero->Equip(EquipmentPart::MeleeWeapon2H, "Delve.TwoHanded.Staff.Epic"));
    EXPECT_EQ(hero->weaponType(), rig::WeaponType::Melee2H);
    EXPECT_EQ(hero->ArrowSprite(), nullptr);
    ASSERT_TRUE(hero->Unequip(EquipmentPart::MeleeWeapon2H));
    // Taking the weapon off also removes the fist, which is drawn only to close over a grip.
    EXPECT_EQ(SpriteOf(Facing::Front, Layer::Weapon), nullptr);
    EXPECT_EQ(SpriteOf(Facing::Front, Layer::Fist), nullptr);
}

// Expressions are chosen by name; an unknown name is refused with one log line and keeps the face
// that was set.
TEST_F(CharacterTest, FaceExpressionsByName) {
    hero->SetDirection(Vector2::down());
    // Kept as a pointer for the comparisons below. That works because the art hands back the same
    // sprite for the same face, as the return to "Default" confirms.
    const art::Sprite* calm = SpriteOf(Facing::Front, Layer::Face);
    ASSERT_NE(calm, nullptr);
    for (const char* name : {"Angry", "Dead"}) {
        ASSERT_TRUE(hero->SetExpression(name));
        EXPECT_NE(SpriteOf(Facing::Front, Layer::Face), calm) << name;
    }
    EXPECT_EQ(hero->expression(), rig::Expression::Dead);
    log.clear();
    EXPECT_FALSE(hero->SetExpression("Smirk"));
    // "Dead" was the last name in the loop, so it is what the refused "Smirk" must leave in place.
    EXPECT_EQ(hero->expression(), rig::Expression::Dead);
    EXPECT_EQ(log.size(), 1u);
    ASSERT_TRUE(hero->SetExpression("Default"));
    EXPECT_EQ(SpriteOf(Facing::Front, Layer::Face), calm);
    EXPECT_EQ(SpriteOf(Facing::Back, Layer::Face), nullptr) << "no face from behind";
}

TEST_F(CharacterTest, TheGameMayMoveTheHelmetOfAView) {
    // The battle's helmet placement modes move and squash the helmet objects.
    hero->Equip(EquipmentPart::Helmet, "Delve.Helmet.Horned.Rare");
    // The part's object has to survive a change of helmet, since this pointer is used again after
    // the next Equip.
    engine::SceneObject* helmet = hero->PartObject(Facing::Front, Layer::Helmet);
    ASSERT_NE(helmet, nullptr);
    // Changes x and y but keeps z, because the depth decides which layer is drawn in front.
    helmet->transform().localPosition = engine::Vector3(0.0f, 0.45f, helmet->transform().localPosition.z);
    helmet->transform().localScale = engine::Vector3(0.8f, 0.5f, 0.0f);
    hero->Equip(EquipmentPart::Helmet, "Delve.Helmet.Kettle.Epic");
    // Runs a few frames so that a per-frame update that resets the position would be noticed as
    // well.
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(helmet->transform().localPosition.y, 0.45f) << "dressing keeps where the game put it";
}

// Equip and SetDirection may be called on a template before it is live. The prototype only
// remembers the outfit and facing, and the sprites appear on the instance.
TEST_F(CharacterTest, ATemplateDressedInItsBuilderShowsOnceInstantiatedAndItsPrototypeBuildsNothing) {
    engine::Templates::Register("Enemies/TestGoblin", [](engine::SceneObject& root) {
        auto& c = root.AddComponent<rig::Character>();
        c.Equip(EquipmentPart::Helmet, "Delve.Helmet.Hood.Rare");
        c.SetDirection(Vector2::left());
    });
    const engine::SceneObject* prototype = engine::Templates::Load("Enemies/TestGoblin");
    ASSERT_NE(prototype, nullptr);
    // The prototype has no "Rig" child, so loading a template does not build views that nobody
    // sees.
    EXPECT_EQ(prototype->transform().Find("Rig"), nullptr);

    // The builder's calls are not repeated here; the facing and the helmet checked below must come
    // over from the prototype.
    engine::SceneObject* goblin = engine::CreateFrom("Enemies/TestGoblin", {2.0f, 3.0f, 0.0f});
    ASSERT_NE(goblin, nullptr);
    auto* c = goblin->GetComponent<rig::Character>();
    EXPECT_TRUE(c->IsShown(Facing::Left));
    EXPECT_FALSE(c->IsShown(Facing::Front));
    render::SpriteView* helmet = c->PartRenderer(Facing::Left, Layer::Helmet);
    // Tests the whole chain before the next line reads the sprite's key.
    ASSERT_TRUE(helmet && helmet->enabled() && helmet->sprite);
    EXPECT_NE(helmet->sprite->key.find("Delve.Helmet.Hood.Rare"), std::string::npos);
}

// Depth is carried by z, and a smaller z is nearer. The first half checks the layers inside one
// character, the second half checks two characters against each other.
TEST_F(CharacterTest, LayersStackInTheirViewsOrderAndTheLowerOfTwoCharactersIsInFront) {
    hero->Equip(EquipmentPart::Armor, "Delve.Armor.Plate.Rare");
    hero->Equip(EquipmentPart::Helmet, "Delve.Helmet.Kettle.Rare");
    for (int f = 0; f < rig::kFacings; ++f) {
        const auto facing = static_cast<Facing>(f);
        const auto& order = rig::DrawOrder(rig::ViewOf(facing));
        // DrawOrder runs from back to front. Comparing each layer with the one before it is
        // enough, as a chain of smaller values orders the whole list; the start at 1 keeps i - 1
        // valid.
        for (std::size_t i = 1; i < order.size(); ++i) {
            const float behind = hero->PartObject(facing, order[i - 1])->transform().position().z;
            const float front = hero->PartObject(facing, order[i])->transform().position().z;
            EXPECT_LT(front, behind) << rig::FacingName(facing) << ": " << rig::LayerName(order[i])
                                     << " over " << rig::LayerName(order[i - 1]);
        }
    }

    // Two goblins, one a pixel row lower: all of its layers are nearer than all of the other's.
    auto& upper = engine::SceneObject::Create("Upper").AddComponent<rig::Character>();
    auto& lower = engine::SceneObject::Create("Lower").AddComponent<rig::Character>();
    // Both characters get an AnimationManager, and a frame is run before their depths are read.
    upper.object().AddComponent<rig::AnimationManager>();
    lower.object().AddComponent<rig::AnimationManager>();
    upper.transform().localPosition = engine::Vector3(0.0f, 10.0f, 0.0f);
    // One pixel row is 1/32 of a unit, so this one stands at y = 9.96875 against 10, the smallest
    // step that must still decide who is in front.
    lower.transform().localPosition = engine::Vector3(0.2f, 10.0f - 1.0f / 32.0f, 0.0f);
    harness.StepFrames(1);
    // Starting values far outside the scene's depths, so the first layer looked at replaces them.
    float nearestUpper = 1e9f, farthestLower = -1e9f;
    for (int l = 0; l < rig::kLayers; ++l) {
        nearestUpper = std::min(
            nearestUpper, upper.PartObject(Facing::Front, static_cast<Layer>(l))->transform().position().z);
        farthestLower = std::max(
            farthestLower, lower.PartObject(Facing::Front, static_cast<Layer>(l))->transform().position().z);
    }
    // If even the farthest layer of the lower character is nearer than the nearest of the upper
    // one, no pair of their layers can interleave.
    EXPECT_LT(farthestLower, nearestUpper);
}

// One hero wears the outfits one after another, so Dress must also clear what the previous outfit
// had and the next one lacks.
TEST_F(CharacterTest, EveryEnemyKindDressesFullyAtEveryTier) {
    for (int k = 0; k < rig::kEnemyKinds; ++k)
        for (int tier = 0; tier < rig::kEnemyTiers; ++tier) {
            const auto kind = static_cast<rig::EnemyKind>(k);
            SCOPED_TRACE(std::string(rig::EnemyKindName(kind)) + " tier " + std::to_string(tier));
            const rig::Loadout outfit = rig::EnemyLoadout(kind, tier);
            log.clear();
            rig::Dress(*hero, outfit);
            // The message after << is evaluated only on failure, when the log has a line, so
            // front() is never called on an empty vector.
            EXPECT_TRUE(log.empty()) << log.front();
            EXPECT_EQ(hero->body(), outfit.body);
            EXPECT_EQ(hero->weaponType(), outfit.weaponType);
            // An outfit without a helmet has an empty key here, which equals what an empty slot
            // reports. The same holds for armour and shield.
            EXPECT_EQ(hero->equipped(EquipmentPart::Helmet), outfit.helmet);
            EXPECT_EQ(hero->equipped(EquipmentPart::Armor), outfit.armor);
            EXPECT_EQ(hero->equipped(EquipmentPart::Shield), outfit.shield);
            EXPECT_NE(SpriteOf(Facing::Front, Layer::Weapon), nullptr);
        }
}

// The art remembers each part by its numbers; a look is numbered by its name
// alone, so a bow must not borrow a sword's or an armour's look of that name.
TEST_F(CharacterTest, TheArtGivesOneSpritePerPartAndNothingForALookTheCollectionLacks) {
    using rig::Collection;
    using rig::GearPiece;
    using rig::Tint;
    // One request to the art and whether it should yield a sprite.
    struct Case {
        rig::SpriteKey key;
        GearPiece piece;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {{Collection::Sword, "Short", Tint::None}, GearPiece::Weapon, true},
        {{Collection::Bow, "Short", Tint::None}, GearPiece::Weapon, true},  // the same name, another drawing
        {{Collection::Sword, "Short", Tint::Rare}, GearPiece::Weapon, true},
        {{Collection::Armor, "Mail", Tint::None}, GearPiece::Vest, true},
        {{Collection::Armor, "Mail", Tint::None}, GearPiece::Helmet, false},  // a suit draws no helmet
        {{Collection::Bow, "Mail", Tint::None}, GearPiece::Weapon, false},    // no bow of that look
        {{Collection::Sword, "Nonesuch", Tint::None}, GearPiece::Weapon, false},
    };
    rig::CharacterArt& art = rig::CharacterArt::Get();
    // Collects sprites across the keys and both facings: four drawn cases times two facings must
    // give eight different pointers.
    std::vector<const art::Sprite*> seen;
    for (const Case& c : cases)
        for (Facing f : {Facing::Front, Facing::Left}) {
            SCOPED_TRACE(c.key.ToString() + " " + std::string(rig::FacingName(f)));
            const art::Sprite* first = art.Gear(c.key, c.piece, f);
            EXPECT_EQ(first != nullptr, c.drawn);
            // Holds for missing parts too: a look that was refused once is refused again.
            EXPECT_EQ(art.Gear(c.key, c.piece, f), first);  // asked again: the very same sprite
            if (!first) continue;
            // Counted before the sprite is added, so a hit means an earlier part or facing
            // returned the same one.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), first), 0) << "two parts share a sprite";
            seen.push_back(first);
        }
    // Bow pieces come through a call of their own, so the rule about foreign looks is checked
    // there again, with a real bow look beside it to show that the call can succeed.
    EXPECT_EQ(art.Bow({Collection::Bow, "Mail", Tint::None}, rig::gear::BowPiece::Arrow, Facing::Front),
              nullptr);
    EXPECT_NE(art.Bow({Collection::Bow, "Long", Tint::None}, rig::gear::BowPiece::Arrow, Facing::Front),
              nullptr);

    const rig::BodyLook a{rig::BodyKind::Human, 1, 0, 0};
    // Differs from the first look in the skin alone, so the check below shows that the skin is
    // part of what identifies a sprite.
    rig::BodyLook b = a;
    b.skin = 2;
    const art::Sprite* head = art.Body(a, rig::BodyPiece::Head, Facing::Front);
    ASSERT_NE(head, nullptr);
    // The same question gives the same pointer, while a change of skin or of facing gives another.
    EXPECT_EQ(art.Body(a, rig::BodyPiece::Head, Facing::Front), head);
    EXPECT_NE(art.Body(b, rig::BodyPiece::Head, Facing::Front), head);
    EXPECT_NE(art.Body(a, rig::BodyPiece::Head, Facing::Back), head);
    EXPECT_NE(art.Face(a, rig::Expression::Angry, Facing::Front),
              art.Face(a, rig::Expression::Default, Facing::Front));
}

}  // namespace
