// The scene flow: the first game manager and its save timer, battle start,
// the way back to the hub with or without a pay-out, the end of an arena run,
// respawns and their limits, and the loading screen. What the flow sets in
// other classes is read back from those classes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combat/active_spell_manager.h"
#include "combat/attack_buttons.h"
#include "combat/character4d.h"
#include "dungeon/portal_script.h"
#include "flow/character_controls.h"
#include "flow/tutorial.h"
#include "flow_fixture.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "presentation/ui_script.h"

namespace {

using delvetest::FlowTest;

/// Saves that handed a new record to the preference store.
std::uint64_t Saves() {
    return prefs::Store::File().SaveRequestCount();
}

/// The items the loot component granted, as "<rarity> <type> at level <n>",
/// read from its log line.
class GrantLog {
public:
    // Takes over the log for as long as the object lives. A message is kept if it starts with the
    // head and has a " (" later on; the text between them is stored, so "loot: grants Epic Bow at
    // level 8 (" and whatever follows becomes "Epic Bow at level 8". Searching from the end skips
    // any earlier bracket.
    GrantLog() {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view message) {
            constexpr std::string_view head = "loot: grants ";
            const std::size_t tail = message.rfind(" (");
            if (message.starts_with(head) && tail != std::string_view::npos)
                grants.emplace_back(message.substr(head.size(), tail - head.size()));
        });
    }
    // The sink holds a pointer to this object, so it must be removed before the object goes, or
    // the next log line would write into a dead vector.
    ~GrantLog() { engine::Log::SetSink(nullptr); }
    std::vector<std::string> grants;
};

/// A combatant of its own, as the battle controller would hold one.
Character4D& Goblin() {
    return engine::SceneObject::Create("Goblin").AddComponent<Character4D>();
}

/// The battle controller, with a lose panel that is showing.
CharacterControls& Controls() {
    // Created in whichever scene is active, so call this after the battle scene has loaded.
    auto& controls = engine::SceneObject::Create("CharacterControls").AddComponent<CharacterControls>();
    controls.PanelLose = &engine::SceneObject::Create("PanelLose");
    return controls;
}

TEST_F(FlowTest, OnlyTheFirstGameManagerReadsTheCountersAndRunsTheSaveTimer) {
    // Stored before any scene loads, since the first game manager takes its counters from the
    // store when it starts.
    GameGPS::SetInt("lvlGeneral", 4);
    GameGPS::SetInt("lvlMax", 6);
    GameGPS::SetInt("recordLvlArena", 2);
    GameGPS::SetInt("level_count", 9);
    // A save reaches the store only once the tutorial is over; without this the timer would tick
    // and the count stay at 0.
    Tutorial::isOverTut = true;
    harness.LoadScene("Hub");
    EXPECT_EQ(GameManager::lvlGeneral, 4);
    EXPECT_EQ(GameManager::lvlMax, 6);
    EXPECT_EQ(GameManager::recordLvlArena, 2);
    EXPECT_EQ(GameManager::level_count, 9);
    EXPECT_FALSE(GameManager::isFirstEnter);
    EXPECT_EQ(engine::Program::frameRateLimit, 60);

    // Elapsed time runs 2.9, 3.1, then 9.1 seconds, just short of or just past the ticks due at 3
    // and 9.
    harness.StepSeconds(2.9);
    EXPECT_EQ(Saves(), 0u);
    harness.StepSeconds(0.2);
    EXPECT_EQ(Saves(), 1u) << "first save 3 s after creation";
    harness.StepSeconds(6.0);
    EXPECT_EQ(Saves(), 2u) << "then every 6 s";

    // A value the static does not hold, so a second read by the next scene's manager would show at
    // once as 99.
    GameGPS::SetInt("lvlMax", 99);
    harness.LoadScene("SampleScene");
    EXPECT_EQ(GameManager::lvlMax, 6) << "a later game manager does not read again";
    // Long enough for a fresh timer to tick at 3 and 9 seconds, and for the old one, had it lived
    // on, to tick at 15 and 21.
    harness.StepSeconds(13.0);
    EXPECT_EQ(Saves(), 2u) << "the timer ended with its object and no second one started";
}

