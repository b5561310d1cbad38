#pragma once
/// `AdsOnScene`: the rewarded-video offers on screen. In the hub the rune
/// upgrade, gem and gold offers, in battle (not in the arena) the potion
/// offer: each waits a random time hidden, shows for 25 seconds, and hides
/// again for a new wait (at once when its video was watched). `ButtonClick`
/// is also what the lose panel's respawn and the shop's free chest call.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
class AdsManager;

class AdsOnScene : public engine::Component {
public:
    static constexpr float kShownSeconds = 25.0f;  ///< how long an offer stays up
    static constexpr int kOffers = 4;              ///< 0 runes, 1 gems, 2 gold, 3 potion
    static constexpr int kFirstStart = 4;  ///< `GetTimer`: every wait as at the process's first scene start
    static constexpr int kLaterStart = 5;  ///< `GetTimer`: every wait as at a later scene start

    // ---- set in the scene ----
    engine::Ref<engine::SceneObject> ButtonRunes, ButtonGold, ButtonGems;  ///< hub offers
    engine::Ref<engine::SceneObject> ButtonPotion;                         ///< battle offer
    engine::Ref<AdsManager> AM;

    // ---- state: seconds until shown; negative while shown ----
    float timerRunes = 0.0f, timerGems = 0.0f, timerGold = 0.0f, timerPotion = 0.0f;

    // ---- class-wide ----
    static inline engine::Ref<AdsOnScene> _internal;
    static inline bool isFirstEnter = true;

    /// The wait of an offer (0 runes, 1 gems, 2 gold, 3 potion) after use or
    /// expiry; 4 all four as at the process's first scene start, 5 as at later ones.
    void GetTimer(int id);
    static void _GetTimer(int id);
    /// An offer's button (0 to 3: the confirmation first; 4 and 5: the video at once).
    void ButtonClick(int id);

    void OnFirstFrame() override;
    void Tick() override;

    static void ResetClassState() {
        _internal = nullptr;
        isFirstEnter = true;
    }

private:
    float& Timer(int id);                              // offers 0 to 3
    engine::Ref<engine::SceneObject>& Button(int id);  // offers 0 to 3
    AdsManager* Manager();                             // the ad component beside this one

    bool m_timersDrawn = false;  // the scene start's waits are drawn
};
