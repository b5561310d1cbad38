/*
 * Builds the shop window and its chest description window on two canvases, and fills in the Shop
 * component that runs them. BuildShopPanel adds the Shop first, since the builders read prices and
 * amounts from it and store their buttons, labels and pages back into its arrays. One index ties a
 * tab, its content box and its builder together, and another ties each card to its price and its
 * purchase call. Clicks go back to the Shop through a checked reference, except on the free chest,
 * which asks the scene's ad player. ShopKeys, on the same canvas, turns the Back key into closing
 * one window at a time.
 */
#include "scenes/shop_panel.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "economy/ads_manager.h"
#include "economy/ads_on_scene.h"
#include "economy/shop.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/input/actions.h"
#include "platform/services/ad_service.h"
#include "platform/services/purchase_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"
#include "scenes/hud_window.h"

namespace hud {

namespace {

using engine::Vector2;
namespace k = art::keys;

// Over the hub and the small item panels, under the new-item panel that
// announces what was bought.
constexpr int kShopLayer = kPanelLayer + 3;
constexpr int kAboutLayer = kShopLayer + 1;  // a chest's page over the shop

constexpr Vector2 kShopSize{1360.0f, 760.0f};
constexpr float kTitleSize = 52.0f;
constexpr float kBarTop = -(kWindowTitleHeight + 24.0f);  // the tabs and the balances
constexpr Vector2 kTab{190.0f, 84.0f};
constexpr float kTabGap = 12.0f;
constexpr float kTabCaption = 32.0f;
constexpr Vector2 kBalance{210.0f, 60.0f};
constexpr float kBalanceGap = 16.0f;
constexpr Vector2 kBalanceIcon{52.0f, 52.0f};
constexpr float kBalanceFont = 34.0f;

// Offsets run downwards from the window's top, so they are negative: the content begins 24 under
// the tabs.
constexpr float kContentTop = kBarTop - kTab.y - 24.0f;
// kContentTop is negative, so adding it takes the title and tab area off the window's height; the
// last 36 stay free at the bottom.
constexpr float kContentHeight = kShopSize.y + kContentTop - 36.0f;
constexpr float kContentWidth = kShopSize.x - 2.0f * kWindowMargin;
constexpr float kCardGap = 24.0f;
constexpr float kCardIcon = 190.0f;
constexpr float kCardName = 30.0f;
constexpr float kCardLine = 28.0f;
constexpr Vector2 kCardButton{230.0f, 88.0f};
constexpr Vector2 kPriceIcon{44.0f, 44.0f};
constexpr float kPriceFont = 34.0f;
constexpr Vector2 kInfoButton{64.0f, 64.0f};

constexpr Vector2 kAboutSize{820.0f, 560.0f};
constexpr float kAboutFont = 34.0f;

// The order is the tab index, and BuildShopPanel picks each tab's builder by the same number.
// Reordering the names alone would put captions over the wrong content.
constexpr std::array<const char*, Shop::kTabs> kTabNames{"Chests", "Gold", "Gems", "Runes"};
constexpr std::array<const char*, Shop::kChests> kChestNames{"<color=green>Common Chest</color>",
                                                             "<color=#F848FF>Epic Chest</color>",
                                                             "<color=#FFA00D>Legendary Chest</color>"};
constexpr std::array<const char*, 3> kRuneNames{"<color=#4796FF>Rare Rune</color>",
                                                "<color=#F848FF>Epic Rune</color>",
                                                "<color=#FFA00D>Legendary Rune</color>"};
constexpr std::array<const char*, 3> kRuneLines{"Good loot for one run", "Better loot for one run",
                                                "The best loot for one run"};

/// The x of card `i` of `count` side by side in the content, from its centre.
float CardX(int i, int count, float width) {
    // Three cards 300 wide make a row of 900 + 48 = 948, so their centres fall at -324, 0 and 324.
    const float row = static_cast<float>(count) * width + static_cast<float>(count - 1) * kCardGap;
    return -row * 0.5f + width * 0.5f + static_cast<float>(i) * (width + kCardGap);
}

/// A card of the content: its inset, picture, name and a line below it.
engine::Transform& Card(engine::Transform& content, const std::string& name, int i, int count,
                        std::string_view icon, const std::string& title, const std::string& line) {
    // The gaps come off before dividing, so the cards fill the content width exactly whatever
    // their count: four cards share what is left after 72.
    const float width =
        (kContentWidth - static_cast<float>(count - 1) * kCardGap) / static_cast<float>(count);
    ui::Image& card = Picture(content, name, k::Panel("inset"),
                              {kTop, {CardX(i, count, width), 0.0f}, {width, kContentHeight}}, true);
    engine::Transform& t = card.transform();
    Picture(t, "Picture", icon, {kTop, {0.0f, -20.0f}, {kCardIcon, kCardIcon}}).preserveAspect = true;
    // The picture ends 210 below the card's top, the name runs from 214 to 262 and the line starts
    // at 262. A taller picture or name font needs these offsets checked together.
    ui::Text& caption =
        Label(t, "Name", title, kCardName, {kTop, {0.0f, -20.0f - kCardIcon - 4.0f}, {width - 20.0f, 48.0f}});
    caption.bold = true;
    caption.wrapping = false;
    Label(t, "Line", line, kCardLine, {kTop, {0.0f, -20.0f - kCardIcon - 52.0f}, {width - 24.0f, 70.0f}},
          ui::TextAlign::UpperCenter, kTextLight);
    return t;
}

/// A buy button at the card's foot: a currency picture (when given) and a price.
ui::Button& BuyButton(engine::Transform& card, const std::string& name, std::string_view face,
                      std::string_view icon, const std::string& price, const std::string& priceName,
                      std::function<void()> onClick, ui::Text** label = nullptr) {
    ui::Button& button =
        PlainButton(card, name, k::Button(face), {kBottom, {0.0f, 24.0f}, kCardButton}, std::move(onClick));
    // With a picture, 44 + 8 = 52 is set aside on the left: the price shifts right by 26 and gets
    // 230 - 52 - 24 = 154 of width. Without one it stays centred and gets 206.
    const float iconRoom = icon.empty() ? 0.0f : kPriceIcon.x + 8.0f;
    if (!icon.empty())
        Picture(button.transform(), "Icon", icon, {kLeft, {18.0f, 0.0f}, kPriceIcon}).preserveAspect = true;
    ui::Text& text =
        Label(button.transform(), priceName, price, kPriceFont,
              {kCenter, {iconRoom * 0.5f, 2.0f}, {kCardButton.x - iconRoom - 24.0f, kCardButton.y}});
    text.bold = true;
    text.wrapping = false;
    // Hands the price label out only when the caller asked for it, for prices that are written
    // after the build.
    if (label) *label = &text;
    return button;
}

void BuildTabs(engine::Transform& body, Shop& shop) {
    // Handlers keep a Ref and test it before use, so a click that arrives once the shop is gone
    // does nothing.
    const engine::Ref<Shop> ref(shop);
    for (int i = 0; i < Shop::kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        // Each tab starts 202 after the one before, so the four take 796 of the bar; the two
        // balances need another 436 at the right, out of a window 1360 wide.
        const float x = kWindowMargin + static_cast<float>(i) * (kTab.x + kTabGap);
        ui::Button& tab = PlainButton(body, "ShopTab" + n, k::Button("tab"), {kTopLeft, {x, kBarTop}, kTab},
                                      Ticked([ref, i] {
                                          if (ref) ref->SetCurr(i);
                                      }));
        // The selected tab is lit, so its black caption reads.
        ui::Image& selected =
            Picture(tab.transform(), "ShopTabSelected" + n, k::Button("gold"), {kCenter, {}, kTab}, true);
        ui::Image& mark = Picture(tab.transform(), "ShopTabMark" + n, k::kTabMark,
                                  {kBottom, {0.0f, -14.0f}, {kTab.x - 40.0f, 14.0f}}, true);
        // Made after the gold face and the mark, so the caption draws over both.
        ui::Text& caption = Label(tab.transform(), "ShopTabText" + n, kTabNames[at], kTabCaption,
                                  {kCenter, {0.0f, 2.0f}, {kTab.x - 16.0f, kTab.y - 12.0f}});
        caption.bold = true;
        caption.wrapping = false;
        // The gold face, the mark and the caption are stored under the tab's own index, so the
        // shop can switch them together when the selection changes.
        shop.SelectCurr[at] = &selected.object();
        shop.SelectCurrImage[at] = &mark.object();
        shop.SelectCurrText[at] = caption;
    }
}

ui::Text& Balance(engine::Transform& body, const std::string& name, std::string_view icon, float fromRight) {
    // The distance is counted from the right edge, hence the minus. The extra 12 is half the
    // difference between the tab height, 84, and the balance height, 60, which centres the
    // balances on the tabs.
    ui::RectTransform& box = Box(body, name + "Row", {kTopRight, {-fromRight, kBarTop - 12.0f}, kBalance});
    Picture(box.transform(), name + "Icon", icon, {kLeft, {}, kBalanceIcon}).preserveAspect = true;
    ui::Text& amount =
        Label(box.transform(), name, "0", kBalanceFont,
              {kLeft, {kBalanceIcon.x + 10.0f, 0.0f}, {kBalance.x - kBalanceIcon.x - 10.0f, kBalance.y}},
              ui::TextAlign::MiddleLeft, kTextGold);
    amount.bold = true;
    amount.wrapping = false;
    return amount;
}

/// What a chest holds, in one line each, from the shop's own table.
std::string AboutText(int chest) {
    // The chest number indexes the table unchecked, so it must be from 0 to Shop::kChests - 1.
    const Shop::ChestContents& c = Shop::kChestContents[static_cast<std::size_t>(chest)];
    // Only the amounts below come from the table. The item line is written out here, so a change
    // to what a chest gives must be made here too, and in the short line on its card.
    std::string items = chest == 0   ? "1 <color=green>Common</color> or <color=#4796FF>Rare</color> item"
                        : chest == 1 ? "1 <color=#F848FF>Epic</color> item"
                                     : "2 <color=#FFA00D>Legendary</color> items";
    std::string text = items + fmt::format("\n{} to {} gold\n{} to {} health potions", c.goldLow, c.goldHigh,
                                           c.potionsLow, c.potionsHigh);
    // A chest whose upper stone count is zero gets no stones line, rather than one reading "0 to
    // 0".
    if (c.stonesHigh > 0) text += fmt::format("\n{} to {} rune-upgrade stones", c.stonesLow, c.stonesHigh);
    return text;
}

void BuildChestTab(engine::Transform& content, Shop& shop) {
    const engine::Ref<Shop> ref(shop);
    // One more than the chests for sale, so all cards are narrowed to make room for the free one,
    // which takes the last place at index Shop::kChests.
    constexpr int kCards = Shop::kChests + 1;
    for (int i = 0; i < Shop::kChests; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        engine::Transform& card = Card(content, "ShopChest" + n, i, kCards, k::ShopChest(i), kChestNames[at],
                                       i == 2 ? "Two items" : "One item");
        ui::Button& info = PlainButton(card, "ShopChestInfo" + n, k::Button("round"),
                                       {kTopRight, {-10.0f, -10.0f}, kInfoButton}, Ticked([ref, i] {
                                           if (ref) ref->OpenAboutChest(i);
                                       }),
                                       false);
        Label(info.transform(), "Text", "i", 40.0f, {kCenter, {}, kInfoButton}).bold = true;
        // The price is turned into text once, during the build; a later change to priceGem would
        // not show on the button.
        shop.btnChest[at] = BuyButton(card, "ShopChestButton" + n, "green", k::kGems,
                                      std::to_string(shop.priceGem[at]), "ShopChestPrice" + n, [ref, i] {
                                          if (ref) ref->OnBuyChest(i);
                                      });
    }
    // The free chest: a video instead of gems, every five minutes.
    engine::Transform& card =
        Card(content, "ShopAdChest", Shop::kChests, kCards, k::ShopChest(0), "Free Chest", "Watch a video");
    // Overlaps the lower right corner of the chest picture, reaching 12 below it and 11 past its
    // side.
    Picture(card, "VideoMark", k::kVideo, {kTop, {70.0f, -150.0f}, {72.0f, 72.0f}}).preserveAspect = true;
    // The video's player pays the chest (`Shop::AdChest`) once it was watched to the end.
    shop.btnAdChest = BuyButton(card, "ShopAdChestButton", "gold", k::kVideo, "Free", "ShopAdChestText", [] {
        // Goes to the scene's ad player instead of the shop; with no player in the scene the click
        // does nothing.
        if (AdsOnScene* ads = AdsOnScene::_internal.Get()) ads->ButtonClick(AdsManager::kAdChest);
    });
    // Sits 6 above the button, 24 + 88 + 6 = 118 from the card's foot, and stays empty until a
    // text is set through textTimerAd.
    ui::Text& timer = Label(card, "ShopAdChestTimer", "", 36.0f,
                            {kBottom, {0.0f, 24.0f + kCardButton.y + 6.0f}, {kCardButton.x, 50.0f}},
                            ui::TextAlign::MiddleCenter, kTextGold);
    timer.bold = true;
    timer.wrapping = false;
    shop.textTimerAd = timer;
}

void BuildPackTab(engine::Transform& content, Shop& shop, bool gems) {
    const engine::Ref<Shop> ref(shop);
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Gold packs are products 0 to 2 and gem packs 3 to 5. The second gem card has i = 1 and
        // product 4: its amount is plusGem[1], but its button, price label and purchase all use
        // index 4. Shop::kProducts must keep the gold packs first.
        const int product = gems ? 3 + i : i;
        const auto productAt = static_cast<std::size_t>(product);
        const std::string n = std::to_string(product);
        const int amount = gems ? shop.plusGem[at] : shop.plusGold[at];
        const std::string title = fmt::format("{} {}", amount, gems ? "Gems" : "Gold");
        engine::Transform& card =
            Card(content, "ShopPack" + n, i, 3, gems ? k::GemPack(i) : k::GoldPack(i), title, "");
        ui::Text* price = nullptr;
        // The empty icon gives the price the button's full room. The label starts as
        // Shop::kNoPrice and is kept in textPrices under the product's index, so a real price can
        // replace it later.
        shop.btnProducts[productAt] = BuyButton(
            card, "ShopProduct" + n, "blue", {}, Shop::kNoPrice, "ShopProductPrice" + n,
            [ref, product] {
                if (ref) ref->Buy(Shop::kProducts[static_cast<std::size_t>(product)]);
            },
            &price);
        shop.textPrices[productAt] = price;
    }
}

void BuildRuneTab(engine::Transform& content, Shop& shop) {
    const engine::Ref<Shop> ref(shop);
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        engine::Transform& card =
            Card(content, "ShopRune" + n, i, 3, k::Rune(i), kRuneNames[at], kRuneLines[at]);
        // Runes are paid for in gems like the chests, and their price is likewise fixed as text at
        // build time.
        shop.btnRunes[at] = BuyButton(card, "ShopRuneButton" + n, "green", k::kGems,
                                      std::to_string(shop.priceGemRunes[at]), "ShopRunePrice" + n, [ref, i] {
                                          if (ref) ref->OnBuyRune(i);
                                      });
    }
}