TEST_F(FlowTest, StartingABattleCountsItSavesAndResetsTheBattleState) {
    harness.LoadScene("Hub");
    // The last three arguments are gold, upgrade stones and spare parts, in that order.
    Pending({{"Bow", "Epic", 3}}, 12.0f, 2, 1);
    ProbabilityArmor::lvlFinal = 7;
    GameManager::respawnCount = 2;
    Currency::MinusRune(1, 0, false);
    Currency::PlusRune(1, 4, false);  // an unsaved stock change
    // What the last battle left behind.
    AttackButtons::timerCD = {4.0f, 3.0f, 2.0f, 1.0f};
    Character4D::notBattleTimer = 0.0f;
    PortalScript::isInPortal = true;
    ActiveSpellManager::isInAction = true;

    // Called as a static, which works without a manager in hand; the controller is optional too,
    // as the hub has none.
    GameManager::StartBattle(false);  // from the hub: there is no battle controller
    EXPECT_EQ(GameManager::level_count, 1);
    EXPECT_EQ(GameGPS::GetInt("level_count"), 1);
    EXPECT_FALSE(prefs::Store::HasKey("profile")) << "the tutorial is unfinished, so the save writes nothing";
    EXPECT_TRUE(ItemList::itemType.empty());
    EXPECT_EQ(ItemList::goldList, 0.0f);
    EXPECT_EQ(ItemList::runeUpgradeList, 0);
    EXPECT_EQ(ItemList::sparePartsList, 0);
    EXPECT_EQ(ProbabilityArmor::lvlFinal, 0);
    EXPECT_EQ(GameGPS::GetInt("Rune1"), 4) << "the battle start stores every rune stock";
    EXPECT_EQ(GameManager::respawnCount, 0);
    EXPECT_FALSE(GameManager::arena);
    EXPECT_EQ(AttackButtons::timerCD, (std::array<float, 4>{})) << "every skill cooldown zeroed";
    EXPECT_EQ(Character4D::notBattleTimer, 2.0f) << "two seconds of truce";
    EXPECT_FALSE(PortalScript::isInPortal);
    EXPECT_TRUE(ActiveSpellManager::isInAction) << "only an arena stage clears the skills' flags";
    EXPECT_EQ(LoadManager::NameScene, "SampleScene");
    // The battle start only names the target scene; it takes the pass through the loading screen
    // to make that scene active.
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "SampleScene");

    // An arena stage, from the battle with its controller: it keeps what the
    // run has gathered and clears the skills' flags.
    CharacterControls& controls = Controls();
    // Gives the controller something to let go of, so that the null check after the start means
    // something.
    controls.firstGoblin = &Goblin();
    Pending({{"Sword", "Rare", 10}}, 5.0f, 1, 0);
    ActiveSpellManager::isInActionArray[4] = true;
    AttackButtons::timerCD[2] = 5.0f;
    // Unlike the first start above, this one may write, which is why the profile key appears now.
    Tutorial::isOverTut = true;
    GameManager::StartBattle(true);
    EXPECT_TRUE(GameManager::arena);
    EXPECT_FALSE(controls.firstGoblin) << "the controller lets go of the enemy it took out of play";
    EXPECT_EQ(ItemList::itemType.size(), 1u);
    EXPECT_EQ(ItemList::goldList, 5.0f);
    EXPECT_TRUE(prefs::Store::HasKey("profile"));
    EXPECT_EQ(AttackButtons::timerCD[2], 0.0f);
    EXPECT_FALSE(ActiveSpellManager::isInAction);
    EXPECT_FALSE(ActiveSpellManager::isInActionArray[4]);
}

