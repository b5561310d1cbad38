#include "economy/quests.h"

#include <array>
#include <cmath>
#include <string>

#include "flow/game_manager.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/value_text.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/sound_ids.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"

namespace {

/// The key each event counter is stored under; nullptr for the two the
/// panel derives (levels and the arena record).
const keys::IntKey* CounterKey(int m) {
    switch (m) {
        case Quests::kKills:
            return &keys::DeathCountMobs;
        case Quests::kCrafts:
            return &keys::CraftItemsCount;
        case Quests::kUpgrades:
            return &keys::UpgradeItemsCount;
        case Quests::kDisassemblies:
            return &keys::DessItemsCount;
        case Quests::kAds:
            return &keys::AdsViewCount;
        default:
            return nullptr;
    }
}

}  // namespace

void Quests::Count(int m) {
    const keys::IntKey* key = CounterKey(m);
    if (!key) {
        engine::Log::Error("quests: counter {} is not counted by events", m);
        return;
    }
    int& counter = curProgress[static_cast<std::size_t>(m)];
    counter += 1;
    GameGPS::Set(*key, counter);
}

namespace {

/// The words around each goal in its description, by quest.
struct Wording {
    const char* before;
    const char* after;
};
constexpr std::array<Wording, Quests::kQuests> kWording{{
    {"Complete ", " Levels"},
    {"Kill ", " Enemies"},
    {"Reach Arena Level ", ""},
    {"Craft ", " Items"},
    {"Upgrade ", " Items"},
    {"Disassemble ", " Items"},
    {"View ", " Ads"},
}};

constexpr float kLevelsStep = 10.0f;  // the levels goal grows by this much per claim
constexpr float kKillsFactor = 4.0f;
constexpr float kArenaStep = 4.0f;
constexpr float kDoubling = 2.0f;  // crafts, upgrades and disassemblies
constexpr float kAdsStep = 7.0f;
constexpr int kClaimRune = 0;  // disassembly pays a "Rare Rune"

bool IsQuest(int m) {
    return m >= 0 && m < Quests::kQuests;
}

std::size_t At(int m) {
    return static_cast<std::size_t>(m);
}

/// The goal after quest `m`'s goal `goal` was claimed.
float NextGoal(int m, float goal) {
    switch (m) {
        case Quests::kLevels:
            return goal + kLevelsStep;
        case Quests::kKills:
            return goal * kKillsFactor;
        case Quests::kArena:
            return goal + kArenaStep;
        case Quests::kAds:
            return goal + kAdsStep;
        default:
            return goal * kDoubling;
    }
}

/// Pays quest `m`'s reward; the integer balances get the amount cut to a whole number.
void Grant(int m) {
    const float amount = Quests::reward[At(m)];
    const int whole = static_cast<int>(amount);
    switch (m) {
        case Quests::kLevels:
        case Quests::kAds:
            Currency::PlusGems(whole);
            break;
        case Quests::kKills:
        case Quests::kUpgrades:
            Currency::PlusGold(amount);
            break;
        case Quests::kArena:
            Currency::PlusRuneUpgrade(whole);
            break;
        case Quests::kCrafts:
            Currency::PlusEssence(whole);
            Currency::PlusSpare(whole);
            break;
        case Quests::kDisassemblies:
            Currency::PlusRune(kClaimRune, whole, true);
            break;
        default:
            break;
    }
}

/// A goal read from the store is trusted only if it could have been reached
/// by claims: goals start at the first goal and only grow. A garbled record
/// reads as 0, and a goal of 0 would pay out on every tap, forever.
bool IsReachableGoal(int m, float goal) {
    return std::isfinite(goal) && goal >= keys::kFirstQuestGoals[At(m)];
}

void ShowProgress(ui::Slider* slider, int m) {
    if (!slider) return;
    slider->maxValue = Quests::statQuest[At(m)];
    slider->SetValueWithoutNotify(static_cast<float>(Quests::curProgress[At(m)]));
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string Quests::FloatText(float value) {
    return value_text::FormatFloat(value);
}

void Quests::OnCreate() {
    instance = this;
    Show(Panel.Get(), false);
    for (int i = 0; i < kQuests; ++i) {
        const std::size_t at = At(i);
        GameGPS::Restore(keys::lvlQuest[i], lvlQuest[at]);
        float goal = statQuest[at];
        GameGPS::Restore(keys::statQuest[i], goal);
        if (IsReachableGoal(i, goal)) {
            statQuest[at] = goal;
        } else {
            engine::Log::Warning("quests: stored goal {} of quest {} cannot be right; keeping {}", goal, i,
                                 statQuest[at]);
        }
    }
    if (isFirstEnter) {
        ReadCounters();
        isFirstEnter = false;
    }
    SetReward();
    for (int i = 0; i < kQuests; ++i) ShowProgress(slider[At(i)].Get(), i);
    if (AnyClaimable()) UIScript::isNotifQuest = true;
}

void Quests::ReadCounters() {
    for (int m = 0; m < kQuests; ++m) {
        if (const keys::IntKey* key = CounterKey(m)) GameGPS::Restore(*key, curProgress[At(m)]);
    }
}

void Quests::SetReward() {
    curProgress[At(kLevels)] = GameManager::lvlMax - 1;
    curProgress[At(kArena)] = GameManager::recordLvlArena;
}

void Quests::RefreshNotif() {
    SetReward();
    if (AnyClaimable()) UIScript::isNotifQuest = true;
}

void Quests::SetDescr() {
    for (int i = 0; i < kQuests; ++i) {
        const Wording& words = kWording[At(i)];
        descrQuest[At(i)] = words.before + FloatText(statQuest[At(i)]) + words.after;
    }
}

bool Quests::IsClaimable(int m) {
    if (!IsQuest(m)) return false;
    return statQuest[At(m)] <= static_cast<float>(curProgress[At(m)]);
}

bool Quests::AnyClaimable() {
    for (int i = 0; i < kQuests; ++i) {
        if (IsClaimable(i)) return true;
    }
    return false;
}

void Quests::OpenPanel(bool _PlaySound) {
    UIScript::isNotifQuest = false;
    SetDescr();
    SetReward();
    for (int i = 0; i < kQuests; ++i) {
        const std::size_t at = At(i);
        const bool claimable = IsClaimable(i);
        if (ui::Button* button = btn[at].Get()) button->interactable = claimable;
        if (ui::Image* image = btnImage[at].Get()) {
            image->color = claimable ? colorButtonActive : colorButtonInactive;
        }
        if (ui::Text* caption = btnText[at].Get())
            caption->color = claimable ? colorTextActive : colorTextInactive;
        if (ui::Text* info = textInfo[at].Get()) info->text = descrQuest[at];
        if (ui::Text* amount = textReward[at].Get()) amount->text = FloatText(reward[at]);
        ShowProgress(slider[at].Get(), i);
        if (ui::Text* progress = textProgress[at].Get()) {
            progress->text = std::to_string(curProgress[at]) + "/" + FloatText(statQuest[at]);
        }
        Show(Notif[at].Get(), claimable);
    }
    Show(Panel.Get(), true);
    if (_PlaySound) {
        SoundManager::_PlaySound(Sound::selectMenu);
        _PlaySoundOnClose = true;
    }
}

void Quests::Claim(int m) {
    if (!IsQuest(m)) {
        engine::Log::Warning("quests: there is no quest {}", m);
        return;
    }
    // The button is only live while the goal is reached; a claim from
    // elsewhere (a stale tap, the bot) must not pay a goal not yet reached.
    SetReward();
    if (!IsClaimable(m)) {
        engine::Log::Warning("quests: quest {} is not reached yet ({}/{})", m, curProgress[At(m)],
                             statQuest[At(m)]);
        return;
    }
    const std::size_t at = At(m);
    statQuest[at] = NextGoal(m, statQuest[at]);
    lvlQuest[at] += 1;
    // Stored before the reward, whose own save then carries the new goal:
    // the game killed between two saves cannot leave a paid goal unclaimed.
    GameGPS::Set(keys::lvlQuest[m], lvlQuest[at]);
    GameGPS::Set(keys::statQuest[m], statQuest[at]);
    Grant(m);
    SoundManager::_PlaySound(Sound::coinDrop);
    GameGPS::Save();
    ShowProgress(slider[at].Get(), m);
    OpenPanel(false);
}

void Quests::ClosePanel() {
    Show(Panel.Get(), false);
    if (_PlaySoundOnClose) {
        _PlaySoundOnClose = false;
        SoundManager::_PlaySound(Sound::openInv);
    }
}

bool Quests::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}
