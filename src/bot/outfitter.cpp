#include "bot/outfitter.h"

#include <string_view>

#include "bot/player_hand.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace bot {
namespace {

// The hub's bag and the panels beside it, by the names the scene gives them.
constexpr const char* kBagButton = "Bag";
constexpr const char* kBagPanel = "InventoryPanel";
constexpr const char* kBagRows = "InventoryGrid";
constexpr const char* kBagClose = "InventoryCloseButton";
constexpr const char* kInfoPanel = "ItemInfoPanel";
constexpr const char* kInfoTitle = "ItemInfoTitle";
constexpr const char* kInfoText = "ItemInfoText";
constexpr const char* kInfoCount = "ItemInfoCount";
constexpr const char* kInfoClose = "ItemInfoCloseButton";
constexpr const char* kEquipButton = "EquipButton";
constexpr const char* kUnequipButton = "UnequipButton";
constexpr const char* kDisassembleButton = "DisassembleButton";
constexpr const char* kDisassembleLegButton = "DisassembleLegButton";
constexpr const char* kQuestion = "DisassemblePanel";
constexpr const char* kQuestionConfirm = "DisassembleConfirmButton";
constexpr const char* kQuestionCancel = "DisassembleCancelButton";
constexpr std::string_view kSlotIconPrefix = "Icon";
constexpr std::string_view kPotionRow = "HealthPotion";

std::string SlotIconName(int slot) {
    return std::string(kSlotIconPrefix) + std::string(SlotWord(static_cast<GearSlot>(slot)));
}

/// The kind a slot holds when its picture does not tell; the weapon slot's
/// two kinds are told apart by the item's name or title.
GearKind KindOfSlot(int slot) {
    switch (static_cast<GearSlot>(slot)) {
        case GearSlot::Helmet:
            return GearKind::Helmet;
        case GearSlot::Armor:
            return GearKind::Armor;
        case GearSlot::Shield:
            return GearKind::Shield;
        case GearSlot::Weapon:
            break;
    }
    return GearKind::Unknown;
}

}  // namespace

void Outfitter::Step(PlayerHand& hand) {
    if (m_phase == Phase::Done) return;
    ++m_steps;
    if (m_steps > kMostSteps + 2 * kWaitSteps) {
        m_phase = Phase::Done;  // even the closing did not end: leave the panels as they are
        return;
    }
    if (m_steps > kMostSteps && m_phase != Phase::Closing) {
        engine::Log::Warning("bot: the bag visit took too long; closing the bag");
        StartClosing();
    }
    switch (m_phase) {
        case Phase::Opening:
            Open(hand);
            break;
        case Phase::ReadingWorn:
            ReadWorn(hand);
            break;
        case Phase::Scanning:
            Scan(hand);
            break;
        case Phase::Equipping:
            EquipBest(hand);
            break;
        case Phase::TakingApart:
            TakeApart(hand);
            break;
        case Phase::Closing:
            Close(hand);
            break;
        case Phase::Done:
            break;
    }
}

Outfitter::Info Outfitter::InfoAfterTap(PlayerHand& hand) {
    if (hand.Shown(kInfoPanel)) return Info::Shown;
    return ++m_wait > kWaitSteps ? Info::Never : Info::Waiting;
}

void Outfitter::Open(PlayerHand& hand) {
    if (!hand.Exists(kBagPanel)) {
        m_phase = Phase::Done;  // this hub has no bag: nothing to wear but what is worn
        return;
    }
    if (hand.Shown(kBagPanel)) {
        m_phase = Phase::ReadingWorn;
        m_slot = 0;
        m_tapped = false;
        return;
    }
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!hand.Tap(kBagButton)) m_phase = Phase::Done;
        return;
    }
    if (++m_wait > kWaitSteps) m_phase = Phase::Done;  // the button did not open it
}

