// The bot against enemies that stand off and cast: a necromancer raises the
// dead again as fast as they fall, so a level with one is only won by going
// for the necromancer through its risen; and casters standing together are no
// crowd coming at the hero, so running from them only gives them time. Here
// the first level's enemies give way, a few seconds in, to tough casters at
// the farthest enemy's spot that alone count for the level, and the hero
// (kept standing, since what is tested is the way there) must fell them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bot/autoplayer.h"
#include "combat/active_spell_manager.h"
#include "combat/character4d.h"
#include "flow/character_controls.h"
#include "persistence/scene_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/templates.h"
#include "scenes/scene_registry.h"
#include "testing/game_harness.h"

namespace {

constexpr const char* kHeroTemplate = "Characters/Hero";
constexpr int kFramesPerSecond = 60;
constexpr double kLevelLimit = 300.0;  // game seconds the bot gives the level
constexpr double kMeddleAt = 2.0;      // game seconds into the battle the necromancer takes over
constexpr float kToughness = 40.0f;    // a caster's health in the hero's blows
constexpr float kSideBySide = 0.5f;    // world units between casters standing together

struct CasterCase {
    const char* name;
    ClassChar cls;  // what the casters are
    SubClassChar kind;
    int count;             // how many stand together
    float risenToughness;  // a necromancer's risen's health in the hero's blows (1: one blow fells one)
};

class BotAgainstCasters : public ::testing::TestWithParam<CasterCase> {
protected:
    void SetUp() override { harness.RegisterGameScenes(); }

    /// Before each frame of the battle: a few seconds in, the farthest enemies become tough
    /// casters standing together and the others are gone; the hero is kept at full health; the
    /// risen are made as tough as the case asks.
    void Meddle(const CasterCase& c) {
        if (engine::Scenes::CurrentScene().name != SceneNames::SampleScene) return;
        CharacterControls* controls = CharacterControls::instance.Get();
        Character4D* hero = controls ? controls->Character.Get() : nullptr;
        if (!hero || !hero->IsAlive()) return;
        hero->curHealth = hero->StartHealth;
        if (battleSince < 0.0) battleSince = harness.now();
        const ActiveSpellManager* spells = ActiveSpellManager::instance.Get();
        const float blow = std::max(1.0f, spells ? spells->damageSpell[0] : 0.0f);
        for (const auto& ref : controls->AllChars) {
            Character4D* risen = ref.Get();
            if (!risen || !risen->isSpawn || !risen->IsAlive() || toughened(risen)) continue;
            risen->StartHealth = risen->curHealth = c.risenToughness * blow;
            seenRisen.push_back(risen);
        }
        if (!casters.empty() || harness.now() - battleSince < kMeddleAt) return;
        const auto heroAt = hero->transform().position();
        std::vector<Character4D*> enemies;
        for (const auto& ref : controls->Chars) {
            Character4D* enemy = ref.Get();
            if (enemy && enemy->IsAlive() && enemy->object().isActiveInTree()) enemies.push_back(enemy);
        }
        if (static_cast<int>(enemies.size()) < c.count) return;
        std::sort(enemies.begin(), enemies.end(), [heroAt](const Character4D* a, const Character4D* b) {
            return (a->transform().position() - heroAt).magnitude() >
                   (b->transform().position() - heroAt).magnitude();
        });
        casters.assign(enemies.begin(), enemies.begin() + c.count);
        for (std::size_t i = c.count; i < enemies.size(); ++i) engine::Destroy(&enemies[i]->object());
        const auto spot = casters.front()->transform().position();
        for (std::size_t i = 0; i < casters.size(); ++i) {
            Character4D* caster = casters[i];
            caster->transform().SetPosition(spot +
                                            engine::Vector3{kSideBySide * static_cast<float>(i), 0.0f, 0.0f});
            caster->curClass = c.cls;
            caster->curSubClass = c.kind;
            caster->isRange = c.cls != ClassChar::Warrior;
            caster->StartHealth = caster->curHealth = kToughness * blow;
        }
    }

    bool toughened(const Character4D* risen) const {
        return std::find(seenRisen.begin(), seenRisen.end(), risen) != seenRisen.end();
    }

    delvetest::GameHarness harness;
    double battleSince = -1.0;
    std::vector<Character4D*> casters;
    std::vector<const Character4D*> seenRisen;
};

TEST_P(BotAgainstCasters, GoesForThemAndWinsTheLevel) {
    const CasterCase c = GetParam();
    std::vector<std::string> lines;
    bot::AutoplaySettings settings;
    settings.levels = 1;
    settings.levelTimeLimit = kLevelLimit;
    settings.say = [&lines](const std::string& line) { lines.push_back(line); };
    bot::Autoplayer bot(settings);
    engine::Scenes::LoadScene(kFirstScene);
    const int budget = static_cast<int>(kLevelLimit + 300.0) * kFramesPerSecond;
    bool done = false;
    for (int frame = 0; frame < budget && !done; ++frame) {
        Meddle(c);
        bot.Step();
        done = bot.done();
        harness.StepFrames(1);
    }
    if (!engine::Templates::Has(kHeroTemplate)) GTEST_SKIP() << "the game has no hero to play with yet";
    ASSERT_TRUE(done) << "the run did not end";
    ASSERT_FALSE(casters.empty()) << "the battle had too few enemies to make casters of";
    ASSERT_EQ(bot.reports().size(), 1u);
    const std::string told = lines.empty() ? std::string() : lines.front();
    if (c.kind == SubClassChar::Necromant) EXPECT_FALSE(seenRisen.empty()) << "no one was raised: " << told;
    EXPECT_EQ(bot.reports().front().end, bot::LevelEnd::Won) << told;
}

INSTANTIATE_TEST_SUITE_P(Casters, BotAgainstCasters,
                         ::testing::Values(CasterCase{"ANecromancerWhoseRisenFallToOneBlow",
                                                      ClassChar::Warrior, SubClassChar::Necromant, 1, 1.0f},
                                           CasterCase{"ANecromancerWhoseRisenTakeManyBlows",
                                                      ClassChar::Warrior, SubClassChar::Necromant, 1, 15.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
