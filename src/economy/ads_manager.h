#pragma once
/// `AdsManager`: talks to the rewarded-video service and pays the rewards.
/// It sits on the game manager's object in the hub and in battle, beside
/// `AdsOnScene`, which runs the offer buttons.
///
/// Offers (`idRewardAds`): 0 rune upgrades, 1 gems, 2 gold, 3 health potions
/// (battle), 4 the respawn of the lose panel, 5 the shop's free chest. A
/// reward is drawn and paid only for a video of our placement watched to the
/// end; every such video counts for the ad quest.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/services/ad_service.h"

class AdsOnScene;
class GameManager;

class AdsManager : public engine::Component, public services::AdListener {
public:
    static constexpr int kRunes = 0, kGems = 1, kGold = 2, kPotion = 3, kRespawn = 4, kAdChest = 5;

    // ---- settings ----
    std::string gameId = "4839217";  ///< the game's identifier at the ad service (a setting)
    bool testMode = false;
    std::string RewardID = "Rewarded_Android";
    engine::Ref<GameManager> GM;          ///< found when created
    engine::Ref<AdsOnScene> _AdsOnScene;  ///< found when created

    // ---- class-wide ----
    static inline engine::Ref<AdsManager> instance;
    static inline int idRewardAds = 0;     ///< the offer whose video is showing
    static inline bool isAdReady = false;  ///< a video can be shown

    void OnCreate() override;   ///< finds its neighbours, starts the service and loads the placement
    void Tick() override;       ///< `isAdReady`
    void OnDestroy() override;  ///< detaches from the service

    /// Plays the rewarded placement; a tap while a video is on its way does nothing.
    void ShowRewardedVideo();
    /// A video was asked for and has not answered yet.
    bool IsShowing() const;

    // ---- the service ----
    void OnInitializationComplete() override;
    void OnInitializationFailed(services::InitializationError error, const std::string& message) override;
    void OnShowFailure(const std::string& placementId, services::ShowError error,
                       const std::string& message) override;
    void OnShowComplete(const std::string& placementId, services::ShowCompletionState state) override;

    /// The lowest and highest reward of an offer, both included.
    struct Range {
        int lowest = 0;
        int highest = 0;
    };
    /// Offers 0 to 3: the range the confirmation shows and the draw uses; 4 and 5 have none ({0, 0}).
    static Range RewardRange(int id);

    /// The gold offer's reward for a draw: rounded down to a multiple of 50 (299 pays 250).
    static int GoldReward(int draw);

    static void ResetClassState() {
        instance = nullptr;
        idRewardAds = 0;
        isAdReady = false;
    }

private:
    void Pay(int id);

    bool m_showing = false;  // a video was asked for and has not answered yet
};
