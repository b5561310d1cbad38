// Trigger reports: how a pair begins, stays and ends, who hears it, in what order,
// and what handlers may do meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <tuple>

#include "physics_test_kit.h"
#include "platform/engine/layers.h"
#include "platform/physics/physics_query.h"
#include "platform/physics/physics_world.h"

namespace physicstest {
namespace {

class TriggerTest : public ::testing::Test {
protected:
    // One fixed step per frame keeps the reports easy to read.
    void SetUp() override {
        engine::Engine::Init(engine::EngineConfig{.scriptedFrameSeconds = 0.02});
        g_reports.clear();
    }
    void TearDown() override { engine::Engine::Shutdown(); }
    static void Step(int frames = 1) { engine::Engine::RunFrames(frames); }
    static void MoveTo(SceneObject& object, Vector2 at) {
        object.transform().localPosition = {at.x, at.y, 0};
    }
};

// Every listener heard an enter before each exit, and as many exits as enters.
void ExpectBalanced(const Reports& reports) {
    std::map<std::string, int> open;
    for (const std::string& line : reports) {
        std::size_t first = line.find(' '), second = line.find(' ', first + 1);
        std::string what = line.substr(first + 1, second - first - 1);
        std::string who = line.substr(0, first) + "/" + line.substr(second + 1);
        if (what == "enter") {
            EXPECT_EQ(open[who]++, 0) << "second enter: " << line;
        } else if (what == "stay") {
            EXPECT_EQ(open[who], 1) << "stay outside: " << line;
        } else {
            EXPECT_EQ(open[who]--, 1) << "exit without enter: " << line;
        }
    }
    for (auto& [who, count] : open) EXPECT_EQ(count, 0) << who << " never heard its exit";
}

TEST_F(TriggerTest, WalkingInStayingAndWalkingOut) {
    StaticBox("Zone", {0, 0}, {2, 2}, true);
    SceneObject& walker = BodyBox("Walker", {-3, 0}, {1, 1}, false);
    Step();
    EXPECT_EQ(TakeReports(), Reports{});
    MoveTo(walker, {-1.2f, 0});
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Zone enter Walker", "Walker enter Zone"}));
    MoveTo(walker, {0, 0.3f});
    Step(2);
    EXPECT_EQ(TakeReports(),
              (Reports{"Zone stay Walker", "Walker stay Zone", "Zone stay Walker", "Walker stay Zone"}));
    MoveTo(walker, {1.5f, 0});  // edges touching: apart
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Zone exit Walker", "Walker exit Zone"}));
    Step(3);
    EXPECT_EQ(TakeReports(), Reports{});
}

TEST_F(TriggerTest, OverlappingFromCreationEntersOnTheFirstStep) {
    BodyBox("Walker", {0.5f, 0}, {1, 1}, false);
    StaticBox("Zone", {0, 0}, {2, 2}, true);
    EXPECT_EQ(TakeReports(), Reports{});  // nothing before a step
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Walker enter Zone", "Zone enter Walker"}));
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Walker stay Zone", "Zone stay Walker"}));
}

enum class Action { DisableCollider, Deactivate, DestroyObject, DestroyCollider, DisableBody };

struct Ending {
    std::string name;
    std::string side;  // the object acted on
    Action action;
    Reports exits;  // what is heard when the pair ends
    friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
};

class TriggerEndingTest : public TriggerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndingTest, EndsWithExitsToTheSidesStillThereAndComesBack) {
    const Ending& ending = GetParam();
    SceneObject& zone = StaticBox("Zone", {0, 0}, {2, 2}, true);
    SceneObject& walker = BodyBox("Walker", {0.5f, 0}, {1, 1}, false);
    Step(2);
    TakeReports();
    SceneObject& acted = ending.side == "Zone" ? zone : walker;
    auto* collider = acted.GetComponent<engine::Collider>();
    auto* body = acted.GetComponent<engine::Body>();
    switch (ending.action) {
        case Action::DisableCollider:
            collider->SetEnabled(false);
            // Reported at once, from the collider's OnDeactivate.
            EXPECT_EQ(TakeReports(), ending.exits);
            break;
        case Action::Deactivate:
            acted.SetActive(false);
            EXPECT_EQ(TakeReports(), ending.exits);
            break;
        case Action::DestroyObject:
        case Action::DestroyCollider: {
            if (ending.action == Action::DestroyObject) {
                engine::Destroy(&acted);
            } else {
                engine::Destroy(collider);
            }
            // The pair lasts through the frame's step; the destruction at its end ends it.
            Step();
            Reports expected{"Zone stay Walker", "Walker stay Zone"};
            expected.insert(expected.end(), ending.exits.begin(), ending.exits.end());
            EXPECT_EQ(TakeReports(), expected);
            Step(2);
            EXPECT_EQ(TakeReports(), Reports{});
            return;
        }
        case Action::DisableBody:
            body->SetEnabled(false);
            EXPECT_EQ(TakeReports(), Reports{});
            Step();  // no longer simulated: the pair parts at the next step
            EXPECT_EQ(TakeReports(), ending.exits);
            break;
    }
    Step(2);
    EXPECT_EQ(TakeReports(), Reports{});
    switch (ending.action) {
        case Action::DisableCollider:
            collider->SetEnabled(true);
            break;
        case Action::Deactivate:
            acted.SetActive(true);
            break;
        case Action::DisableBody:
            body->SetEnabled(true);
            break;
        default:
            break;
    }
    EXPECT_EQ(TakeReports(), Reports{});  // an enter waits for the step
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Zone enter Walker", "Walker enter Zone"}));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TriggerEndingTest,
    ::testing::Values(
        Ending{
            "DisableTriggerSide", "Zone", Action::DisableCollider, {"Zone exit Walker", "Walker exit Zone"}},
        Ending{"DisableBodySideCollider",
               "Walker",
               Action::DisableCollider,
               {"Zone exit Walker", "Walker exit Zone"}},
        Ending{"DeactivateTriggerSide", "Zone", Action::Deactivate, {"Walker exit Zone"}},
        Ending{"DeactivateBodySide", "Walker", Action::Deactivate, {"Zone exit Walker"}},
        Ending{"DestroyTriggerSide", "Zone", Action::DestroyObject, {"Walker exit Zone"}},
        Ending{"DestroyBodySide", "Walker", Action::DestroyObject, {"Zone exit Walker"}},
        Ending{"DestroyBodySideCollider", "Walker", Action::DestroyCollider, {"Zone exit Walker"}},
        Ending{"DisableTheBody", "Walker", Action::DisableBody, {"Zone exit Walker", "Walker exit Zone"}}),
    [](const ::testing::TestParamInfo<Ending>& info) { return info.param.name; });

/// Destroys whatever enters it, as a pit would.
class Pit : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { engine::Destroy(&other.object()); }
};

