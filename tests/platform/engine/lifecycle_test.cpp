// The order of lifecycle calls, activation and deferred destruction.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "testing/harness.h"

namespace {

using engine::SceneObject;

// Shared by all recorders and written in call order, so one list shows how calls to different
// objects interleave.
std::vector<std::string> g_log;

/// Writes every call it gets into g_log as "<label>.<Call>".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label) : m_label(std::move(label)) {}
    void OnCreate() override { Note("OnCreate"); }
    void OnActivate() override { Note("OnActivate"); }
    // Logged as "Start", and Tick below as "Update": the expected lists use these labels, not the
    // method names.
    void OnFirstFrame() override { Note("Start"); }
    void Tick() override { Note("Update"); }
    void LateTick() override { Note("LateTick"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { g_log.push_back(m_label + "." + call); }
    std::string m_label;
};

/// Reads its sibling in OnCreate: the whole template must exist by then.
class NeedsSibling : public engine::Component {
public:
    // The result is stored, not asserted, since the test can only look at it once creation has
    // returned.
    void OnCreate() override { sawSibling = GetComponent<Recorder>() != nullptr; }
    bool sawSibling = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The harness member is built before SetUp runs, so the log is emptied after that and each
    // test starts with no entries.
    void SetUp() override { g_log.clear(); }
    delvetest::Harness harness;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdateLateAfterUpdate) {
    SceneObject& object = SceneObject::Create("A");
    object.AddComponent<Recorder>("a");
    // Both calls arrive inside AddComponent, before any frame has run.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnCreate", "a.OnActivate"}));
    // Two frames show that Start comes once, while Update and LateTick repeat.
    harness.StepFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnCreate", "a.OnActivate", "a.Start", "a.Update",
                                               "a.LateTick", "a.Update", "a.LateTick"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsAndWakeWhenActivated) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent.transform());
    // The parent is switched off before the child gets its component, so even OnCreate is held
    // back.
    parent.SetActive(false);
    child.AddComponent<Recorder>("c");
    harness.StepFrames(3);
    EXPECT_TRUE(g_log.empty());
    // The child's own flag stays on; only its state in the tree follows the parent.
    EXPECT_FALSE(child.isActiveInTree());
    EXPECT_TRUE(child.isActive());

    parent.SetActive(true);
    harness.StepFrames(1);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"c.OnCreate", "c.OnActivate", "c.Start", "c.Update", "c.LateTick"}));

    g_log.clear();
    // The frame run while inactive adds nothing to the log, and switching back on calls OnActivate
    // at once, without a second OnCreate.
    parent.SetActive(false);
    harness.StepFrames(1);
    parent.SetActive(true);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"c.OnDeactivate", "c.OnActivate"}));  // Start and OnCreate only once
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedAndStartsOnlyWhenEnabled) {
    SceneObject& object = SceneObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>("a");
    // The component was already activated by AddComponent, so disabling it yields an OnDeactivate.
    // Its Start stays pending, since no frame had run yet.
    recorder.SetEnabled(false);
    harness.StepFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnCreate", "a.OnActivate", "a.OnDeactivate"}));
    g_log.clear();
    recorder.SetEnabled(true);
    harness.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnActivate", "a.Start", "a.Update", "a.LateTick"}));
}

TEST_F(LifecycleTest, DestructionHappensAtTheEndOfTheFrameWithChildren) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.AddComponent<Recorder>("p");
    SceneObject& child = SceneObject::Create("Child", &parent.transform());
    child.AddComponent<Recorder>("c");
    // These references test false once their object is destroyed, so they can be checked after the
    // frame, when a plain pointer would dangle.
    engine::Ref<SceneObject> parentRef(parent), childRef(child);
    harness.StepFrames(1);
    // Drops the calls of creation and the first frame, so the positions compared below come from
    // the destruction frame alone.
    g_log.clear();

    /// Destroys its target in Update: the target still gets the rest of the frame.
    struct Destroyer : engine::Component {
        engine::Ref<SceneObject> target;
        void Tick() override {
            engine::Destroy(target.Get());
            // Tested straight after Destroy: the request only marks the target, which must still
            // be reachable here.
            g_log.push_back(target ? "target still there" : "target gone");
        }
    };
    // The target is assigned after AddComponent has returned, which is early enough because Tick
    // first runs in the next StepFrames.
    SceneObject::Create("Killer").AddComponent<Destroyer>().target = parentRef;
    harness.StepFrames(1);

    EXPECT_FALSE(parentRef);
    // Only the parent was passed to Destroy; the child goes with it.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(SceneObject::Find("Child"), nullptr);
    // Gives the position of the first matching entry, or the log's size if there is none. A
    // missing entry therefore counts as later than everything, and the last two checks compare
    // with the size to prove that both OnDestroy calls really happened.
    auto at = [&](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
    EXPECT_LT(at("target still there"), at("p.LateTick"));
    EXPECT_LT(at("p.LateTick"), at("p.OnDeactivate"));
    // The child is deactivated before its parent gets OnDestroy, so teardown does not finish the
    // parent first.
    EXPECT_LT(at("c.OnDeactivate"), at("p.OnDestroy"));
    EXPECT_LT(at("p.OnDestroy"), static_cast<long>(g_log.size()));
    EXPECT_LT(at("c.OnDestroy"), static_cast<long>(g_log.size()));
}

