#pragma once
/// `Quests`: the seven endless quests and their hub panel. Each compares a
/// counter that only grows with a goal; at the goal the player claims a
/// fixed reward and the goal grows (by a step, or doubling, or fourfold)
/// while the counter runs on.
///
/// Counters: 0 levels completed (`lvlMax` - 1), 1 enemies killed, 2 the arena
/// record, 3 items crafted, 4 gear upgrades, 5 items disassembled, 6 ads
/// watched. The game raises 1, 3, 4, 5 and 6 where they happen and stores
/// them; the panel reads them from the store once per process.

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

class Quests : public engine::Component {
public:
    static constexpr int kQuests = 7;
    static constexpr int kLevels = 0;
    static constexpr int kKills = 1;  ///< the quest counting enemies killed
    static constexpr int kArena = 2;
    static constexpr int kCrafts = 3;         ///< items crafted
    static constexpr int kUpgrades = 4;       ///< gear upgrades that succeeded
    static constexpr int kDisassemblies = 5;  ///< items taken apart
    static constexpr int kAds = 6;            ///< rewarded videos watched

    // ---- class-wide ----
    static inline engine::Ref<Quests> instance;
    static inline std::array<std::string, kQuests> descrQuest;
    static inline std::array<int, kQuests> lvlQuest{};  ///< claims so far; keys "lvlQuest"n
    static inline std::array<float, kQuests> statQuest{1, 5, 2, 2, 2, 3, 2};  ///< goals; keys "statQuest"n
    static inline const std::array<float, kQuests> reward{10, 250, 30, 2, 300, 1, 15};
    /// Progress of each quest, counted by the game as it happens.
    static inline std::array<int, kQuests> curProgress{};
    static inline bool isFirstEnter = true;  ///< the counters are still to be read from the store

    // ---- set in the scene ----
    engine::Ref<engine::SceneObject> Panel;
    std::array<engine::Ref<engine::SceneObject>, kQuests> Notif;
    std::array<engine::Ref<ui::Text>, kQuests> textReward, textInfo, btnText, textProgress;
    std::array<engine::Ref<ui::Button>, kQuests> btn;
    std::array<engine::Ref<ui::Image>, kQuests> btnImage;
    std::array<engine::Ref<ui::Slider>, kQuests> slider;
    engine::Color colorButtonActive{0.27f, 0.75f, 0.3f, 1.0f};
    engine::Color colorButtonInactive{0.35f, 0.35f, 0.4f, 1.0f};
    engine::Color colorTextActive{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color colorTextInactive{0.7f, 0.7f, 0.7f, 1.0f};
    bool _PlaySoundOnClose = false;

    void OnCreate() override;  ///< goals and claims from the store, the counters once, the notification

    static void SetReward();
    /// Sets the hub's quest notification when a quest can be claimed.
    static void RefreshNotif();
    static void SetDescr();
    /// Whether quest `m` can be claimed now: its goal is at or below its counter
    /// (the derived counters as the last `SetReward` left them).
    static bool IsClaimable(int m);
    /// Whether any quest can be claimed now.
    static bool AnyClaimable();
    /// A goal or reward as the panel shows it: whole numbers without decimals
    /// ("20"), others in their shortest form ("2.5").
    static std::string FloatText(float value);
    /// Adds one to counter `m` (1, 3, 4, 5 or 6) and stores it under its key.
    static void Count(int m);

    /// Refreshes every row and shows the panel; with `_PlaySound` it ticks
    /// now and sounds again when closed.
    void OpenPanel(bool _PlaySound);
    /// Pays quest `m`'s reward and raises its goal; nothing for a quest not
    /// reached yet or a number that is not a quest.
    void Claim(int m);
    void ClosePanel();
    bool IsOpen() const;

    static void ResetClassState() {
        instance = nullptr;
        descrQuest = {};
        lvlQuest = {};
        statQuest = {1, 5, 2, 2, 2, 3, 2};
        curProgress = {};
        isFirstEnter = true;
    }

private:
    /// The event counters from the store, each keeping its value when the store lacks it.
    static void ReadCounters();
};