TEST_F(FlowTest, ReturningWithTheLevelWonPaysOutAndUnlocksFromTheHighestLevelOnly) {
    struct Case {
        int lvlGeneral, lvlMax;
        bool complete;
        int lvlMaxAfter;
    };
    // Winning 5 with 5 as the highest unlocks 6. Winning 3 repeats an old level and leaves 5, and
    // so does returning from 5 without the win.
    for (const Case& c : {Case{5, 5, true, 6}, Case{3, 5, true, 5}, Case{5, 5, false, 5}}) {
        GameManager::lvlGeneral = c.lvlGeneral;
        GameManager::lvlMax = c.lvlMax;
        harness.LoadScene("SampleScene");
        Manager().LoadSceneHub(c.complete);
        EXPECT_EQ(GameManager::lvlMax, c.lvlMaxAfter) << c.lvlGeneral << "/" << c.lvlMax;
        EXPECT_EQ(GameGPS::GetInt("lvlMax"), c.lvlMaxAfter);
        EXPECT_EQ(GameGPS::GetInt("lvlGeneral"), c.lvlGeneral);
        PassLoadingScreen();
        EXPECT_EQ(GameManager::GetNameScene(), "Hub");
    }

    GameManager::lvlGeneral = 8;
    GameManager::isActiveRune = {true, false, true};
    // Rolled at levels 3 and 5, both different from the level won, so the grants at level 8 show
    // that the roll level is replaced.
    Pending({{"Bow", "Epic", 3}, {"Helmet", "Common", 5}}, 40.5f, 3, 2);
    harness.LoadScene("SampleScene");
    // Lowered first, so finding it raised proves that this pay-out did it.
    UIScript::isNotifInventory = false;
    // Listening starts after the scene has loaded, so the list holds just what the return to the
    // hub grants.
    GrantLog log;
    Manager().LoadSceneHub(true);
    EXPECT_EQ(log.grants, (std::vector<std::string>{"Epic Bow at level 8", "Common Helmet at level 8"}))
        << "outside the arena every item takes the level just won";
    EXPECT_EQ(ProbabilityArmor::lvlFinal, 8);
    // The final fields are overwritten with each grant, so they end up holding the last item in
    // the list.
    EXPECT_EQ(ProbabilityArmor::typeFinal, "Helmet");
    EXPECT_EQ(ProbabilityArmor::rarityFinal, "Common");
    EXPECT_TRUE(UIScript::isNotifInventory);
    EXPECT_EQ(Currency::gold, 40.5f);
    EXPECT_EQ(Currency::runeUpgrade, 3);
    EXPECT_EQ(Currency::spareParts, 2);
    EXPECT_EQ(GameManager::isActiveRune, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(ItemList::itemType.size(), 2u) << "the lists wait for the next battle start";
}

TEST_F(FlowTest, LeavingANormalBattlePaysNothingAndKeepsThePendingLists) {
    harness.LoadScene("SampleScene");
    Pending({{"Armor", "Rare", 4}}, 30.0f, 1, 1);
    // The highest level is the one being played, so the counter would move to 5 if leaving were
    // taken for a win.
    GameManager::lvlGeneral = GameManager::lvlMax = 4;
    AttackButtons::timerCD = {1.0f, 1.0f, 1.0f, 1.0f};
    GrantLog log;
    Manager().ExitBattle();
    EXPECT_TRUE(log.grants.empty());
    EXPECT_FALSE(UIScript::isNotifInventory);
    EXPECT_EQ(Currency::gold, 0.0f);
    EXPECT_EQ(GameManager::lvlMax, 4);
    EXPECT_EQ(ItemList::itemType.size(), 1u);
    EXPECT_EQ(ItemList::goldList, 30.0f);
    EXPECT_EQ(AttackButtons::timerCD, (std::array<float, 4>{})) << "leaving zeroes the cooldowns";
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "Hub");
    // Pending rewards outlive the trip to the hub; they are dropped when a battle outside the
    // arena starts, not when one is left.
    GameManager::StartBattle(false);
    EXPECT_TRUE(ItemList::itemType.empty()) << "the next battle start clears them";
}

