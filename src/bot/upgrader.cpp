/*
 * Works the hub's bag and upgrade panels as a state machine that Step moves on by one look or tap
 * a call. The phases that tap share m_tapped and m_wait: the first call taps and zeroes the wait,
 * later calls look for what the tap should bring up, and the flag is cleared before the next phase
 * that taps. Giving up once the bag is open goes through StartClosing, and CloseAll then leads to
 * Done. What a look learned goes into the caller's UpgradeMemory, held by reference, so it must
 * outlive this object.
 */
#include "bot/upgrader.h"

#include "bot/panel_reading.h"
#include "bot/player_hand.h"
#include "bot/spend_judge.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace bot {
namespace {

constexpr const char* kUpgradeButton = "Upgrade";  ///< the hub's button
constexpr const char* kPanel = "UpgradePanel";
constexpr const char* kInfo = "UpgradeInfo";
constexpr const char* kDoUpgrade = "UpgradeButton";
constexpr const char* kClose = "UpgradeCloseButton";
constexpr const char* kBagButton = "Bag";
constexpr const char* kBagPanel = "InventoryPanel";
constexpr const char* kBagRows = "InventoryGrid";
constexpr const char* kBagClose = "InventoryCloseButton";
constexpr const char* kItemInfo = "ItemInfoPanel";
constexpr const char* kItemText = "ItemInfoText";
constexpr const char* kItemClose = "ItemInfoCloseButton";
constexpr const char* kUnequip = "UnequipButton";
constexpr const char* kNewItemPanel = "NewItemPanel";
constexpr const char* kNewItemClose = "NewItemCloseButton";
constexpr const char* kGold = "GoldValue";  ///< the hub's top bar
constexpr const char* kPriceGold = "UpgradePriceGold";
constexpr const char* kPriceRunes = "UpgradePrice";
/// The rune upgrades the bag shows beside gear upgrade.
constexpr const char* kRunes = "BagRuneUpgrade";
// FindRow passes over rows of this name before it looks at level or kind.
constexpr std::string_view kPotionRow = "HealthPotion";

std::string SlotIconName(int slot) {
    return "Icon" + std::string(SlotWord(static_cast<GearSlot>(slot)));
}

}  // namespace

Upgrader::Upgrader(const WornOutfit& worn, UpgradeMemory& memory) : m_worn(worn), m_memory(memory) {
    const auto weakest = WeakestWorn(worn);
    if (!weakest) return;  // nothing worn has been read: Done
    m_slot = static_cast<int>(*weakest);
    const WornSlot& target = m_worn[static_cast<std::size_t>(m_slot)];
    // Poor odds hold back only the item they were read for. If another item is the weakest now, or
    // this one's amounts have changed, m_forGold stays false.
    m_forGold = m_memory.lowChance && SameAmounts(target.reading, m_memory.lowChanceItem);
    m_phase = m_memory.wasShort || m_forGold ? Phase::Looking : Phase::OpeningBag;
}

void Upgrader::Step(PlayerHand& hand) {
    if (m_phase == Phase::Done) return;
    ++m_steps;
    // The hard stop: closing starts at step 601 at the latest, and 600 + 4 * 10 = 640 leaves it
    // forty steps, so step 641 ends the visit even with a panel still open.
    if (m_steps > kMostSteps + 4 * kWaitSteps) {
        m_phase = Phase::Done;
        return;
    }
    // A visit already closing is left alone: StartClosing would zero m_wait on every step and
    // CloseAll would never reach its own limit.
    if (m_steps > kMostSteps && m_phase != Phase::Closing) {
        engine::Log::Warning("bot: the upgrade visit took too long; closing the panels");
        StartClosing();
    }
    switch (m_phase) {
        case Phase::Looking:
            Look(hand);
            break;
        case Phase::OpeningBag:
            OpenBag(hand);
            break;
        case Phase::TakingOff:
            TakeOff(hand);
            break;
        case Phase::FindingRow:
            FindRow(hand);
            break;
        case Phase::ClosingBag:
            CloseBag(hand);
            break;
        case Phase::OpeningUpgrade:
            OpenUpgrade(hand);
            break;
        case Phase::Picking:
            Pick(hand);
            break;
        case Phase::Result:
            Result(hand);
            break;
        case Phase::Closing:
            if (CloseAll(hand)) {
                // After a look that found the balances grown, the closed panels are where the real
                // visit begins. Clearing m_peeked makes the next closing the last one, and
                // clearing m_tapped lets OpenBag tap.
                m_phase = m_peeked ? Phase::OpeningBag : Phase::Done;
                m_peeked = false;
                m_tapped = false;
            }
            break;
        case Phase::Done:
            break;
    }
}

