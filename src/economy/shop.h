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
#include <cstddef>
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
    /// Granted transaction ids kept in the store: far more than can be owed at once.
    static constexpr std::size_t kGrantedKept = 100;
    /// The price shown while the store has not answered.
    static inline const std::string kNoPrice = "\u2014";
    /// The six money products, in registration order: three gold packs, three gem packs.
    static inline const std::array<std::string, 6> kProducts{"350gold", "1000gold", "3500gold",
                                                             "180gems", "420gems",  "1150gems"};

    /// What a chest holds (amounts from low to high, both included).
    struct ChestContents {
        const char* rarity;  ///< the item's rarity word; the common chest draws "Rare" or "Common"
        int items;           ///< items of that rarity
        int goldLow, goldHigh;
        int potionsLow, potionsHigh;
        int stonesLow, stonesHigh;  ///< rune-upgrade stones; 0 to 0 is none
    };
    static constexpr std::array<ChestContents, kChests> kChestContents{{
        {"Common", 1, 30, 70, 2, 4, 0, 0},
        {"Epic", 1, 150, 200, 4, 7, 100, 120},
        {"Legendary", 2, 600, 750, 7, 12, 200, 250},
    }};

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
    /// The money products' buttons and the store's price on each, in `kProducts` order.
    std::array<engine::Ref<ui::Button>, 6> btnProducts;
    std::array<engine::Ref<ui::Text>, 6> textPrices;
    services::PurchaseController* m_StoreController = nullptr;  ///< set when the service is ready
    std::array<int, 3> plusGold{3500, 10000, 35000};
    std::array<int, 3> plusGem{1800, 4200, 11500};
    std::array<int, kChests> priceGem{10, 150, 300};
    std::array<int, 3> priceGemRunes{5, 20, 50};

    // ---- state ----
    float timeAdChest = 0.0f;  ///< seconds until the free chest is back
    std::int64_t dateEnd = 0;  ///< when it is back: Unix seconds of the device's clock
    /// Whole seconds left on the timer, for the countdown. Read off the timer
    /// itself rather than `dateEnd`, so a device clock set while it runs
    /// cannot make the text disagree with the button.
    std::int64_t ts = 0;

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

    /// Whether a purchase with this transaction id was granted (it is in the store's list).
    static bool WasGranted(const std::string& transactionId);
    /// The countdown's text for `seconds` left: "MM:SS", the hours not shown.
    static std::string TimerText(std::int64_t seconds);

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

private:
    /// The product's grant (gold or gems, announced); false for an id not among the six.
    bool Grant(const std::string& productId);
    /// Saves and waits for the disk: true only when the record on disk holds `transactionId`.
    static bool GrantIsOnDisk(const std::string& transactionId);
    static void RecordGranted(const std::string& transactionId);
    /// Whether the player can pay `price` gems now.
    static bool CanPay(int price);
    void SaveTimeAd();
    void RefreshPanel();
    void ShowPanel(bool shown);
};