void BuildAbout(Shop& shop) {
    // A canvas of its own, one layer up, keeps this window over the shop. It is not a child of the
    // shop's canvas, so hiding the shop's window does not by itself hide this one.
    ui::Canvas& canvas = MakeCanvas("ShopAboutCanvas", kAboutLayer);
    Window about = MakeWindow(canvas.transform(), "ShopAboutPanel", "In the chest", kAboutSize, {44.0f});
    const engine::Ref<Shop> ref(shop);
    CloseCross(*about.body, "ShopAboutCloseButton", Ticked([ref] {
        if (ref) ref->CloseAboutChest();
    }));
    for (int i = 0; i < Shop::kChests; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        ui::RectTransform& page = Fill(*about.body, "ShopAboutChest" + n);
        // The picture ends 40 + 170 = 210 under the title and the text starts at 240; the name
        // starts 200 from the margin. Both keep 30 clear of the picture.
        Picture(page.transform(), "Picture", k::ShopChest(i),
                {kTopLeft, {kWindowMargin, -(kWindowTitleHeight + 40.0f)}, {170.0f, 170.0f}})
            .preserveAspect = true;
        ui::Text& name = Label(page.transform(), "Name", kChestNames[at], 40.0f,
                               {kTopLeft,
                                {kWindowMargin + 200.0f, -(kWindowTitleHeight + 60.0f)},
                                {kAboutSize.x - 2.0f * kWindowMargin - 200.0f, 56.0f}},
                               ui::TextAlign::MiddleLeft);
        name.bold = true;
        Label(page.transform(), "ShopAboutText" + n, AboutText(i), kAboutFont,
              {kTopLeft,
               {kWindowMargin, -(kWindowTitleHeight + 240.0f)},
               {kAboutSize.x - 2.0f * kWindowMargin, 220.0f}},
              ui::TextAlign::UpperLeft);
        // All the pages lie on the same spot, so each starts hidden and is handed to the shop
        // under its chest's number to be shown alone.
        page.object().SetActive(false);
        shop.AboutChest[at] = &page.object();
    }
    shop.PanelAbout = about.root;
}