/// Switches the other side's collider off the moment it enters.
class Repeller : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { other.SetEnabled(false); }
};

/// Deactivates its own object when something enters, as a picked-up coin does.
class Pickup : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { object().SetActive(false); }
};

TEST_F(TriggerTest, BothSidesDestroyedTogetherHearNothing) {
    // A scene switch takes both sides in one pass: neither hears the other leave.
    SceneObject& zone = StaticBox("Zone", {0, 0}, {2, 2}, true);
    SceneObject& walker = BodyBox("Walker", {0.5f, 0}, {1, 1}, false);
    Step();
    TakeReports();
    engine::Destroy(&walker);
    engine::Destroy(&zone);
    Step();  // the step still sees both; they go at the end of the frame
    EXPECT_EQ(TakeReports(), (Reports{"Zone stay Walker", "Walker stay Zone"}));
    Step();
    EXPECT_EQ(TakeReports(), Reports{});
}

TEST_F(TriggerTest, CollidersOfDifferentLayersNeverMeet) {
    // A knob of the on-screen joystick lives in canvas units on the UI layer.
    SceneObject& knob = BodyBox("Knob", {0, 0}, {1, 1}, true);
    knob.layer = engine::Layers::UI;
    SceneObject& wall = StaticBox("Wall", {0.4f, 0}, {1, 1}, false);
    StaticBox("Zone", {0, 0}, {2, 2}, true);
    Step(2);
    EXPECT_EQ(TakeReports(), Reports{});
    EXPECT_EQ(knob.transform().position().x, 0.0f);  // not pushed by the wall either
    EXPECT_EQ(
        engine::PhysicsQuery::OverlapPoint({0, 0}, engine::Layers::Bit(engine::Layers::UI))->object().name,
        "Knob");
    EXPECT_NE(engine::PhysicsQuery::OverlapPoint({0, 0})->object().name,
              "Knob");  // the default mask skips UI
    (void)wall;
}

