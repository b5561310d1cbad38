#include "economy/ads_manager.h"

// The rewarded videos; built by the ads engineer.

void AdsManager::OnCreate() {
    instance = this;
}
void AdsManager::Tick() {}
void AdsManager::OnDestroy() {
    services::AdService::Current().Detach(*this);
    if (instance.Get() == this) instance = nullptr;
}
void AdsManager::ShowRewardedVideo() {}
void AdsManager::OnInitializationComplete() {}
void AdsManager::OnInitializationFailed(services::InitializationError, const std::string&) {}
void AdsManager::OnShowComplete(const std::string&, services::ShowCompletionState) {}
int AdsManager::GoldReward(int draw) {
    return draw;
}
void AdsManager::Pay(int) {}
