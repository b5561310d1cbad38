// Every template the game registers, as the scenes register them, builds on
// its own, wakes on the next frame and goes again without an error line.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "dungeon/dungeon_class_state.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/engine/transform.h"
#include "scenes/combat_templates.h"
#include "scenes/scene_registry.h"
#include "testing/harness.h"

namespace {

/// Components of the awake part of a tree that have not woken (an inactive
/// branch waits for its activation, so it is not asked).
void CollectSleepers(const engine::SceneObject& object, std::vector<std::string>& out) {
    if (!object.isActiveInTree()) return;
    for (const auto& component : object.components()) {
        if (!component->created()) out.push_back(object.name + ": " + typeid(*component).name());
    }
    for (const engine::SceneObject* child : object.transform().children()) CollectSleepers(*child, out);
}

TEST(GameTemplates, EveryRegisteredTemplateBuildsWakesAndGoesWithoutAnError) {
    delvetest::Harness harness;
    ResetDungeonClassState();
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Error) errors.emplace_back(line);
    });
    RegisterGameTemplates();
    const std::vector<std::string> paths = engine::Templates::Paths();
    ASSERT_GT(paths.size(), 200u) << "the dungeon's tiles, props and enemies and the floating text";
    // Spell objects look for the hero when they start, and end at once without one.
    // It stands away from where the templates are made, so an enemy's arrow or
    // bolt made there does not strike it and end.
    ASSERT_TRUE(engine::CreateFrom(kHeroTemplate, {100.0f, 100.0f, 0.0f}));
    harness.StepFrames(1);

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        errors.clear();
        engine::Ref<engine::SceneObject> made = engine::CreateFrom(path);
        ASSERT_TRUE(made);
        harness.StepFrames(1);
        ASSERT_TRUE(made) << "gone after its first frame";
        std::vector<std::string> sleepers;
        CollectSleepers(*made, sleepers);
        EXPECT_TRUE(sleepers.empty()) << ::testing::PrintToString(sleepers);
        engine::Destroy(made.Get());
        harness.StepFrames(1);
        EXPECT_FALSE(made);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    }
    engine::Log::SetSink({});
}

}  // namespace
