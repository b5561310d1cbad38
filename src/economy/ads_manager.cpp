#include "economy/ads_manager.h"

#include <string>
#include <string_view>

#include "combat/hits.h"
#include "economy/ads_on_scene.h"
#include "economy/quests.h"
#include "economy/shop.h"
#include "flow/game_manager.h"
#include "items/inventory.h"
#include "items/panel_new_item.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"

namespace {

constexpr std::string_view kManagerObject = "GameManager";  // the game manager's object in hub and battle
constexpr std::string_view kPotionItem = "HealthPotion";
constexpr int kGoldStep = 50;  // gold rewards come in whole fifties

// A reward floating over the hero where no new-item panel exists (the battle).
constexpr engine::Color kRewardColor{0.55f, 1.0f, 0.55f, 1.0f};
constexpr float kRewardSeconds = 2.0f;

std::string_view ErrorName(services::InitializationError error) {
    switch (error) {
        case services::InitializationError::InternalError:
            return "InternalError";
        case services::InitializationError::InvalidArgument:
            return "InvalidArgument";
        case services::InitializationError::AdBlockerDetected:
            return "AdBlockerDetected";
        case services::InitializationError::Unknown:
            break;
    }
    return "Unknown";
}

/// Announces a paid reward: the hub's new-item panel, or in battle a line
/// rising over the hero with the potion's icon.
void Announce(int amount, std::string_view icon, std::string_view hitIcon) {
    const std::string text = "X" + std::to_string(amount);
    if (PanelNewItem* panel = PanelNewItem::instance.Get()) {
        panel->OpenPanel(text, art::ArtLibrary::Get().Find(icon));
        return;
    }
    if (engine::SceneObject* hero = engine::SceneObject::FindWithTag("Player"))
        Hits::AddHit(hero->transform().position(), text, kRewardColor, kRewardSeconds, hitIcon);
}

}  // namespace

void AdsManager::OnCreate() {
    instance = this;
    _AdsOnScene = GetComponent<AdsOnScene>();  // may come after this one on the object: looked up again later
    if (engine::SceneObject* manager = engine::SceneObject::Find(kManagerObject))
        GM = manager->GetComponent<GameManager>();
    services::AdService& ads = services::AdService::Current();
    ads.Initialize(gameId, testMode, *this);
    ads.Load(RewardID, *this);
}

void AdsManager::Tick() {
    // The service's readiness is not waited for: a video that has not loaded
    // simply fails to show and pays nothing.
    isAdReady = true;
}

void AdsManager::OnDestroy() {
    services::AdService::Current().Detach(*this);
    m_showing = false;
    if (instance.Get() == this) instance = nullptr;
}

bool AdsManager::IsShowing() const {
    return m_showing;
}

void AdsManager::ShowRewardedVideo() {
    // One video at a time: a second tap while one is on its way would pay
    // (and respawn) twice.
    if (m_showing) return;
    m_showing = true;
    services::AdService::Current().Show(RewardID, *this);
}

void AdsManager::OnInitializationComplete() {
    engine::Log::Info("Vantor Ads initialization complete.");
}

void AdsManager::OnInitializationFailed(services::InitializationError error, const std::string& message) {
    engine::Log::Warning("Vantor Ads Initialization Failed: {} - {}", ErrorName(error), message);
}

void AdsManager::OnShowFailure(const std::string&, services::ShowError, const std::string&) {
    m_showing = false;  // nothing was shown: nothing is paid, and the offer can be tried again
}

void AdsManager::OnShowComplete(const std::string& placementId, services::ShowCompletionState state) {
    m_showing = false;
    if (placementId != RewardID || state != services::ShowCompletionState::Completed) return;
    Pay(idRewardAds);
    // Every video watched to the end counts for the ad quest, whatever it paid.
    Quests::Count(Quests::kAds);
    GameGPS::Save();
    Quests::RefreshNotif();
    isAdReady = false;
    services::AdService::Current().Load(RewardID, *this);
}

int AdsManager::GoldReward(int draw) {
    if (draw <= 0) return 0;
    return draw / kGoldStep * kGoldStep;
}

AdsManager::Range AdsManager::RewardRange(int id) {
    switch (id) {
        case kRunes:
            return {30, 35};
        case kGems:
            return {5, 7};
        case kGold:
            return {250, 500};
        case kPotion:
            return {2, 4};
        default:
            return {0, 0};
    }
}

void AdsManager::Pay(int id) {
    if (!_AdsOnScene) _AdsOnScene = GetComponent<AdsOnScene>();
    AdsOnScene* offers = _AdsOnScene.Get();
    const Range range = RewardRange(id);
    const int draw = engine::Random::Range(range.lowest, range.highest + 1);  // both ends included
    const float used = -AdsOnScene::kShownSeconds;  // the offer's turn is over: it hides on the next frame
    switch (id) {
        case kRunes:
            Currency::PlusRuneUpgrade(draw);
            Announce(draw, art::keys::kRuneUpgrade, "RuneUpgrade");
            if (offers) offers->timerRunes = used;
            break;
        case kGems:
            Currency::PlusGems(draw);
            Announce(draw, art::keys::kGems, "");
            if (offers) offers->timerGems = used;
            break;
        case kGold: {
            const int gold = GoldReward(draw);
            Currency::PlusGold(static_cast<float>(gold));
            Announce(gold, art::keys::kGold, "coin");
            if (offers) offers->timerGold = used;
            break;
        }
        case kPotion:
            Inventory::AddItem(kPotionItem, 0, draw);
            Announce(draw, art::keys::kPotion, "healthPotion");
            if (offers) offers->timerPotion = used;
            break;
        case kRespawn:
            if (!GM) {
                if (engine::SceneObject* manager = engine::SceneObject::Find(kManagerObject))
                    GM = manager->GetComponent<GameManager>();
            }
            if (GameManager* manager = GM.Get()) manager->Respawn();
            break;
        case kAdChest:
            if (Shop* shop = Shop::instance.Get()) shop->AdChest();
            break;
        default:
            engine::Log::Error("ads: a video was watched for an unknown offer {}", id);
            break;
    }
}
