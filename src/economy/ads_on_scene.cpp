#include "economy/ads_on_scene.h"

#include <array>
#include <string>

#include "economy/ads_manager.h"
#include "economy/ask_for_ads.h"
#include "flow/game_manager.h"
#include "persistence/scene_names.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace {

/// An offer's waits, whole seconds with both ends included.
struct Waits {
    int firstLow, firstHigh;  // at the first scene start of the process
    int laterLow, laterHigh;  // at later scene starts
    int againLow, againHigh;  // after it was used or ran out
};

constexpr std::array<Waits, AdsOnScene::kOffers> kWaits{{
    {15, 59, 10, 19, 15, 59},  // rune upgrades
    {25, 54, 15, 24, 25, 54},  // gems
    {10, 49, 5, 14, 10, 49},   // gold
    {22, 39, 22, 44, 22, 44},  // health potions
}};

constexpr std::array<std::string_view, AdsOnScene::kOffers> kIcons{art::keys::kRuneUpgrade, art::keys::kGems,
                                                                   art::keys::kGold, art::keys::kPotion};

float Draw(int low, int high) {
    return static_cast<float>(engine::Random::Range(low, high + 1));
}

void Show(const engine::Ref<engine::SceneObject>& button, bool shown) {
    if (engine::SceneObject* object = button.Get(); object && object->isActive() != shown)
        object->SetActive(shown);
}

}  // namespace

float& AdsOnScene::Timer(int id) {
    switch (id) {
        case AdsManager::kRunes:
            return timerRunes;
        case AdsManager::kGems:
            return timerGems;
        case AdsManager::kGold:
            return timerGold;
        default:
            return timerPotion;
    }
}

engine::Ref<engine::SceneObject>& AdsOnScene::Button(int id) {
    switch (id) {
        case AdsManager::kRunes:
            return ButtonRunes;
        case AdsManager::kGems:
            return ButtonGems;
        case AdsManager::kGold:
            return ButtonGold;
        default:
            return ButtonPotion;
    }
}

void AdsOnScene::GetTimer(int id) {
    if (id >= 0 && id < kOffers) {
        const Waits& w = kWaits[static_cast<std::size_t>(id)];
        Timer(id) = Draw(w.againLow, w.againHigh);
    } else if (id == kFirstStart || id == kLaterStart) {
        for (int offer = 0; offer < kOffers; ++offer) {
            const Waits& w = kWaits[static_cast<std::size_t>(offer)];
            Timer(offer) = id == kFirstStart ? Draw(w.firstLow, w.firstHigh) : Draw(w.laterLow, w.laterHigh);
        }
    } else {
        engine::Log::Error("ads: no offer timer {}", id);
        return;
    }
    isFirstEnter = false;
}

void AdsOnScene::_GetTimer(int id) {
    if (AdsOnScene* offers = _internal.Get()) offers->GetTimer(id);
}

void AdsOnScene::ButtonClick(int id) {
    if (id < 0 || id > AdsManager::kAdChest) {
        engine::Log::Error("ads: no offer {}", id);
        return;
    }
    AdsManager* ads = Manager();
    // A video already on its way keeps its offer: a second tap must not
    // change what the first one pays.
    if (ads && ads->IsShowing()) return;
    AdsManager::idRewardAds = id;
    if (id >= AdsManager::kRespawn) {
        if (ads) ads->ShowRewardedVideo();
        return;
    }
    const AdsManager::Range range = AdsManager::RewardRange(id);
    const std::string text = "X " + std::to_string(range.lowest) + "-" + std::to_string(range.highest);
    if (AskForAds* ask = AskForAds::instance.Get())
        ask->OpenPanel(text, art::ArtLibrary::Get().Find(kIcons[static_cast<std::size_t>(id)]));
}

AdsManager* AdsOnScene::Manager() {
    if (!AM) AM = GetComponent<AdsManager>();
    return AM.Get();
}

void AdsOnScene::OnFirstFrame() {
    _internal = this;
    AM = GetComponent<AdsManager>();
    // Nothing shows before its wait has run.
    for (int offer = 0; offer < kOffers; ++offer) Show(Button(offer), false);
}

void AdsOnScene::Tick() {
    // The waits are drawn on the scene's first frame, once every object of
    // the scene has started, so the scene's own draws (the dungeon's) come
    // out the same whether or not the offers are there.
    if (!m_timersDrawn) {
        m_timersDrawn = true;
        GetTimer(isFirstEnter ? kFirstStart : kLaterStart);
    }
    const bool inBattle = GameManager::GetNameScene() == SceneNames::SampleScene;
    const float step = engine::Time::step();
    for (int offer = 0; offer < kOffers; ++offer) {
        const bool potion = offer == AdsManager::kPotion;
        if (potion != inBattle) continue;  // hub offers in the hub, the potion in battle
        engine::Ref<engine::SceneObject>& button = Button(offer);
        if (potion && GameManager::arena) {
            Show(button, false);
            continue;
        }
        float& timer = Timer(offer);
        if (AdsManager::isAdReady) timer -= step;
        if (timer > 0.0f) {
            Show(button, false);
        } else if (timer <= -kShownSeconds) {
            GetTimer(offer);
            Show(button, false);
        } else {
            Show(button, true);
        }
    }
}