TEST_F(TriggerTest, HandlerDestroyingTheOtherSide) {
    SceneObject& pit = StaticBox("Pit", {0, 0}, {2, 2}, true);
    pit.AddComponent<Pit>();
    SceneObject& walker = BodyBox("Walker", {0.5f, 0}, {1, 1}, false);
    engine::Ref<SceneObject> walkerRef(walker);
    Step();
    // The walker heard its enter, then went at the frame's end; the pit heard it go.
    EXPECT_EQ(TakeReports(), (Reports{"Pit enter Walker", "Walker enter Pit", "Pit exit Walker"}));
    EXPECT_FALSE(walkerRef);
    Step(2);
    EXPECT_EQ(TakeReports(), Reports{});
}

TEST_F(TriggerTest, HandlerEndingThePairMidReportNeverLeavesAnExitWithoutEnter) {
    // Which side hears first follows the ids; whichever it is, the reports stay balanced.
    for (bool walkerFirst : {false, true}) {
        SCOPED_TRACE(walkerFirst ? "walker older" : "repeller older");
        engine::Engine::Init(engine::EngineConfig{.scriptedFrameSeconds = 0.02});
        g_reports.clear();
        SceneObject* walker = walkerFirst ? &BodyBox("Walker", {0.5f, 0}, {1, 1}, false) : nullptr;
        StaticBox("Repeller", {0, 0}, {2, 2}, true).AddComponent<Repeller>();
        if (!walker) walker = &BodyBox("Walker", {0.5f, 0}, {1, 1}, false);
        Step();
        Reports reports = TakeReports();
        ExpectBalanced(reports);
        if (walkerFirst) {
            EXPECT_EQ(reports, (Reports{"Walker enter Repeller", "Repeller enter Walker",
                                        "Walker exit Repeller", "Repeller exit Walker"}));
        } else {
            EXPECT_EQ(reports, (Reports{"Repeller enter Walker", "Repeller exit Walker"}));
        }
        EXPECT_FALSE(walker->GetComponent<engine::Collider>()->enabled());
    }
}

TEST_F(TriggerTest, PickupDeactivatingItselfWithManyVisitors) {
    SceneObject& coin = StaticBox("Coin", {0, 0}, {1, 1}, true);
    coin.AddComponent<Pickup>();
    BodyBox("A", {0.7f, 0}, {1, 1}, false);
    BodyBox("B", {-0.7f, 0}, {1, 1}, true);
    Step(3);
    // The coin heard A and went; A never heard it, and B never met it.
    EXPECT_EQ(TakeReports(), Reports{"Coin enter A"});
    EXPECT_FALSE(coin.isActive());
    EXPECT_EQ(engine::PhysicsWorld::Get().pairCount(), 0u);
}

struct PairKind {
    std::string name;
    bool firstHasBody, firstTrigger, secondHasBody, secondTrigger;
    bool reported;
    friend void PrintTo(const PairKind& k, std::ostream* os) { *os << k.name; }
};

class TriggerPairKindTest : public TriggerTest, public ::testing::WithParamInterface<PairKind> {};