TEST_F(LifecycleTest, DestroyingManyChildrenLeavesTheSurvivorsInOrder) {
    SceneObject& dungeon = SceneObject::Create("Dungeonizer");
    std::vector<SceneObject*> tiles;
    for (int i = 0; i < 3000; ++i)
        tiles.push_back(&SceneObject::Create("Tile" + std::to_string(i), &dungeon.transform()));
    for (int i = 0; i < 3000; ++i) {
        // Spares indices 0, 1000 and 2000; the other 2997 tiles are destroyed in one frame.
        if (i % 1000 != 0) engine::Destroy(tiles[static_cast<std::size_t>(i)]);
    }
    harness.StepFrames(1);
    // Asserted because the next lines use children 0 and 2 without a null check.
    ASSERT_EQ(dungeon.transform().childCount(), 3);
    EXPECT_EQ(dungeon.transform().GetChild(0)->object().name, "Tile0");
    EXPECT_EQ(dungeon.transform().GetChild(2)->object().name, "Tile2000");
    // The dungeon and its three remaining tiles: destroyed objects must leave the global list as
    // well as the parent's.
    EXPECT_EQ(SceneObject::AllObjects().size(), 4u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
    engine::Ref<SceneObject> object(SceneObject::Create("Doomed"));
    engine::Destroy(object.Get(), 0.5f);
    // 0.45 s is still short of the 0.5 s delay; the next step brings the total to 0.55 s and
    // passes it.
    harness.StepSeconds(0.45);
    EXPECT_TRUE(object);
    harness.StepSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, TemplateComponentsWakeAfterTheWholeTreeIsBuilt) {
    // NeedsSibling is added before the Recorder it looks for. If OnCreate ran inside AddComponent
    // here, as it does for an object created directly, the sibling would not exist yet and
    // sawSibling would stay false.
    engine::Templates::Register("Props/Thing", [](SceneObject& root) {
        root.AddComponent<NeedsSibling>();
        root.AddComponent<Recorder>("t");
        SceneObject::Create("Part", &root.transform()).AddComponent<Recorder>("part");
    });
    SceneObject* made = engine::CreateFrom("Props/Thing", {3, 4, 0});
    ASSERT_NE(made, nullptr);
    // The object is named after the last part of the template path.
    EXPECT_EQ(made->name, "Thing");
    EXPECT_TRUE(made->GetComponent<NeedsSibling>()->sawSibling);
    EXPECT_EQ(made->transform().position(), engine::Vector3(3, 4, 0));
    // The part has no offset of its own, so its world position equals the root's.
    EXPECT_EQ(made->transform().Find("Part")->position(), engine::Vector3(3, 4, 0));
    // The root's components wake before the child's, and each gets OnCreate and OnActivate
    // together. One set of entries also shows that building the prototype logged nothing.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"t.OnCreate", "t.OnActivate", "part.OnCreate", "part.OnActivate"}));

    // The prototype is readable but never wakes and is never found.
    g_log.clear();
    const SceneObject* prototype = engine::Templates::Load("Props/Thing");
    ASSERT_NE(prototype, nullptr);
    EXPECT_NE(prototype->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(SceneObject::Find("Thing"), made);
    // An unknown path gives null, so callers have to check the result.
    EXPECT_EQ(engine::CreateFrom("Props/Missing"), nullptr);
}

/// Components of a small family, for finding by base, by own type and by an interface.
struct Listener {
    // A virtual function makes the type polymorphic, which run-time type queries need. Listener
    // does not derive from Component, so it can only be reached through the object that holds it.
    virtual ~Listener() = default;
};
class Base : public engine::Component {};
// With two bases, the Listener part lies at an offset from the start of the object, so a pointer
// to it needs adjusting.
class Derived : public Base, public Listener {};
class Other : public engine::Component {};
/// The interface further into the object than in Derived.
class Padded : public Base {
    // The array comes before the Listener part of PaddedDerived and pushes it further from the
    // start.
    std::array<double, 5> m_padding{};
};
class PaddedDerived : public Padded, public Listener {};

TEST_F(LifecycleTest, ComponentsAreFoundByTheirBaseTheirOwnTypeAndTheirInterfacesAlike) {
    SceneObject& object = SceneObject::Create("A");
    Other& other = object.AddComponent<Other>();
    Derived& derived = object.AddComponent<Derived>();
    // Asked twice: the second answer comes from what the first one learned.
    for (int pass = 0; pass < 2; ++pass) {
        // Other was added first but is no Base, so the search has to pass over it and return the
        // Derived.
        EXPECT_EQ(object.GetComponent<Base>(), &derived);
        EXPECT_EQ(object.GetComponent<Derived>(), &derived);
        EXPECT_EQ(object.GetComponent<Other>(), &other);
        // The static_cast gives the correctly adjusted address. Reusing the component's address as
        // a Listener would fail here.
        EXPECT_EQ(engine::ComponentAs<Listener>(&derived), static_cast<Listener*>(&derived));
        EXPECT_EQ(engine::ComponentAs<Listener>(&other), nullptr);
        EXPECT_EQ(engine::ComponentAs<Derived>(&other), nullptr);
        // Asking for the common base counts both components, whatever their own type.
        EXPECT_EQ(object.GetComponents<engine::Component>().size(), 2u);
        // A type the object does not hold gives null, on the repeated query too.
        EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    }
}

TEST_F(LifecycleTest, AnInterfaceIsFoundInsideEachComponentWhereverItSits) {
    SceneObject& object = SceneObject::Create("A");
    Derived& first = object.AddComponent<Derived>();
    PaddedDerived& padded = object.AddComponent<PaddedDerived>();
    // A second Derived after the padded one makes the lookup go from one layout to the other and
    // back.
    Derived& second = object.AddComponent<Derived>();
    // Guards the premise of the test: the Listener must sit at different offsets in the two
    // classes. If they were equal, one offset remembered for the interface would pass unnoticed.
    ASSERT_NE(reinterpret_cast<char*>(static_cast<Listener*>(&padded)) - reinterpret_cast<char*>(&padded),
              reinterpret_cast<char*>(static_cast<Listener*>(&first)) - reinterpret_cast<char*>(&first));
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(engine::ComponentAs<Listener>(&first), static_cast<Listener*>(&first));
        EXPECT_EQ(engine::ComponentAs<Listener>(&padded), static_cast<Listener*>(&padded));
        EXPECT_EQ(engine::ComponentAs<Listener>(&second), static_cast<Listener*>(&second));
        EXPECT_EQ(object.GetComponents<Listener>().size(), 3u);
    }
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : engine::Component {
        bool spawned = false;
        void Tick() override {
            // Spawns once; without this the second frame would add another recorder and its
            // entries to the log.
            if (spawned) return;
            spawned = true;
            object().AddComponent<Recorder>("late");
        }
    };
    SceneObject::Create("S").AddComponent<Spawner>();
    harness.StepFrames(1);
    // OnCreate at once, but no LateTick before its Start.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.OnCreate", "late.OnActivate"}));
    // The recorder was created in the middle of the previous frame, so this is the first one it
    // goes through from Start to LateTick.
    harness.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.OnCreate", "late.OnActivate", "late.Start",
                                               "late.Update", "late.LateTick"}));
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyByNameTagAndPath) {
    SceneObject& hero = SceneObject::Create("Hero");
    hero.tag = "Player";
    // The parent is made inside the call, so Bar sits under UI and the path "UI/Bar" leads to it.
    SceneObject& bar = SceneObject::Create("Bar", &SceneObject::Create("UI").transform());
    EXPECT_EQ(SceneObject::Find("Hero"), &hero);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), &hero);
    EXPECT_EQ(SceneObject::Find("UI/Bar"), &bar);
    // Switching the object off hides it from lookups by name and tag without destroying it.
    hero.SetActive(false);
    EXPECT_EQ(SceneObject::Find("Hero"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), nullptr);
    EXPECT_TRUE(SceneObject::FindAllWithTag("Player").empty());
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    SceneObject& parent = SceneObject::Create("P");
    parent.transform().localPosition = {10, 0, 1};
    parent.transform().localRotation = 90.0f;
    parent.transform().localScale = {2, 2, 1};
    SceneObject& child = SceneObject::Create("C", &parent.transform());
    child.transform().localPosition = {1, 0, 0};
    // Scale comes first, then rotation, then the parent's position: (1, 0) doubles to (2, 0),
    // turns by 90 degrees to (0, 2) and moves to (10, 2). The z value is 0 * 1 + 1 = 1.
    engine::Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);
    // Sets a world position, so the local one has to be worked out back through the parent's
    // scale, turn and offset.
    child.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-5f);
    child.transform().SetParent(nullptr);  // keeps its world place
    EXPECT_NEAR(child.transform().position().y, 0.0f, 1e-5f);
    // Detaching has to update the old parent's list as well as the child's own link.
    EXPECT_EQ(parent.transform().childCount(), 0);
}

