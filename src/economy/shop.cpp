#include "economy/shop.h"

// The shop; built by the shop engineer.

void Shop::OnCreate() {
    instance = this;
}
void Shop::OnFirstFrame() {}
void Shop::Tick() {}
void Shop::OnDestroy() {
    services::PurchaseService::Current().Detach(*this);
    if (instance.Get() == this) instance = nullptr;
}
void Shop::OpenPanel() {}
void Shop::CloseShopPanel() {}
bool Shop::IsOpen() const {
    return false;
}
void Shop::SetCurr(int) {}
void Shop::OpenAboutChest(int) {}
void Shop::CloseAboutChest() {}
void Shop::OnBuyChest(int) {}
void Shop::OnBuyRune(int) {}
void Shop::Buy(const std::string&) {}
void Shop::AdChest() {}
void Shop::InitializePurchasing() {}
void Shop::OnBuyGold(const std::string&) {}
void Shop::OnBuyGems(const std::string&) {}
void Shop::OnInitialized(services::PurchaseController& controller, services::PurchaseExtensions& extensions) {
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}
void Shop::OnInitializeFailed(services::InitializationFailureReason) {}
services::PurchaseProcessingResult Shop::ProcessPurchase(const services::Purchase&) {
    return services::PurchaseProcessingResult::Pending;
}
void Shop::OnPurchaseFailed(const services::Product&, services::PurchaseFailureReason) {}