TEST_P(TriggerPairKindTest, ReportsNeedATriggerAndABody) {
    const PairKind& kind = GetParam();
    auto make = [](const char* name, bool body, bool trigger, Vector2 at) -> SceneObject& {
        return body ? BodyBox(name, at, {1, 1}, trigger) : StaticBox(name, at, {1, 1}, trigger);
    };
    make("First", kind.firstHasBody, kind.firstTrigger, {0, 0});
    make("Second", kind.secondHasBody, kind.secondTrigger, {0.5f, 0.5f});
    Step();
    Reports expected;
    if (kind.reported) expected = {"First enter Second", "Second enter First"};
    EXPECT_EQ(TakeReports(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairKindTest,
    ::testing::Values(PairKind{"StaticTriggerAndBodySolid", false, true, true, false, true},
                      PairKind{"BodyTriggerAndStaticSolid", true, true, false, false, true},
                      PairKind{"BodyTriggerAndStaticTrigger", true, true, false, true, true},
                      PairKind{"TwoBodiesOneTrigger", true, false, true, true, true},
                      PairKind{"TwoBodyTriggers", true, true, true, true, true},
                      PairKind{"TwoSolidBodies", true, false, true, false, false},
                      PairKind{"StaticTriggerAndStaticSolid", false, true, false, false, false},
                      PairKind{"TwoStaticTriggers", false, true, false, true, false},
                      PairKind{"BodySolidAndStaticSolid", true, false, false, false, false}),
    [](const ::testing::TestParamInfo<PairKind>& info) { return info.param.name; });

TEST_F(TriggerTest, ColliderOnAChildReportsToItsObjectAndToTheBodyAbove) {
    SceneObject& hero = Place("Hero", {0, 0});
    hero.AddComponent<engine::Body>();
    hero.AddComponent<engine::CircleCollider>(0.3f);
    hero.AddComponent<Listener>();
    SceneObject& front = SceneObject::Create("Front", &hero.transform());
    front.transform().localPosition = {0, -0.6f, 0};
    front.AddComponent<engine::BoxCollider>(Vector2{0.8f, 0.4f}).isTrigger = true;
    front.AddComponent<Listener>();
    StaticBox("Wall", {0, -1.2f}, {4, 1}, false);
    Step();
    // Only the facing trigger touches the wall (the hero's own circle is clear of it).
    EXPECT_EQ(TakeReports(), (Reports{"Front enter Wall", "Hero enter Wall", "Wall enter Front"}));
    // The hero's two colliders overlap each other, but one body never reports itself.
    front.transform().localPosition = {0, 0, 0};
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Front exit Wall", "Hero exit Wall", "Wall exit Front"}));
}

/// Switched off in the scene; a trigger switches it back on.
class Sleeper : public engine::Component {
public:
    bool woken = false;
    void OnTriggerEnter(engine::Collider&) override {
        woken = true;
        SetEnabled(true);
    }
};

TEST_F(TriggerTest, DisabledComponentsHearReportsAndCanBeSwitchedOn) {
    SceneObject& zone = StaticBox("Zone", {0, 0}, {2, 2}, true);
    auto& sleeper = zone.AddComponent<Sleeper>();
    sleeper.SetEnabled(false);
    zone.GetComponent<Listener>()->SetEnabled(false);
    BodyBox("Walker", {0, 0}, {1, 1}, false);
    Step();
    EXPECT_TRUE(sleeper.woken);
    EXPECT_TRUE(sleeper.enabled());
    EXPECT_EQ(TakeReports(), (Reports{"Zone enter Walker", "Walker enter Zone"}));
}

/// Drops a new trigger under whatever enters it, from inside the report.
class Spawner : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        Vector2 at = other.transform().position().xy();
        StaticBox("Spawned" + std::to_string(++made), at, {1, 1}, true);
    }
    int made = 0;
};

TEST_F(TriggerTest, ColliderMadeInsideAReportJoinsAtTheNextStep) {
    StaticBox("Zone", {0, 0}, {2, 2}, true).AddComponent<Spawner>();
    BodyBox("Walker", {0, 0}, {1, 1}, false);
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Zone enter Walker", "Walker enter Zone"}));
    Step();
    EXPECT_EQ(TakeReports(), (Reports{"Zone stay Walker", "Walker stay Zone", "Walker enter Spawned1",
                                      "Spawned1 enter Walker"}));
}

TEST_F(TriggerTest, ReportsFollowTheInstanceIdsWhateverTheOrderOfEnabling) {
    // Interleaved creation, then switching some off and on again, scrambles
    // every internal list; the reports must not care.
    std::vector<SceneObject*> all;
    all.push_back(&BodyBox("W1", {0.1f, 0}, {1, 1}, false));
    all.push_back(&StaticBox("Z1", {0, 0}, {3, 3}, true));
    all.push_back(&BodyBox("W2", {-0.1f, 0.2f}, {1, 1}, true));
    all.push_back(&StaticBox("Z2", {0.3f, 0}, {3, 3}, true));
    all.push_back(&BodyBox("W3", {0, -0.1f}, {1, 1}, false));
    for (int i : {1, 0, 3}) {
        all[i]->GetComponent<engine::Collider>()->SetEnabled(false);
        all[i]->GetComponent<engine::Collider>()->SetEnabled(true);
    }
    Step();
    // Expected: every reporting pair, ordered by (older collider id, younger), older side first.
    std::vector<std::tuple<std::uint64_t, std::uint64_t, std::string, std::string>> pairs;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            auto* a = all[i]->GetComponent<engine::Collider>();
            auto* b = all[j]->GetComponent<engine::Collider>();
            bool bodyA = a->body(), bodyB = b->body();
            if (!(a->isTrigger || b->isTrigger) || !(bodyA || bodyB)) continue;
            if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
            pairs.emplace_back(a->GetInstanceID(), b->GetInstanceID(), a->object().name, b->object().name);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    Reports expected;
    for (auto& [ida, idb, a, b] : pairs) {
        expected.push_back(a + " enter " + b);
        expected.push_back(b + " enter " + a);
    }
    EXPECT_EQ(TakeReports(), expected);
    EXPECT_EQ(expected.size(), 2u * 8u);
}

}  // namespace
}  // namespace physicstest