void Outfitter::ReadWorn(PlayerHand& hand) {
    if (!hand.Shown(kBagPanel)) {
        StartClosing();  // closed under the bot's hand
        return;
    }
    WornSlot& slot = m_outfit[static_cast<std::size_t>(m_slot)];
    const std::string icon = SlotIconName(m_slot);
    if (!m_tapped) {
        slot = WornSlot{};
        m_tapped = true;
        m_wait = 0;
        if (!hand.Tap(icon)) NextSlot(hand);  // no such icon: the slot stays unknown
        return;
    }
    const Info info = InfoAfterTap(hand);
    if (info == Info::Waiting) return;
    if (info == Info::Shown) {
        const ItemReading reading = ReadItemInfo(hand.TextOf(kInfoText));
        if (reading.anyStat && hand.Shown(kUnequipButton)) {
            slot.state = WornSlot::State::Worn;
            slot.reading = reading;
            slot.kind = KindOfPicture(hand.PictureOf(icon));
            if (slot.kind == GearKind::Unknown) slot.kind = KindOfSlot(m_slot);
            if (slot.kind == GearKind::Unknown) slot.kind = KindOfName(hand.TextOf(kInfoTitle));
        } else if (reading.notEquipped) {
            slot.state = WornSlot::State::Empty;
        }
    }
    NextSlot(hand);
}

void Outfitter::NextSlot(PlayerHand& hand) {
    m_tapped = false;
    if (++m_slot < kGearSlots) return;
    if (m_expectSlot >= 0) {
        // An equip counts once its slot shows the item put on; one that did not take ends the visit.
        const WornSlot& slot = m_outfit[static_cast<std::size_t>(m_expectSlot)];
        m_expectSlot = -1;
        if (slot.state != WornSlot::State::Worn || !SameAmounts(slot.reading, m_expected)) {
            engine::Log::Warning("bot: {} was not put on; leaving the bag", m_bestName);
            StartClosing();
            return;
        }
        ++m_worn;
        engine::Log::Debug("bot: put on {}", m_bestName);
    }
    StartScan(hand);
}

void Outfitter::StartScan(PlayerHand& hand) {
    m_rows.clear();
    for (const auto& object : hand.ShownChildren(kBagRows)) {
        if (!object || object->name == kPotionRow) continue;
        Row row;
        row.object = object;
        row.name = object->name;
        row.kind = KindOfPicture(PlayerHand::PictureOf(*object));
        if (row.kind == GearKind::Unknown) row.kind = KindOfName(row.name);
        m_rows.push_back(std::move(row));
    }
    m_row = 0;
    m_gearCounted = 0;
    m_rejects.clear();
    m_best = -1;
    m_bestJudgement = {};
    m_tapped = false;
    m_phase = Phase::Scanning;
}

void Outfitter::Scan(PlayerHand& hand) {
    if (m_row >= m_rows.size()) {
        m_gearAtEnd = m_gearCounted;
        if (!m_bagRead) m_gearAtStart = m_gearCounted;
        m_bagRead = true;
        m_tapped = false;
        m_wait = 0;
        if (m_best >= 0 && m_worn < kMostEquips) {
            m_phase = Phase::Equipping;
        } else if (m_takeApart && !m_tookApart && m_best < 0 && !m_rejects.empty()) {
            // Nothing left is worth wearing: what was turned down goes for parts, then a last count.
            m_tookApart = true;
            m_phase = Phase::TakingApart;
            m_reject = 0;
            m_apartStep = 0;
        } else {
            StartClosing();
        }
        return;
    }
    Row& row = m_rows[m_row];
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (PlayerHand::TapObject(row.object.Get())) return;
        ++m_gearCounted;  // a row that takes no tap still stands for an item
        ++m_row;
        m_tapped = false;
        return;
    }
    const Info info = InfoAfterTap(hand);
    if (info == Info::Waiting) return;
    m_tapped = false;
    ++m_row;
    if (info == Info::Never) {
        ++m_gearCounted;  // it opened nothing (its stack is gone): counted as one
        return;
    }
    const auto count = ReadAmount(hand.TextOf(kInfoCount));
    const int items = count && *count >= 1.0f ? static_cast<int>(*count) : 1;
    m_gearCounted += items;
    if (!hand.CanTap(kEquipButton)) return;
    const GearKind kind = row.kind != GearKind::Unknown ? row.kind : KindOfName(hand.TextOf(kInfoTitle));
    const ItemReading reading = ReadItemInfo(hand.TextOf(kInfoText));
    const Judgement judgement = JudgeDrop(reading, kind, m_outfit);
    // Turned down on a full reading only: its slot was read and its text judged.
    const auto slot = SlotOf(kind);
    if (!judgement.worth && slot && reading.anyStat &&
        m_outfit[static_cast<std::size_t>(*slot)].state == WornSlot::State::Worn)
        m_rejects.push_back({row.name, items});
    if (judgement.worth && (m_best < 0 || Better(judgement, m_bestJudgement))) {
        m_best = static_cast<int>(m_row - 1);
        m_bestJudgement = judgement;
        m_bestName = row.name;
        m_expected = reading;
        row.kind = kind;
    }
}

