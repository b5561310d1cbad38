#include "economy/shop.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "economy/ads_manager.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "items/panel_new_item.h"
#include "items/probability_armor.h"
#include "persistence/aes.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/save_record.h"
#include "persistence/time_manager.h"
#include "platform/art/art_keys.h"
#include "platform/art/art_library.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/prefs/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"
#include "presentation/vt.h"

namespace {

namespace k = art::keys;

constexpr int kCommon = 0, kEpic = 1, kLegendary = 2;
constexpr int kGoldProducts = 3;  // the first three products are gold, the next three gems
constexpr char kGrantedSeparator = '\n';

constexpr engine::Color kTabSelected{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kTabOther{1.0f, 1.0f, 1.0f, 1.0f};

const char* const kRuneNames[Currency::kRuneKinds] = {"Rare Rune", "Epic Rune", "Legendary Rune"};

/// A draw from `low` to `high`, both included.
int Between(int low, int high) {
    return engine::Random::Range(low, high + 1);
}

/// Position of `id` among the products, or -1.
int ProductIndex(std::string_view id) {
    for (std::size_t i = 0; i < Shop::kProducts.size(); ++i)
        if (Shop::kProducts[i] == id) return static_cast<int>(i);
    return -1;
}

/// The stored list of granted transaction ids, oldest first.
std::vector<std::string> GrantedList(const std::string& stored) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start < stored.size()) {
        std::size_t end = stored.find(kGrantedSeparator, start);
        if (end == std::string::npos) end = stored.size();
        if (end > start) ids.push_back(stored.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

bool Listed(const std::string& stored, const std::string& transactionId) {
    const std::vector<std::string> ids = GrantedList(stored);
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

const art::Sprite* Icon(std::string_view key) {
    return art::ArtLibrary::Get().Find(key);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Showing(const engine::Ref<engine::SceneObject>& object) {
    return object && object->isActiveInTree();
}

void SetInteractable(const engine::Ref<ui::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetText(const engine::Ref<ui::Text>& label, std::string text) {
    if (label && label->text != text) label->text = std::move(text);
}

/// The item a chest just granted: its icon and its caption in the rarity's colour.
struct ChestItem {
    const art::Sprite* icon = nullptr;
    std::string caption;
};

ChestItem GrantChestItem(const char* rarity, const char* colour) {
    ProbabilityArmor::GetArmorChest(rarity);
    // The icon is taken at once: the currencies added next must not be what it shows.
    return {Icon(InventoryShop::spriteItem),
            std::string("<color=") + colour + InventoryShop::nameItem + "</color>"};
}

}  // namespace

// ---- start and every frame -------------------------------------------------------------------

void Shop::OnCreate() {
    instance = this;
}

void Shop::OnFirstFrame() {
    instance = this;
    const float stored = GameGPS::Get(keys::timeToSave);
    // The offline time belongs to the first hub of the process, whether or not
    // a timer was running then: a timer started later in this run began after
    // the game was closed, and owes that time nothing.
    const bool firstOfProcess = isFirstEnter;
    isFirstEnter = false;
    if (stored != 0.0f) {
        timeAdChest = stored;
        if (!(stored <= kAdChestSeconds)) {  // NaN too
            engine::Log::Warning(
                "shop: a stored free-chest timer of {} s is more than a timer runs; {} s kept", stored,
                kAdChestSeconds);
            timeAdChest = kAdChestSeconds;
        }
        if (firstOfProcess) timeAdChest -= static_cast<float>(TimeManager::timePassed);
        timeAdChest -= TimeManager::timeInBattle;
        timeAdChest = std::max(timeAdChest, 0.0f);
        dateEnd = device::Device::Current().UnixSeconds() + static_cast<std::int64_t>(std::ceil(timeAdChest));
        // At once, not 5 seconds on: a game closed or a battle begun sooner
        // must not find the time already taken off still in the store.
        SaveTimeAd();
    }

    ShowPanel(false);
    if (!m_StoreController) InitializePurchasing();
    Show(PanelAbout, false);
    CallEvery("SaveTimeAd", kSaveTimerEvery, kSaveTimerEvery, [this] { SaveTimeAd(); });
}

void Shop::SaveTimeAd() {
    GameGPS::Set(keys::timeToSave, timeAdChest);
}

void Shop::Tick() {
    if (timeAdChest > 0.0f) {
        // The countdown reads the timer that holds the button back, so the two
        // always agree, whatever the device clock does meanwhile.
        ts = static_cast<std::int64_t>(std::ceil(timeAdChest));
        SetText(textTimerAd, TimerText(ts));
        timeAdChest -= engine::Time::step();
        SetInteractable(btnAdChest, false);
    } else {
        ts = 0;
        SetInteractable(btnAdChest, AdsManager::isAdReady);
        SetText(textTimerAd, "");
    }
    if (IsOpen()) RefreshPanel();
}

void Shop::RefreshPanel() {
    SetText(vaultGem, std::to_string(Currency::gems));
    SetText(vaultGold, VT::StringTransformation(static_cast<double>(Currency::gold)));
    if (Showing(TypeCurrency[0]))
        for (int i = 0; i < kChests; ++i)
            SetInteractable(btnChest[static_cast<std::size_t>(i)],
                            CanPay(priceGem[static_cast<std::size_t>(i)]));
    if (Showing(TypeCurrency[3]))
        for (int i = 0; i < 3; ++i)
            SetInteractable(btnRunes[static_cast<std::size_t>(i)],
                            CanPay(priceGemRunes[static_cast<std::size_t>(i)]));

    // The money products: the store's price once it has answered, and only what it sells can be bought.
    std::vector<services::Product> listed;
    if (m_StoreController) listed = m_StoreController->Products();
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        const auto product = std::find_if(listed.begin(), listed.end(),
                                          [&](const services::Product& p) { return p.id == kProducts[i]; });
        const bool sold = product != listed.end();
        SetText(textPrices[i], sold && !product->priceText.empty() ? product->priceText : kNoPrice);
        SetInteractable(btnProducts[i], sold);
    }
}

std::string Shop::TimerText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

void Shop::OnDestroy() {
    // A stay shorter than the hand-over would otherwise leave the store with
    // the timer as it came in, and a chest just opened free again next time.
    SaveTimeAd();
    services::PurchaseService::Current().Detach(*this);
    if (instance.Get() == this) instance = nullptr;
}

// ---- the panel -------------------------------------------------------------------------------

void Shop::ShowPanel(bool shown) {
    Show(Panel, shown);
    if (!shown) Show(PanelAbout, false);  // a chest's page belongs to the open shop
}

void Shop::OpenPanel() {
    SetCurr(0);
    Show(PanelAbout, false);
    ShowPanel(true);
    RefreshPanel();
    SoundManager::_PlaySound(Sound::selectMenu);
}

void Shop::CloseShopPanel() {
    ShowPanel(false);
    SoundManager::_PlaySound(Sound::selectMenu);
}

bool Shop::IsOpen() const {
    return Showing(Panel);
}

void Shop::SetCurr(int id) {
    for (int i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool selected = i == id;
        Show(TypeCurrency[at], selected);
        Show(SelectCurr[at], selected);
        Show(SelectCurrImage[at], selected);
        if (SelectCurrText[at]) SelectCurrText[at]->color = selected ? kTabSelected : kTabOther;
    }
    if (IsOpen()) RefreshPanel();
}

void Shop::OpenAboutChest(int id) {
    for (int i = 0; i < kChests; ++i) Show(AboutChest[static_cast<std::size_t>(i)], i == id);
    Show(PanelAbout, true);
}

void Shop::CloseAboutChest() {
    Show(PanelAbout, false);
}

bool Shop::CanPay(int price) {
    return Currency::gems >= price;
}

// ---- what gems buy ---------------------------------------------------------------------------

void Shop::OnBuyRune(int id) {
    if (id < 0 || id >= Currency::kRuneKinds) {
        engine::Log::Warning("shop: no rune {}", id);
        return;
    }
    const int price = priceGemRunes[static_cast<std::size_t>(id)];
    // The button is held back while the player cannot pay, but two taps can
    // land in one frame: the second must not get a rune for the gems left.
    if (!CanPay(price)) {
        engine::Log::Info("shop: {} costs {} gems, the player has {}", kRuneNames[id], price, Currency::gems);
        return;
    }
    Currency::MinusGems(price);
    if (PanelNewItem* panel = PanelNewItem::instance.Get())
        panel->OpenPanel(kRuneNames[id], Icon(k::Rune(id)));
    Currency::PlusRune(id, 1, true);
    SoundManager::_PlaySound(Sound::openChest);
    ShowPanel(false);
}

void Shop::OnBuyChest(int id) {
    if (id < kCommon || id > kLegendary) return;
    const bool free = id == kCommon && afterAd;
    const int price = priceGem[static_cast<std::size_t>(id)];
    if (!free && !CanPay(price)) {
        engine::Log::Info("shop: chest {} costs {} gems, the player has {}", id, price, Currency::gems);
        return;
    }

    const ChestContents& contents = kChestContents[static_cast<std::size_t>(id)];
    ChestItem first, second;
    if (id == kCommon)
        first = engine::Random::Range(0, 2) == 1 ? GrantChestItem("Rare", "#4796FF>")
                                                 : GrantChestItem("Common", "green>");
    else if (id == kEpic)
        first = GrantChestItem("Epic", "#F848FF>");
    else
        first = GrantChestItem("Legendary", "#FFA00D>");
    if (id == kLegendary) second = GrantChestItem("Legendary", "#FFA00D>");
    goldChest = Between(contents.goldLow, contents.goldHigh);
    hpChest = Between(contents.potionsLow, contents.potionsHigh);
    runeChest = contents.stonesHigh > 0 ? Between(contents.stonesLow, contents.stonesHigh) : 0;
    Currency::PlusGold(static_cast<float>(goldChest));
    Inventory::AddItem("HealthPotion", 0, hpChest);
    if (runeChest > 0) Currency::PlusRuneUpgrade(runeChest);
    if (!free) Currency::MinusGems(price);
    if (id == kCommon) afterAd = false;

    SoundManager::_PlaySound(Sound::openChest);
    UIScript::isNotifInventory = true;
    if (PanelNewItem* panel = PanelNewItem::instance.Get())
        panel->OpenPanel(id, first.icon, second.icon, first.caption, second.caption);
    ShowPanel(false);
}

void Shop::AdChest() {
    timeAdChest = kAdChestSeconds;
    dateEnd = device::Device::Current().UnixSeconds() + static_cast<std::int64_t>(kAdChestSeconds);
    afterAd = true;
    SaveTimeAd();  // in the store before the chest's own save writes it
    OnBuyChest(kCommon);
}

// ---- what money buys -------------------------------------------------------------------------

void Shop::InitializePurchasing() {
    if (m_StoreController) return;
    std::vector<services::ProductDefinition> products;
    for (const std::string& id : kProducts) products.push_back({id, services::ProductType::Consumable});
    services::PurchaseService::Current().Initialize(*this, products);
}

void Shop::OnInitialized(services::PurchaseController& controller, services::PurchaseExtensions& extensions) {
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}

void Shop::OnInitializeFailed(services::InitializationFailureReason reason) {
    engine::Log::Info("shop: the purchase service is not available ({}); money products stay closed",
                      static_cast<int>(reason));
}

void Shop::Buy(const std::string& productName) {
    if (!m_StoreController) return;
    curPurchase = productName;
    m_StoreController->InitiatePurchase(productName);
}

services::PurchaseProcessingResult Shop::ProcessPurchase(const services::Purchase& purchase) {
    using services::PurchaseProcessingResult;
    const std::string& id = purchase.transactionId;
    if (id.empty() || id.find(kGrantedSeparator) != std::string::npos) {
        // It could not be told apart from another purchase later: kept owed rather than granted twice.
        engine::Log::Warning("shop: a purchase of \"{}\" without a usable transaction id is left owed",
                             purchase.productId);
        return PurchaseProcessingResult::Pending;
    }
    if (purchase.productId == curPurchase) curPurchase.clear();

    if (WasGranted(id)) {
        engine::Log::Info("shop: purchase {} was granted before; not again", id);
    } else {
        // The note goes in first, so the save the grant makes holds both.
        RecordGranted(id);
        if (Grant(purchase.productId))
            ShowPanel(false);
        else
            engine::Log::Warning("shop: \"{}\" is not a product of the shop; nothing granted",
                                 purchase.productId);
    }
    // Consumed only once the grant is on disk; else the service delivers it again.
    return GrantIsOnDisk(id) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

bool Shop::Grant(const std::string& productId) {
    const int index = ProductIndex(productId);
    if (index < 0) return false;
    if (index < kGoldProducts)
        OnBuyGold(productId);
    else
        OnBuyGems(productId);
    return true;
}

void Shop::OnBuyGold(const std::string& id) {
    const int index = ProductIndex(id);
    if (index < 0 || index >= kGoldProducts) return;
    const int amount = plusGold[static_cast<std::size_t>(index)];
    Currency::PlusGold(static_cast<float>(amount));
    if (PanelNewItem* panel = PanelNewItem::instance.Get())
        panel->OpenPanel("X" + std::to_string(amount), Icon(k::kGold));
    SoundManager::_PlaySound(Sound::openChest);
}

void Shop::OnBuyGems(const std::string& id) {
    const int index = ProductIndex(id) - kGoldProducts;
    if (index < 0 || index >= kGoldProducts) return;
    const int amount = plusGem[static_cast<std::size_t>(index)];
    Currency::PlusGems(amount);
    if (PanelNewItem* panel = PanelNewItem::instance.Get())
        panel->OpenPanel("X" + std::to_string(amount), Icon(k::kGems));
    SoundManager::_PlaySound(Sound::openChest);
}

void Shop::OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) {
    engine::Log::Info("shop: the purchase of \"{}\" failed ({})", product.id, static_cast<int>(reason));
    if (product.id == curPurchase) curPurchase.clear();
    UIScript::ShowAllert("Purchase Error");
}

// ---- the granted purchases -------------------------------------------------------------------

bool Shop::WasGranted(const std::string& transactionId) {
    return Listed(GameGPS::Get(keys::grantedPurchases), transactionId);
}

void Shop::RecordGranted(const std::string& transactionId) {
    std::vector<std::string> ids = GrantedList(GameGPS::Get(keys::grantedPurchases));
    ids.push_back(transactionId);
    // Only a purchase the service still owes is delivered again, and it owes
    // few at a time: the oldest notes can go.
    if (ids.size() > kGrantedKept)
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
    std::string text;
    for (const std::string& each : ids) {
        if (!text.empty()) text += kGrantedSeparator;
        text += each;
    }
    GameGPS::Set(keys::grantedPurchases, text);
}

bool Shop::GrantIsOnDisk(const std::string& transactionId) {
    GameGPS::Save();
    // A save can write nothing (the hub tour still running, a store only in
    // memory) and the last write can fail: only the record the preference
    // store has on disk counts.
    if (!prefs::Store::IsOpen() || !prefs::Store::Flush()) return false;
    auto record = DecodeRecord(prefs::Store::GetString(GameGPS::currentProfile), AES::Settings());
    if (!record) return false;
    for (const SaveData& item : record.Value().items)
        if (item.Key == keys::grantedPurchases.name) return Listed(item.Value, transactionId);
    return false;
}
