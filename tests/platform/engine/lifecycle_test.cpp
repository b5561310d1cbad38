// The order of lifecycle calls, activation and deferred destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/templates.h"
#include "testing/harness.h"

namespace {

using engine::GameObject;

std::vector<std::string> g_log;

/// Writes every call it gets into g_log as "<label>.<Call>".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label) : m_label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { g_log.push_back(m_label + "." + call); }
    std::string m_label;
};

/// Reads its sibling in Awake: the whole template must exist by then.
class NeedsSibling : public engine::Component {
public:
    void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
    bool sawSibling = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    delvetest::Harness harness;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdateLateAfterUpdate) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    harness.StepFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsAndWakeWhenActivated) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    parent.SetActive(false);
    child.AddComponent<Recorder>("c");
    harness.StepFrames(3);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    harness.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));

    g_log.clear();
    parent.SetActive(false);
    harness.StepFrames(1);
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));  // Start and Awake only once
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedAndStartsOnlyWhenEnabled) {
    GameObject& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>("a");
    recorder.SetEnabled(false);
    harness.StepFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    g_log.clear();
    recorder.SetEnabled(true);
    harness.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionHappensAtTheEndOfTheFrameWithChildren) {
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<Recorder>("p");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.AddComponent<Recorder>("c");
    engine::Ref<GameObject> parentRef(parent), childRef(child);
    harness.StepFrames(1);
    g_log.clear();

    /// Destroys its target in Update: the target still gets the rest of the frame.
    struct Destroyer : engine::Component {
        engine::Ref<GameObject> target;
        void Update() override {
            engine::Destroy(target.Get());
            g_log.push_back(target ? "target still there" : "target gone");
        }
    };
    GameObject::Create("Killer").AddComponent<Destroyer>().target = parentRef;
    harness.StepFrames(1);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    auto at = [&](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
    EXPECT_LT(at("target still there"), at("p.LateUpdate"));
    EXPECT_LT(at("p.LateUpdate"), at("p.OnDisable"));
    EXPECT_LT(at("c.OnDisable"), at("p.OnDestroy"));
    EXPECT_LT(at("p.OnDestroy"), static_cast<long>(g_log.size()));
    EXPECT_LT(at("c.OnDestroy"), static_cast<long>(g_log.size()));
}

TEST_F(LifecycleTest, DestroyingManyChildrenLeavesTheSurvivorsInOrder) {
    GameObject& dungeon = GameObject::Create("Dungeonizer");
    std::vector<GameObject*> tiles;
    for (int i = 0; i < 3000; ++i) tiles.push_back(&GameObject::Create("Tile" + std::to_string(i), &dungeon.transform()));
    for (int i = 0; i < 3000; ++i) {
        if (i % 1000 != 0) engine::Destroy(tiles[static_cast<std::size_t>(i)]);
    }
    harness.StepFrames(1);
    ASSERT_EQ(dungeon.transform().childCount(), 3);
    EXPECT_EQ(dungeon.transform().GetChild(0)->gameObject().name, "Tile0");
    EXPECT_EQ(dungeon.transform().GetChild(2)->gameObject().name, "Tile2000");
    EXPECT_EQ(GameObject::AllObjects().size(), 4u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
    engine::Ref<GameObject> object(GameObject::Create("Doomed"));
    engine::Destroy(object.Get(), 0.5f);
    harness.StepSeconds(0.45);
    EXPECT_TRUE(object);
    harness.StepSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, TemplateComponentsWakeAfterTheWholeTreeIsBuilt) {
    engine::Templates::Register("Props/Thing", [](GameObject& root) {
        root.AddComponent<NeedsSibling>();
        root.AddComponent<Recorder>("t");
        GameObject::Create("Part", &root.transform()).AddComponent<Recorder>("part");
    });
    GameObject* made = engine::Instantiate("Props/Thing", {3, 4, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Thing");
    EXPECT_TRUE(made->GetComponent<NeedsSibling>()->sawSibling);
    EXPECT_EQ(made->transform().position(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(made->transform().Find("Part")->position(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"t.Awake", "t.OnEnable", "part.Awake", "part.OnEnable"}));

    // The prototype is readable but never wakes and is never found.
    g_log.clear();
    const GameObject* prototype = engine::Templates::Load("Props/Thing");
    ASSERT_NE(prototype, nullptr);
    EXPECT_NE(prototype->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(GameObject::Find("Thing"), made);
    EXPECT_EQ(engine::Instantiate("Props/Missing"), nullptr);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : engine::Component {
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            gameObject().AddComponent<Recorder>("late");
        }
    };
    GameObject::Create("S").AddComponent<Spawner>();
    harness.StepFrames(1);
    // Awake at once, but no LateUpdate before its Start.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    harness.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                               "late.LateUpdate"}));
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyByNameTagAndPath) {
    GameObject& hero = GameObject::Create("Hero");
    hero.tag = "Player";
    GameObject& bar = GameObject::Create("Bar", &GameObject::Create("UI").transform());
    EXPECT_EQ(GameObject::Find("Hero"), &hero);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &hero);
    EXPECT_EQ(GameObject::Find("UI/Bar"), &bar);
    hero.SetActive(false);
    EXPECT_EQ(GameObject::Find("Hero"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().localPosition = {10, 0, 1};
    parent.transform().localRotation = 90.0f;
    parent.transform().localScale = {2, 2, 1};
    GameObject& child = GameObject::Create("C", &parent.transform());
    child.transform().localPosition = {1, 0, 0};
    engine::Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);
    child.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-5f);
    child.transform().SetParent(nullptr);  // keeps its world place
    EXPECT_NEAR(child.transform().position().y, 0.0f, 1e-5f);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

}  // namespace