TEST_F(FlowTest, EndingAnArenaRunGrantsEachItemAtItsOwnLevel) {
    harness.LoadScene("SampleScene");
    // The same ExitBattle call as in a normal battle; this flag is what turns leaving into a
    // pay-out.
    GameManager::arena = true;
    GameManager::lvlGeneral = 13;
    GameManager::lvlMax = 5;
    GameManager::isActiveRune = {false, true, false};
    GameGPS::SetFloat("curHealthArena", 80.0f);
    Pending({{"Sword", "Rare", 7}, {"Shield", "Legendary", 10}}, 25.0f, 4, 3);
    GrantLog log;
    Manager().ExitBattle();
    // Level 13 is being played, yet the grants read 7 and 10, the levels stored beside the items.
    EXPECT_EQ(log.grants, (std::vector<std::string>{"Rare Sword at level 7", "Legendary Shield at level 10"}))
        << "in the arena each item keeps the level it was rolled at";
    EXPECT_EQ(ProbabilityArmor::typeFinal, "Shield");
    EXPECT_TRUE(UIScript::isNotifInventory);
    EXPECT_EQ(Currency::gold, 25.0f);
    EXPECT_EQ(Currency::runeUpgrade, 4);
    EXPECT_EQ(Currency::spareParts, 0) << "an arena run pays no spare parts";
    EXPECT_FALSE(GameManager::arena);
    EXPECT_TRUE(ItemList::itemType.empty() && ItemList::itemRarity.empty() && ItemList::itemLvl.empty());
    EXPECT_EQ(ItemList::sparePartsList, 0);
    // The fallback of -1 tells a stored zero apart from a missing key, so the health must have
    // been written, not erased.
    EXPECT_EQ(GameGPS::GetFloat("curHealthArena", -1.0f), 0.0f);
    EXPECT_EQ(GameManager::lvlGeneral, 13);
    EXPECT_EQ(GameManager::lvlMax, 5);
    EXPECT_EQ(GameManager::isActiveRune, (std::array<bool, 3>{})) << "the run spent its rune";
    PassLoadingScreen();
    EXPECT_EQ(GameManager::GetNameScene(), "Hub");

    // An arena run that gathered nothing leaves the notification alone.
    harness.LoadScene("SampleScene");
    // The end of the run above cleared the flag, so it is raised again for a second run whose
    // lists are empty.
    GameManager::arena = true;
    UIScript::isNotifInventory = false;
    Manager().CollectEndExitArena();
    EXPECT_FALSE(UIScript::isNotifInventory);
}

TEST_F(FlowTest, RespawnsStopAtTheBattlesLimitUntilTheNextBattle) {
    harness.LoadScene("SampleScene");
    struct Case {
        bool arena;
        int allowed;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 1}}) {
        SCOPED_TRACE(c.arena ? "arena" : "battle");
        // Also puts respawnCount back to 0, so the arena case does not begin with the three used
        // by the battle before it.
        GameManager::StartBattle(c.arena);
        PassLoadingScreen();
        // Made after the loading screen has passed, so that it belongs to the battle scene in
        // which Respawn runs.
        CharacterControls& controls = Controls();
        Character4D::deathCoord = {4.0f, -2.0f, 0.0f};  // where the hero fell
        Character4D::afterResp = false;
        int panelsHidden = 0, actionsCleared = 0;
        // Two attempts beyond the limit: a battle makes 5 tries of which 3 succeed, the arena 3
        // tries of which 1 succeeds.
        for (int attempt = 0; attempt < c.allowed + 2; ++attempt) {
            // The panel, the action flag and the truce are put back to the state of a fresh death
            // before each try, so any change afterwards comes from that one call.
            controls.PanelLose->SetActive(true);  // the hero died again
            ActiveSpellManager::isInAction = true;
            Character4D::notBattleTimer = 0.0f;
            Manager().Respawn();
            // Adds 1 when the panel was hidden; a refused respawn must leave it showing, so the
            // total equals the number allowed.
            panelsHidden += !controls.PanelLose->isActive();
            actionsCleared += !ActiveSpellManager::isInAction;
            const float truce = attempt < c.allowed ? 2.0f : 0.0f;  // a refused respawn changes nothing
            EXPECT_EQ(Character4D::notBattleTimer, truce) << attempt;
        }
        EXPECT_EQ(GameManager::respawnCount, c.allowed);
        EXPECT_EQ(panelsHidden, c.allowed) << "each respawn hides the lose panel";
        EXPECT_EQ(actionsCleared, c.allowed);
        EXPECT_EQ(Character4D::afterResp, c.arena) << "only an arena hero comes back at full health";
        // One frame passes before the heroes are looked up and counted.
        harness.StepFrames(1);
        auto heroes = engine::SceneObject::FindAllWithTag("Player");
        // The Player template here is a bare tagged object that nothing removes, so one hero
        // remains per granted respawn and the count doubles as a check that refused tries create
        // none.
        ASSERT_EQ(heroes.size(), static_cast<std::size_t>(c.allowed));
        EXPECT_EQ(heroes[0]->transform().position().x, 4.0f);
        EXPECT_EQ(heroes[0]->transform().position().y, -2.0f);
    }
    GameManager::StartBattle(false);
    EXPECT_EQ(GameManager::respawnCount, 0) << "a new battle allows them again";
}