// The world values each level adds, one parent at a time: the parent's
// TransformPoint of the local position, its turn plus the local one, its
// scale times the local one. The one walk up the chain (and the deep chains
// past what it walks at once) must give exactly these, to the last bit: the
// physics and the renderer compare poses for equality.
engine::Transform::WorldValues ByLevels(const engine::Transform& t) {
    // The recursion ends at a root, whose local values already are its world values.
    if (!t.parent()) return {t.localPosition, t.localRotation, t.localScale};
    engine::Transform::WorldValues above = ByLevels(*t.parent());
    // The local position is scaled before it is turned. With unequal scales the other order would
    // give a different point.
    engine::Vector3 scaled = engine::Vector3::Scale(t.localPosition, above.scale);
    // Rotation is in the plane, so it touches x and y only; z is just scaled and added.
    engine::Vector2 turned = engine::Vector2::Rotate(scaled.xy(), above.rotation);
    return {{above.position.x + turned.x, above.position.y + turned.y, above.position.z + scaled.z},
            above.rotation + t.localRotation,
            engine::Vector3::Scale(above.scale, t.localScale)};
}

TEST_F(LifecycleTest, WorldValuesMatchTheParentsLevelByLevelExactly) {
    // Depth 1 is a root without a parent; the larger depths build ever longer chains, up to 70
    // levels.
    for (int depth : {1, 2, 5, 32, 33, 70}) {
        SCOPED_TRACE(depth);
        engine::Transform* at = nullptr;
        for (int i = 0; i < depth; ++i) {
            // at is null on the first pass and makes a root; later it is the level made just
            // before, so the objects form a single chain.
            SceneObject& level = SceneObject::Create("L" + std::to_string(i), at);
            // The fractions have no exact binary form, so a change in the order of operations can
            // show up in the last bits.
            level.transform().localPosition = {0.37f * static_cast<float>(i % 7) - 1.1f, 0.9f - 0.13f * i,
                                               0.01f * i};
            // Some levels are left unturned and others turn by up to 70 degrees, as at i = 4, so
            // both cases mix in one chain.
            level.transform().localRotation = (i % 3 == 0) ? 0.0f : 17.5f * static_cast<float>(i % 5);
            // Every fourth level, from i = 1, has a negative x scale, so mirroring is carried down
            // the chain too.
            level.transform().localScale = {(i % 4 == 1) ? -1.05f : 1.02f, 0.97f, 1.0f};
            at = &level.transform();
        }
        const engine::Transform::WorldValues expected = ByLevels(*at);
        const engine::Transform::WorldValues world = at->worldValues();
        EXPECT_EQ(world.position, expected.position);
        EXPECT_EQ(world.rotation, expected.rotation);
        EXPECT_EQ(world.scale, expected.scale);
        // The single-value getters must agree with the combined result, or callers of the two
        // would see different poses.
        EXPECT_EQ(at->position(), expected.position);
        EXPECT_EQ(at->rotation(), expected.rotation);
        EXPECT_EQ(at->worldScale(), expected.scale);
        const engine::Vector3 local{0.25f, -0.5f, 0.0f};
        // The member function must give the same point as the static one, which is handed the
        // world values worked out level by level.
        EXPECT_EQ(at->TransformPoint(local), engine::Transform::TransformPoint(expected, local));
    }
}

}  // namespace
