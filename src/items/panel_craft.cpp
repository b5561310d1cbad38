/*
 * Runs the crafting panel, where a chosen slot and rarity are turned into a priced offer and then
 * into an item. ChooseArmor and ChooseRarity only record the picks and move the marks; while the
 * panel is open, Tick calls RefreshOffer, which derives prices, level range and button states from
 * the picks, the balances and the highest level reached. Craft refreshes once more, checks the
 * balances, pays, and has ProbabilityArmor hand out the item. The result panel then takes its name
 * and picture from InventoryShop's shared fields.
 */
#include "items/panel_craft.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "economy/quests.h"
#include "flow/game_manager.h"
#include "items/inventory_shop.h"
#include "items/panel_new_item.h"
#include "items/probability_armor.h"
#include "persistence/currency.h"
#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "presentation/ui_script.h"
#include "presentation/vt.h"

namespace {

constexpr int kLegendary = 3;
constexpr int kLegendaryEssence = 3;  // a legendary craft also takes three essence
constexpr int kLowestFromTop = 2;     // the crafted level is two to four above the highest reached
// One past the top level, so the range is half open.
constexpr int kPastHighestFromTop = 5;

// Indexed by idArmor; an id outside these four reads as kOtherType.
constexpr std::array<std::string_view, 4> kTypeWords{"Helmet", "Armor", "Sword", "Bow"};
constexpr std::string_view kOtherType = "Shield";
constexpr std::array<std::string_view, PanelCraft::kRarities> kRarityWords{"Common", "Rare", "Epic",
                                                                           "Legendary"};
constexpr std::array<std::string_view, PanelCraft::kRarities> kRarityLines{
    "<color=green>Common</color>", "<color=#4796FF>Rare</color>", "<color=#F848FF>Epic</color>",
    "<color=#FFA00D>Legendary</color>"};

constexpr std::string_view kChooseBoth = "Please select an armor type and rarity";
constexpr std::string_view kChooseType = "Please select an armor type";
constexpr std::string_view kChooseRarity = "Please select rarity";
constexpr std::string_view kNoPrice = "0";
constexpr std::string_view kResultColor = "<color=#3BFFE4>";

bool ValidRarity(int m) {
    return m >= 0 && m < PanelCraft::kRarities;
}

void SetText(const engine::Ref<ui::Text>& label, std::string_view text) {
    if (ui::Text* t = label.Get()) t->text = std::string(text);
}

void SetButton(const engine::Ref<ui::Button>& button, bool shown, bool interactable) {
    if (ui::Button* b = button.Get()) {
        b->object().SetActive(shown);
        b->interactable = interactable;
    }
}

std::string F(int value) {
    return VT::StringTransformation(static_cast<double>(value));
}

}  // namespace

// Prices rise linearly with L, the highest level reached. For L = 10 a Rare costs 7 × 10 + 153 =
// 223 parts and 223 gold; a Legendary costs 10 × 9 + 380 = 470 parts, 12 × 9 + 300 = 408 gold and
// three essence. Both give minLvl 12 and maxLvl 15, meaning levels 12 to 14.
PanelCraft::Offer PanelCraft::OfferFor(int rarity, int L) {
    Offer offer;
    switch (rarity) {
        case 0:
            offer.priceParts = 6 * L + 74;
            offer.priceGold = 6 * L + 54;
            break;
        case 1:
            offer.priceParts = 7 * L + 153;
            offer.priceGold = 7 * L + 153;
            break;
        case 2:
            offer.priceParts = 8 * L + 222;
            offer.priceGold = 9 * L + 221;
            break;
        case kLegendary:
            offer.priceParts = 10 * (L - 1) + 380;
            offer.priceGold = 12 * (L - 1) + 300;
            offer.priceEssence = kLegendaryEssence;
            break;
        default:
            engine::Log::Warning("crafting: there is no rarity {}", rarity);
            // An unknown rarity returns the offer just as it was constructed, with no price or
            // level filled in.
            return offer;
    }
    offer.minLvl = std::max(1, L + kLowestFromTop);
    offer.maxLvl = L + kPastHighestFromTop;
    return offer;
}

