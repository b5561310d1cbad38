#pragma once
/// `Shop`: the hub's shop. Four tabs: chests and runes for gems, and gold
/// and gem packs for money through the purchase service; plus a free common
/// chest for watching a rewarded video, every five minutes, on a timer that
/// keeps running while the game is closed or the player is in battle.
///
/// A money purchase is granted by the product it names, in the same save as
/// the note that its transaction was granted, and answered "complete" only
/// once that save is on disk: a purchase is never consumed without its
/// grant, and one delivered again (after a restart) is never granted twice.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/services/purchase_service.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

class Shop : public engine::Component, public services::PurchaseListener {
public:
    static constexpr int kTabs = 4;    ///< 0 chests, 1 gold, 2 gems, 3 runes
    static constexpr int kChests = 3;  ///< 0 common, 1 epic, 2 legendary
    static constexpr float kAdChestSeconds = 300.0f;
    static constexpr float kSaveTimerEvery = 5.0f;  ///< seconds between handing the timer to the store
    /// The six money products, in registration order: three gold packs, three gem packs.
    static inline const std::array<std::string, 6> kProducts{"350gold", "1000gold", "3500gold",
                                                             "180gems", "420gems",  "1150gems"};

    // ---- set in the scene ----
    engine::Ref<ui::Text> vaultGem, vaultGold;
    engine::Ref<engine::SceneObject> Panel;
    std::array<engine::Ref<engine::SceneObject>, kTabs> TypeCurrency;  ///< tab contents
    std::array<engine::Ref<engine::SceneObject>, kTabs> SelectCurr, SelectCurrImage;
    std::array<engine::Ref<ui::Text>, kTabs> SelectCurrText;
    engine::Ref<engine::SceneObject> PanelAbout;
    std::array<engine::Ref<engine::SceneObject>, kChests> AboutChest;
    std::array<engine::Ref<ui::Button>, kChests> btnChest;
    std::array<engine::Ref<ui::Button>, 3> btnRunes;
    engine::Ref<ui::Button> btnAdChest;
    engine::Ref<ui::Text> textTimerAd;
    services::PurchaseController* m_StoreController = nullptr;  ///< set when the service is ready
    std::array<int, 3> plusGold{3500, 10000, 35000};
    std::array<int, 3> plusGem{1800, 4200, 11500};
    std::array<int, kChests> priceGem{10, 150, 300};
    std::array<int, 3> priceGemRunes{5, 20, 50};

    // ---- state ----
    float timeAdChest = 0.0f;  ///< seconds until the free chest is back
    std::int64_t dateEnd = 0;  ///< when it is back: Unix seconds of the device's clock
    std::int64_t ts = 0;       ///< seconds left to `dateEnd`, for the countdown

    // ---- class-wide ----
    static inline engine::Ref<Shop> instance;
    static inline int goldChest = 0;  ///< gold of the last chest opened
    static inline int hpChest = 0;    ///< health potions of the last chest opened
    static inline int runeChest = 0;  ///< rune-upgrade stones of the last chest opened
    static inline services::PurchaseExtensions* m_StoreExtensionProvider = nullptr;
    static inline std::string curPurchase;   ///< the product being bought
    static inline bool afterAd = false;      ///< the next chest is the free one
    static inline bool isFirstEnter = true;  ///< no shop has started yet in this process

    void OnCreate() override;
    void OnFirstFrame() override;  ///< the timer from the store, the service, the timed hand-over
    void Tick() override;
    void OnDestroy() override;  ///< detaches from the purchase service

    // ---- the panel's controls ----
    void OpenPanel();
    void CloseShopPanel();
    bool IsOpen() const;
    void SetCurr(int id);
    void OpenAboutChest(int id);
    void CloseAboutChest();
    void OnBuyChest(int id);
    void OnBuyRune(int id);
    /// A money product's button.
    void Buy(const std::string& productName);
    /// The free chest's video was watched to the end.
    void AdChest();
    void InitializePurchasing();
    void OnBuyGold(const std::string& id);
    void OnBuyGems(const std::string& id);

    // ---- the purchase service ----
    void OnInitialized(services::PurchaseController& controller,
                       services::PurchaseExtensions& extensions) override;
    void OnInitializeFailed(services::InitializationFailureReason reason) override;
    services::PurchaseProcessingResult ProcessPurchase(const services::Purchase& purchase) override;
    void OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) override;

    static void ResetClassState() {
        instance = nullptr;
        goldChest = 0;
        hpChest = 0;
        runeChest = 0;
        m_StoreExtensionProvider = nullptr;
        curPurchase.clear();
        afterAd = false;
        isFirstEnter = true;
    }
};