// True means "return and look again next step". False means either shown or out of time, so
// callers test the panel again afterwards. With kWaitSteps at 10, ten misses give true and the
// eleventh gives false, counted from where the caller zeroed m_wait.
bool Upgrader::Waiting(bool shown) {
    if (shown) return false;
    return ++m_wait <= kWaitSteps;
}

// An amount that cannot be read becomes -1, the same mark UpgradeMemory uses, so it is never
// mistaken for a balance of zero.
void Upgrader::ReadBalances(PlayerHand& hand, float& gold, float& runes) {
    const auto g = ReadAmount(hand.TextOf(kGold));
    const auto r = ReadAmount(hand.TextOf(kRunes));
    gold = g ? *g : -1.0f;
    runes = r ? *r : -1.0f;
}

// Decides whether taking the item off is worth the taps. The gold test comes first, so it alone
// decides when both a shortage and poor odds are remembered.
void Upgrader::Look(PlayerHand& hand) {
    if (m_forGold) {
        // The gold shows in the hub's top bar: no panel to open.
        const auto gold = ReadAmount(hand.TextOf(kGold));
        if (gold && *gold >= m_memory.lowChanceGold) {
            m_phase = Phase::OpeningBag;
            return;
        }
        engine::Log::Debug("bot: the weakest item's upgrade is still a gamble for {} gold",
                           gold ? *gold : -1.0f);
        m_phase = Phase::Done;
        return;
    }
    // The rune upgrades show only beside gear upgrade: a look at the panel, nothing chosen.
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!hand.Exists(kPanel) || !hand.Tap(kUpgradeButton)) m_phase = Phase::Done;
        return;
    }
    if (Waiting(hand.Shown(kPanel))) return;
    float gold = -1.0f, runes = -1.0f;
    ReadBalances(hand, gold, runes);
    // Growth in either balance is enough, as the memory does not say here which one was short.
    // From 500 gold and 3 runes, a reading of 450 and 4 counts as grown; an unread balance never
    // does.
    const bool grown = (gold >= 0.0f && gold > m_memory.gold) ||
                       (runes >= 0.0f && (m_memory.runes < 0.0f || runes > m_memory.runes));
    if (!grown) engine::Log::Debug("bot: still not enough for an upgrade ({} gold, {} runes)", gold, runes);
    // The panel must really be up: the gold alone could have grown while the panel never came, and
    // then the visit ends after closing.
    m_peeked = grown && hand.Shown(kPanel);
    StartClosing();
}

void Upgrader::OpenBag(PlayerHand& hand) {
    if (!hand.Exists(kBagPanel) || !hand.Exists(kPanel)) {
        m_phase = Phase::Done;  // no bag or no gear upgrade in this hub
        return;
    }
    if (hand.Shown(kBagPanel)) {
        m_phase = Phase::TakingOff;
        m_tapped = false;
        return;
    }
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!hand.Tap(kBagButton)) m_phase = Phase::Done;
        return;
    }
    // The bag never came up and nothing has been taken off, so the visit can end without a closing
    // pass.
    if (++m_wait > kWaitSteps) m_phase = Phase::Done;
}

