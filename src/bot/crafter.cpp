/*
 * Works the crafting panel as a state machine with one phase handled per `Step`, so the effect of
 * a tap is read in a later step. A slot starts at the highest rarity, choosing a rarity leads to
 * reading the offer, and reading either crafts, lowers the rarity or moves to the next slot.
 * `m_slot`, `m_rarity` and `m_wait` carry the position between steps. Once the panel is up, the
 * phases end by way of closing, unless the step limit cuts them off.
 */
#include "bot/crafter.h"

#include <string>

#include "bot/panel_reading.h"
#include "bot/player_hand.h"
#include "bot/spend_judge.h"
#include "platform/engine/log.h"

namespace bot {
namespace {

constexpr const char* kCraftingButton = "Crafting";  ///< the hub's button
constexpr const char* kPanel = "CraftPanel";
constexpr const char* kDescr = "CraftDescr";
constexpr const char* kCraft = "CraftButton";
constexpr const char* kLegCraft = "CraftLegButton";
constexpr const char* kClose = "CraftCloseButton";
constexpr const char* kNewItemPanel = "NewItemPanel";
constexpr const char* kNewItemClose = "NewItemCloseButton";
constexpr const char* kNewItemText = "NewItemText";
constexpr const char* kParts = "CraftParts";
constexpr const char* kEssence = "CraftEssence";
constexpr const char* kGold = "GoldValue";
constexpr int kLegendary = 3;

std::string SlotButton(int craftSlot) {
    return "CraftSlotButton" + std::to_string(craftSlot);
}

std::string RarityButton(int rarity) {
    return "CraftRarityButton" + std::to_string(rarity);
}

}  // namespace

// The outfit and the order of slots are fixed here, so the whole visit judges by what was worn at
// its start.
Crafter::Crafter(const WornOutfit& worn) : m_worn(worn), m_order(CraftOrder(worn)) {}

void Crafter::Step(PlayerHand& hand) {
    if (m_phase == Phase::Done) return;
    ++m_steps;
    // There are two limits: past 400 steps the visit turns to closing, which ends itself within 11
    // steps, and past 420 it stops wherever it is.
    if (m_steps > kMostSteps + 2 * kWaitSteps) {
        m_phase = Phase::Done;
        return;
    }
    // A visit already closing is left alone, or `m_wait` would be reset every step and closing
    // could not run out.
    if (m_steps > kMostSteps && m_phase != Phase::Closing) StartClosing();
    switch (m_phase) {
        case Phase::Opening:
            Open(hand);
            break;
        case Phase::ChoosingSlot:
            if (m_slot >= m_order.size() || !hand.Shown(kPanel)) {
                engine::Log::Debug("bot: nothing worth crafting for {} spare parts, {} essence and {} gold",
                                   hand.TextOf(kParts), hand.TextOf(kEssence), hand.TextOf(kGold));
                StartClosing();
                break;
            }
            // Each slot starts over from Legendary, as the slot before may have ended at a lower
            // rarity.
            m_rarity = kLegendary;
            m_phase = hand.Tap(SlotButton(m_order[m_slot])) ? Phase::ChoosingRarity : Phase::Closing;
            break;
        case Phase::ChoosingRarity:
            m_wait = 0;
            m_phase = hand.Tap(RarityButton(m_rarity)) ? Phase::Reading : Phase::Closing;
            break;
        case Phase::Reading:
            Read(hand);
            break;
        case Phase::Crafting:
            // The craft closes the panel and announces the item in the new-item panel.
            if (hand.Shown(kNewItemPanel)) {
                m_crafted = true;
                engine::Log::Debug("bot: crafted {}", hand.TextOf(kNewItemText));
                StartClosing();
            } else if (++m_wait > kWaitSteps) {
                engine::Log::Warning("bot: the craft announced nothing");
                StartClosing();
            }
            break;
        case Phase::Closing:
            Close(hand);
            break;
        case Phase::Done:
            break;
    }
}

void Crafter::Open(PlayerHand& hand) {
    if (m_order.empty() || !hand.Exists(kPanel)) {
        m_phase = Phase::Done;  // nothing to judge against, or no panel in this hub
        return;
    }
    if (hand.Shown(kPanel)) {
        m_slot = 0;
        m_phase = Phase::ChoosingSlot;
        return;
    }
    // The button is tapped once only; the steps after it just look whether the panel came up.
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!hand.Tap(kCraftingButton)) m_phase = Phase::Done;
        return;
    }
    if (++m_wait > kWaitSteps) m_phase = Phase::Done;  // the button did not open it
}

void Crafter::Read(PlayerHand& hand) {
    const int craftSlot = m_order[m_slot];
    const CraftOffer offer = ReadCraftOffer(hand.TextOf(kDescr));
    // The text may still be for the slot or rarity chosen before, so the offer must match both
    // before it is judged. The eleventh mismatch gives the slot up.
    if (!offer.read || offer.kind != KindOfCraftSlot(craftSlot) || offer.rarity != m_rarity) {
        // The offer is made each frame: give it a few.
        if (++m_wait > kWaitSteps) NextSlot();
        return;
    }
    const auto gearSlot = SlotOf(offer.kind);
    if (!gearSlot || !CraftBeats(offer, m_worn[static_cast<std::size_t>(*gearSlot)])) {
        NextSlot();  // a lower rarity over the same levels would not beat it either
        return;
    }
    const char* button = m_rarity == kLegendary ? kLegCraft : kCraft;
    if (hand.Tap(button)) {
        engine::Log::Debug("bot: crafting a {} {} of levels {}-{}", RarityWord(offer.rarity),
                           KindWord(offer.kind), offer.minLevel, offer.maxLevel);
        m_wait = 0;
        m_phase = Phase::Crafting;
        return;
    }
    // Not affordable: the next lower rarity.
    if (--m_rarity < 0) {
        // The rarities ran 3, 2, 1, 0 without an accepted tap; `m_rarity` is now -1 and is set
        // afresh with the next slot.
        NextSlot();
        return;
    }
    m_phase = Phase::ChoosingRarity;
}

void Crafter::NextSlot() {
    ++m_slot;
    m_phase = Phase::ChoosingSlot;
}

void Crafter::StartClosing() {
    m_phase = Phase::Closing;
    m_wait = 0;
}

void Crafter::Close(PlayerHand& hand) {
    // Taps are tried for ten steps, and one that takes ends the step so that the next can see its
    // effect. The eleventh step only looks, then ends the visit either way.
    if (m_wait++ < kWaitSteps) {
        if (hand.Shown(kNewItemPanel) && hand.Tap(kNewItemClose)) return;
        if (hand.Shown(kPanel) && hand.Tap(kClose)) return;
    }
    if (!hand.Shown(kNewItemPanel) && !hand.Shown(kPanel)) {
        m_phase = Phase::Done;
        return;
    }
    if (m_wait > kWaitSteps) m_phase = Phase::Done;  // they would not close: leave them
}

}  // namespace bot