TEST_F(FlowTest, TheLoadingScreenHoldsAtLeastTwoSecondsOfRealTime) {
    harness.LoadScene("Hub");
    // A wait on scaled time would never end at scale 0, so leaving the screen proves that real
    // time is used.
    engine::Time::scale = 0.0f;  // even a paused game leaves it
    LoadManager::LoadThroughLoading("SampleScene");
    // The load is requested above and takes effect within this frame; the clock is read afterwards
    // so that it starts with the screen showing.
    harness.StepFrames(1);
    ASSERT_EQ(GameManager::GetNameScene(), "Loading");
    const double shownAt = harness.now();
    ASSERT_TRUE(harness.StepUntil([] { return GameManager::GetNameScene() == "SampleScene"; }, 400));
    EXPECT_GE(harness.now() - shownAt, 2.0);
    // The upper bound allows about six frames for the switch itself, enough to tell a two-second
    // hold from a longer one.
    EXPECT_LT(harness.now() - shownAt, 2.1);
}

TEST_F(FlowTest, LevelSuffixLengthsAndFinalChestRewards) {
    // The length is the number of digits plus two, so 9 gives 3 and 10 gives 4; the pairs sit on
    // both sides of each added digit.
    for (auto [lvl, length] : {std::pair{1, 3}, {9, 3}, {10, 4}, {99, 4}, {100, 5}, {999, 5}, {1000, 6}}) {
        EXPECT_EQ(GameManager::GetMinLength(lvl), length) << lvl;
    }
    harness.LoadScene("SampleScene");  // its loot component grants the final chest's reward
    GrantLog log;
    GameManager::lvlGeneral = 2;
    GameManager::ArmorFinal();
    GameManager::lvlGeneral = 9;
    GameManager::ArmorFinal();
    // Level 0 has no reward: it adds no grant and leaves lvlFinal at the 9 from the call before.
    GameManager::lvlGeneral = 0;
    GameManager::ArmorFinal();
    EXPECT_EQ(log.grants,
              (std::vector<std::string>{"Rare Helmet at level 2", "Legendary Shield at level 9"}));
    EXPECT_EQ(ProbabilityArmor::lvlFinal, 9);
    GameManager::lvlGeneral = 12;
    // Set to 0 so that the 1 found afterwards can only come from the rolled branch, which raises
    // it before rolling.
    ProbabilityArmor::chance = 0;
    GameManager::ArmorFinal();
    // Above level 11 the reward is rolled, and the roll is guaranteed.
    ASSERT_EQ(log.grants.size(), 3u);
    EXPECT_TRUE(log.grants[2].ends_with(" at level 12")) << log.grants[2];
    EXPECT_EQ(ProbabilityArmor::chance, 1);
    EXPECT_EQ(ProbabilityArmor::lvlFinal, 9) << "a rolled reward is not the fixed reward of the summary";
}

}  // namespace