void Upgrader::TakeOff(PlayerHand& hand) {
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!hand.Tap(SlotIconName(m_slot))) StartClosing();
        return;
    }
    if (Waiting(hand.Shown(kItemInfo))) return;
    // Read even when the wait ran out; the test below then rejects it because the info panel is
    // not shown. The unequip tap stands last in that test, so it happens only once the item has
    // matched.
    const ItemReading reading = ReadItemInfo(hand.TextOf(kItemText));
    // Only the item the bag visit read: anything else worn there is left alone.
    if (!hand.Shown(kItemInfo) || !SameAmounts(reading, m_worn[static_cast<std::size_t>(m_slot)].reading) ||
        !hand.Tap(kUnequip)) {
        StartClosing();
        return;
    }
    m_tookOff = true;
    m_phase = Phase::FindingRow;
    m_candidates.clear();
    m_candidate = 0;
    m_tapped = false;
    m_wait = 0;
}

// Works in two stages over several steps: first it gathers the rows that fit by level and slot,
// then it opens them one by one until the info text shows the same amounts as the item taken off.
void Upgrader::FindRow(PlayerHand& hand) {
    const WornSlot& target = m_worn[static_cast<std::size_t>(m_slot)];
    if (m_candidates.empty()) {
        // The item came back into the bag as a row named for it and its level.
        const std::string level = "[" + std::to_string(target.reading.level) + "]";
        for (const auto& row : hand.ShownChildren(kBagRows)) {
            if (!row || row->name == kPotionRow || !row->name.ends_with(level)) continue;
            // The picture decides the kind, and the row's name is asked only when the picture is
            // not recognised.
            GearKind kind = KindOfPicture(PlayerHand::PictureOf(*row));
            if (kind == GearKind::Unknown) kind = KindOfName(row->name);
            const auto slot = SlotOf(kind);
            if (slot && static_cast<int>(*slot) == m_slot) m_candidates.push_back(row);
        }
        // An empty list is tried again on later steps, which gives the bag time to list the item.
        if (m_candidates.empty() && ++m_wait > kWaitSteps) {
            engine::Log::Warning("bot: the item taken off is not in the bag");
            StartClosing();
        }
        return;
    }
    if (m_candidate >= m_candidates.size()) {
        StartClosing();
        return;
    }
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!PlayerHand::TapObject(m_candidates[m_candidate].Get())) {
            ++m_candidate;
            m_tapped = false;
        }
        return;
    }
    if (Waiting(hand.Shown(kItemInfo))) return;
    // The flag and the index move on before the checks, so each early return below leads to the
    // next candidate on the following step.
    m_tapped = false;
    const engine::SceneObject* row = m_candidates[m_candidate].Get();
    ++m_candidate;
    if (!row || !hand.Shown(kItemInfo)) return;
    if (!SameAmounts(ReadItemInfo(hand.TextOf(kItemText)), target.reading)) return;
    // The name is kept, not the object, because Pick searches the rows again after the bag has
    // been closed and reopened.
    m_row = row->name;
    m_phase = Phase::ClosingBag;
    m_wait = 0;
}

void Upgrader::CloseBag(PlayerHand& hand) {
    // Gear upgrade opens the bag itself, beside it.
    if (hand.Shown(kItemInfo) && hand.Tap(kItemClose)) return;
    if (hand.Shown(kBagPanel)) {
        hand.Tap(kBagClose);
        if (++m_wait > kWaitSteps) StartClosing();
        return;
    }
    m_phase = Phase::OpeningUpgrade;
    m_tapped = false;
}

void Upgrader::OpenUpgrade(PlayerHand& hand) {
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!hand.Tap(kUpgradeButton)) StartClosing();
        return;
    }
    // Both panels are needed: the upgrade panel shows the odds, and the item is picked from the
    // bag's rows.
    const bool open = hand.Shown(kPanel) && hand.Shown(kBagPanel);
    if (Waiting(open)) return;
    if (!open) {
        StartClosing();
        return;
    }
    m_phase = Phase::Picking;
    m_tapped = false;
}