std::string PanelCraft::TypeWord(int idArmor) {
    if (idArmor >= 0 && idArmor < static_cast<int>(kTypeWords.size()))
        return std::string(kTypeWords[static_cast<std::size_t>(idArmor)]);
    return std::string(kOtherType);
}

std::string PanelCraft::RarityWord(int idRarity) {
    return ValidRarity(idRarity) ? std::string(kRarityWords[static_cast<std::size_t>(idRarity)])
                                 : std::string();
}

std::string PanelCraft::RarityLine(int idRarity) {
    return ValidRarity(idRarity) ? std::string(kRarityLines[static_cast<std::size_t>(idRarity)])
                                 : std::string();
}

void PanelCraft::OnCreate() {
    instance = this;
}

void PanelCraft::OnFirstFrame() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    for (const auto& frame : frameRarity)
        if (engine::SceneObject* f = frame.Get()) f->SetActive(false);
}

bool PanelCraft::IsOpen() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->isActive();
}

void PanelCraft::OpenPanel() {
    // Picks and marks are reset together, so each opening starts at the prompt and no old choice
    // is still active behind cleared marks.
    idArmor = kNone;
    idRarity = kNone;
    for (const auto& tick : checkMark)
        if (engine::SceneObject* t = tick.Get()) t->SetActive(false);
    for (const auto& frame : frameRarity)
        if (engine::SceneObject* f = frame.Get()) f->SetActive(false);
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
    SoundManager::_PlaySound(Sound::selectMenu);
    RefreshOffer();  // the prompt is up from the first frame the panel shows
}

void PanelCraft::ClosePanel() {
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(false);
    SoundManager::_PlaySound(Sound::selectMenu);
}

void PanelCraft::ChooseArmor(int m) {
    idArmor = m;
    // One pass sets the new tick and clears the old one, so at most one shows.
    for (int i = 0; i < kSlots; ++i)
        if (engine::SceneObject* t = checkMark[static_cast<std::size_t>(i)].Get()) t->SetActive(i == m);
}

void PanelCraft::ChooseRarity(int m) {
    // A refused rarity leaves the earlier pick and its frame in place; idRarity therefore holds
    // kNone or a valid index.
    if (!ValidRarity(m)) {
        engine::Log::Warning("crafting: there is no rarity {}", m);
        return;
    }
    idRarity = m;
    for (int i = 0; i < kRarities; ++i)
        if (engine::SceneObject* f = frameRarity[static_cast<std::size_t>(i)].Get()) f->SetActive(i == m);
}

void PanelCraft::Tick() {
    if (IsOpen()) RefreshOffer();  // hidden, it has nothing to show; opening makes the offer afresh
}