void Outfitter::EquipBest(PlayerHand& hand) {
    const Row& row = m_rows[static_cast<std::size_t>(m_best)];
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        // The row still shows the item judged (rows are laid out again as stacks change).
        if (!row.object || row.object->name != m_bestName || !PlayerHand::TapObject(row.object.Get()))
            StartClosing();
        return;
    }
    const Info info = InfoAfterTap(hand);
    if (info == Info::Waiting) return;
    m_tapped = false;
    m_wait = 0;
    if (info == Info::Never || !hand.Tap(kEquipButton)) {
        StartClosing();
        return;
    }
    // What came off is back in the bag: look at what is worn and at the rows again.
    m_expectSlot = static_cast<int>(*SlotOf(m_rows[static_cast<std::size_t>(m_best)].kind));
    m_phase = Phase::ReadingWorn;
    m_slot = 0;
}

void Outfitter::NextReject() {
    ++m_reject;
    m_apartStep = 0;
    m_tapped = false;
}

void Outfitter::TakeApart(PlayerHand& hand) {
    const bool full = m_disassembled >= kMostDisassemblies;
    if (full || m_reject >= m_rejects.size() || !hand.Shown(kBagPanel)) {
        if (hand.Shown(kInfoPanel) && hand.Tap(kInfoClose)) return;
        StartScan(hand);  // count what is left (and make sure nothing left is worth wearing)
        return;
    }
    Reject& reject = m_rejects[m_reject];
    switch (m_apartStep) {
        case 0: {  // the row, found by its name: the rows were laid out again since the scan
            m_wait = 0;
            engine::SceneObject* row = nullptr;
            for (const auto& object : hand.ShownChildren(kBagRows)) {
                if (object && object->name == reject.name) row = object.Get();
            }
            if (!row || !PlayerHand::TapObject(row)) {
                NextReject();  // its stack is gone
                return;
            }
            m_apartStep = 1;
            return;
        }
        case 1: {  // its info panel, then the button the item's rarity shows
            const Info info = InfoAfterTap(hand);
            if (info == Info::Waiting) return;
            if (info == Info::Never || hand.TextOf(kInfoTitle).empty() ||
                !(hand.Tap(kDisassembleButton) || hand.Tap(kDisassembleLegButton))) {
                NextReject();
                return;
            }
            m_wait = 0;
            m_apartStep = 2;
            return;
        }
        case 2:  // the question
            if (!hand.Shown(kQuestion)) {
                if (++m_wait > kWaitSteps) {
                    engine::Log::Warning("bot: no disassembly question came; keeping the rest");
                    m_reject = m_rejects.size();
                }
                return;
            }
            if (!hand.Tap(kQuestionConfirm)) {
                hand.Tap(kQuestionCancel);
                m_reject = m_rejects.size();
                return;
            }
            m_wait = 0;
            m_apartStep = 3;
            return;
        default:  // the question gone with the item
            if (hand.Shown(kQuestion)) {
                if (++m_wait > kWaitSteps) {
                    hand.Tap(kQuestionCancel);
                    m_reject = m_rejects.size();
                }
                return;
            }
            ++m_disassembled;
            engine::Log::Debug("bot: took {} apart", reject.name);
            if (--reject.count > 0) {
                m_apartStep = 0;  // the next item of the same stack
                return;
            }
            NextReject();
            return;
    }
}

void Outfitter::StartClosing() {
    m_phase = Phase::Closing;
    m_wait = 0;
    m_tapped = false;
}

void Outfitter::Close(PlayerHand& hand) {
    if (hand.Shown(kQuestion) && hand.Tap(kQuestionCancel)) return;
    if (hand.Shown(kInfoPanel) && hand.Tap(kInfoClose)) return;
    if (hand.Shown(kBagPanel) && m_wait++ < kWaitSteps) {
        hand.Tap(kBagClose);
        return;
    }
    m_phase = Phase::Done;
}

}  // namespace bot