void Upgrader::Pick(PlayerHand& hand) {
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        engine::SceneObject* row = nullptr;
        for (const auto& object : hand.ShownChildren(kBagRows)) {
            if (object && object->name == m_row) row = object.Get();
        }
        if (!row || !PlayerHand::TapObject(row)) StartClosing();
        return;
    }
    const UpgradeOutlook outlook = ReadUpgradeInfo(hand.TextOf(kInfo));
    // Waits for text that can be understood, not for a panel. If none comes in time, the kind is
    // still Unknown and the default case closes up.
    if (Waiting(outlook.kind != UpgradeOutlook::Kind::Unknown)) return;
    const WornSlot& target = m_worn[static_cast<std::size_t>(m_slot)];
    switch (outlook.kind) {
        case UpgradeOutlook::Kind::Chance: {
            const float price = ReadAmount(hand.TextOf(kPriceGold)).value_or(-1.0f);
            const float gold = ReadAmount(hand.TextOf(kGold)).value_or(-1.0f);
            if (!UpgradeWorthIt(outlook.chance, price, gold)) {
                engine::Log::Debug("bot: an upgrade at {}% is not worth {} of {} gold", outlook.chance, price,
                                   gold);
                m_memory.lowChance = true;
                m_memory.lowChanceItem = target.reading;
                // By the rule in spend_judge.h, a 40% chance at 1000 gold has an expected cost of
                // 2500, which at a share of 0.8 asks for about 3125. Without a readable price the
                // mark is 0, so any gold reading lets the next visit look again.
                m_memory.lowChanceGold = price > 0.0f ? GoldForUpgrade(outlook.chance, price) : 0.0f;
                break;
            }
            if (!hand.Tap(kDoUpgrade)) break;
            m_tried = true;
            // Old findings are dropped only after the upgrade button was tapped; a refused tap
            // leaves the memory as it was.
            m_memory.wasShort = m_memory.runesOnly = false;
            m_memory.lowChance = false;
            m_phase = Phase::Result;
            m_wait = 0;
            return;
        }
        case UpgradeOutlook::Kind::Short:
            m_memory.wasShort = true;
            // These balances are the mark the next visit's Look has to see exceeded.
            ReadBalances(hand, m_memory.gold, m_memory.runes);
            // An unread rune count fails the second test and an unread rune price, as -1, fails
            // the third. With 900 gold against a price of 500 and 1 rune against 3, the flag is
            // set.
            m_memory.runesOnly = m_memory.gold >= ReadAmount(hand.TextOf(kPriceGold)).value_or(-1.0f) &&
                                 m_memory.runes >= 0.0f &&
                                 m_memory.runes < ReadAmount(hand.TextOf(kPriceRunes)).value_or(-1.0f);
            engine::Log::Debug("bot: not enough for an upgrade ({} gold, {} runes)", m_memory.gold,
                               m_memory.runes);
            break;
        default:
            break;
    }
    StartClosing();
}

void Upgrader::Result(PlayerHand& hand) {
    // A success closes the bag and the panel and shows the new item; a failure only the alert.
    if (Waiting(hand.Shown(kNewItemPanel))) return;
    // No panel by the end of the wait counts as a failed upgrade.
    m_upgraded = hand.Shown(kNewItemPanel);
    engine::Log::Debug("bot: the upgrade {}", m_upgraded ? "took" : "failed");
    StartClosing();
}

void Upgrader::StartClosing() {
    m_phase = Phase::Closing;
    m_wait = 0;
}

// Returns after each tap that lands, so the next step sees its effect before another panel is
// touched. A tap that is refused falls through to the next open panel.
bool Upgrader::CloseAll(PlayerHand& hand) {
    if (m_wait++ > kWaitSteps) return true;  // they would not close: leave them
    if (hand.Shown(kNewItemPanel) && hand.Tap(kNewItemClose)) return false;
    if (hand.Shown(kPanel) && hand.Tap(kClose)) return false;
    if (hand.Shown(kItemInfo) && hand.Tap(kItemClose)) return false;
    if (hand.Shown(kBagPanel) && hand.Tap(kBagClose)) return false;
    return !hand.Shown(kNewItemPanel) && !hand.Shown(kPanel) && !hand.Shown(kBagPanel);
}

}  // namespace bot