void PanelCraft::RefreshOffer() {
    SetText(textCountEssence, std::to_string(Currency::legEssence));
    SetText(textCountParts, std::to_string(Currency::spareParts));

    const bool slotChosen = idArmor != kNone;
    const bool rarityChosen = idRarity != kNone;
    // With a pick missing only the labels are zeroed; priceParts and the other price fields keep
    // their last values. That is why Craft tests the picks themselves before it looks at any
    // price.
    if (!slotChosen || !rarityChosen) {
        SetText(textDescr,
                !slotChosen && !rarityChosen ? kChooseBoth : (rarityChosen ? kChooseType : kChooseRarity));
        // With no rarity chosen yet the ordinary button is the one shown, unable to take a tap.
        const bool legendary = idRarity == kLegendary;
        SetButton(btnCraft, !legendary, false);
        SetButton(btnLegCraft, legendary, false);
        for (const auto* label :
             {&textPrice, &textGold, &textLegPriceParts, &textLegPriceEssence, &textGoldLeg})
            SetText(*label, kNoPrice);
        return;
    }

    // The offer, from what the player has now and the highest level reached.
    armorType = TypeWord(idArmor);
    // This is the coloured line for display; the plain word comes from RarityWord.
    armorRarity = RarityLine(idRarity);
    const Offer offer = OfferFor(idRarity, GameManager::lvlMax);
    minLvl = offer.minLvl;
    maxLvl = offer.maxLvl;
    priceParts = offer.priceParts;
    priceGold = offer.priceGold;
    priceEssence = offer.priceEssence;

    const bool legendary = idRarity == kLegendary;
    // Exactly one of the two buttons is shown, and it takes a tap only while every balance covers
    // the offer. CanAfford reads the price fields, so they have to be set above first.
    SetButton(btnCraft, !legendary, !legendary && CanAfford());
    SetButton(btnLegCraft, legendary, legendary && CanAfford());
    SetText(textPrice, F(priceParts));
    SetText(textLegPriceParts, F(priceParts));
    SetText(textLegPriceEssence, F(priceEssence));
    SetText(textGold, F(priceGold));
    SetText(textGoldLeg, F(priceGold));
    // The upper bound is exclusive, hence the minus one: a highest level of 10 shows "12-14".
    SetText(textDescr, "Armor Type: " + armorType + "\nArmor Rarity: " + armorRarity +
                           "\nLevel: " + std::to_string(minLvl) + "-" + std::to_string(maxLvl - 1));
}

// Judges the prices stored by the last RefreshOffer, so it is only as fresh as that call. A
// balance exactly equal to the price is enough.
bool PanelCraft::CanAfford() const {
    return Currency::spareParts >= priceParts && Currency::gold >= static_cast<float>(priceGold) &&
           Currency::legEssence >= priceEssence;
}

void PanelCraft::Craft() {
    // The buttons only take a tap for a full, affordable offer; nothing else
    // may hand out an item for a price that was not paid.
    if (idArmor == kNone || !ValidRarity(idRarity)) {
        engine::Log::Warning("crafting: nothing to craft without a slot and a rarity");
        return;
    }
    RefreshOffer();  // the prices of this very moment
    if (!CanAfford()) {
        engine::Log::Warning("crafting: the balances do not cover the offer");
        return;
    }
    // Looked up before anything is paid, so a scene without the loot service costs the player
    // nothing.
    ProbabilityArmor* loot = ProbabilityArmor::instance.Get();
    if (!loot) {
        engine::Log::Error("crafting: the scene has no loot service; nothing is crafted");
        return;
    }

    Currency::MinusSpare(priceParts);
    Currency::MinusGold(static_cast<float>(priceGold));
    // Rolled once and kept in curLvl, the same value the result text prints below.
    curLvl = engine::Random::Range(minLvl, maxLvl);
    if (idRarity == kLegendary) Currency::MinusEssence(priceEssence);
    // Passes the plain rarity word, as armorRarity carries colour markup.
    loot->ArmorAsReward(armorType, RarityWord(idRarity), true);

    if (PanelNewItem* panel = PanelNewItem::instance.Get()) {
        // nameItem and spriteItem are read only after the reward call, never before it.
        panel->OpenPanel(std::string(kResultColor) + InventoryShop::nameItem + "</color>\n" + armorRarity +
                             " " + armorType + "\nLevel " + std::to_string(curLvl),
                         art::ArtLibrary::Get().Find(InventoryShop::spriteItem));
    }
    // Hidden directly, because ClosePanel would also play the menu sound alongside the upgrade
    // sound.
    if (engine::SceneObject* p = Panel.Get()) p->SetActive(false);
    UIScript::isNotifInventory = true;
    Quests::Count(Quests::kCrafts);
    // Follows the payment, the reward and the quest count, so the save includes all three.
    GameGPS::Save();
    SoundManager::_PlaySound(Sound::upgrade);
    Quests::RefreshNotif();
}