/// Esc closes the chest description first, then the shop; not while the
/// store's question or a video is over it (the key is theirs then).
class ShopKeys : public engine::Component {
public:
    engine::Ref<Shop> shop;

    void Tick() override {
        if (!shop || !input::Actions::Pressed(input::Action::Back)) return;
        // Checked before anything is closed, so a press meant for the question or the video does
        // not also close a window beneath it.
        if (services::PurchaseService::Current().Question() || services::AdService::Current().Playing())
            return;
        // The description is tested first and the shop only in the else branch, so one press
        // closes one window and a second press closes the shop.
        if (shop->PanelAbout && shop->PanelAbout->isActiveInTree())
            shop->CloseAboutChest();
        else if (shop->IsOpen())
            shop->CloseShopPanel();
    }
};

}  // namespace

Shop& BuildShopPanel() {
    ui::Canvas& canvas = MakeCanvas("ShopCanvas", kShopLayer);
    // The builders below read priceGem, plusGold and the like straight away, so the component must
    // already hold its prices when AddComponent returns.
    auto& shop = canvas.object().AddComponent<Shop>();
    Window window = MakeWindow(canvas.transform(), "ShopPanel", "Shop", kShopSize, {kTitleSize});
    shop.Panel = window.root;
    const engine::Ref<Shop> ref(shop);
    CloseCross(*window.body, "ShopCloseButton", [ref] {
        if (ref) ref->CloseShopPanel();
    });
    BuildTabs(*window.body, shop);
    shop.vaultGold = Balance(*window.body, "ShopGold", k::kGold, kWindowMargin);
    // Placed one balance width and a gap further from the right edge, 210 + 16 = 226, so the gems
    // stand to the left of the gold.
    shop.vaultGem = Balance(*window.body, "ShopGems", k::kGems, kWindowMargin + kBalance.x + kBalanceGap);

    for (int i = 0; i < Shop::kTabs; ++i) {
        ui::RectTransform& content = Box(*window.body, "ShopTabContent" + std::to_string(i),
                                         {kTop, {0.0f, kContentTop}, {kContentWidth, kContentHeight}});
        shop.TypeCurrency[static_cast<std::size_t>(i)] = &content.object();
        if (i == 0) BuildChestTab(content.transform(), shop);
        if (i == 1) BuildPackTab(content.transform(), shop, false);
        if (i == 2) BuildPackTab(content.transform(), shop, true);
        if (i == 3) BuildRuneTab(content.transform(), shop);
        // The contents share one place, so just the chests start visible. The others are built in
        // full before they are hidden, and the shop reaches them through TypeCurrency.
        content.object().SetActive(i == 0);
    }
    BuildAbout(shop);
    // Added on the canvas, not on the window, so it keeps running while the window is hidden; that
    // is why it asks IsOpen before closing.
    canvas.object().AddComponent<ShopKeys>().shop = shop;
    return shop;
}

}  // namespace hud
