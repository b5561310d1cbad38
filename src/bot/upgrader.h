#pragma once
/// `bot::Upgrader`: one try at upgrading the weakest worn item in the hub.
///
/// Gear upgrade takes its item from the bag, so the bot works it as a
/// player must, one tap a step: in the bag ("Bag") it taps the slot icon of
/// the weakest worn item (spend_judge.h), checks the info panel shows that
/// item and takes it off ("UnequipButton"), finds its row among the bag's
/// (the same kind and level, the same amounts in its info text), closes the
/// bag, opens "Upgrade" (which opens the bag beside it), taps the row and
/// reads "UpgradeInfo": "Upgrade Chance: N%" taps "UpgradeButton" when the
/// odds are worth the price ("UpgradePriceGold") against the gold on hand
/// ("GoldValue", spend_judge.h), and the new-item panel showing tells a success (a
/// failure only shows the alert, and the item stays as it was); "Not enough
/// resources" is remembered with the balances on screen, and while they
/// have not grown since, later visits do not take anything off to look
/// again; odds too poor for the gold are remembered with the gold that would
/// make them worth it, and the item is looked at again only once the gold
/// shown reaches it. Every panel is closed at the end; putting the item back on is the
/// next bag visit's (an empty slot is always filled).
///
/// One try a visit; the visit's steps are bounded, and a hub without the
/// panels ends it at once.

#include <string>
#include <vector>

#include "bot/outfit_judge.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}

namespace bot {

class PlayerHand;

/// What the upgrade visits remember from one hub stay to the next.
struct UpgradeMemory {
    bool wasShort = false;       ///< the last look said "Not enough resources"
    float gold = -1.0f;          ///< the gold shown then (-1: not read)
    float runes = -1.0f;         ///< the rune upgrades shown then (-1: not read)
    bool runesOnly = false;      ///< … and the gold covered the price: only rune upgrades were short
    bool lowChance = false;      ///< the last look found the chance too low for the gold …
    ItemReading lowChanceItem;   ///< … for this item, not looked at again …
    float lowChanceGold = 0.0f;  ///< … until the gold shown is at least this
};

class Upgrader {
public:
    static constexpr int kMostSteps = 600;  ///< steps one visit may take at the most
    static constexpr int kWaitSteps = 10;   ///< steps a panel is given to show after a tap

    Upgrader(const WornOutfit& worn, UpgradeMemory& memory);

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// An upgrade was paid for, and whether it took.
    bool tried() const { return m_tried; }
    bool upgraded() const { return m_upgraded; }
    /// A worn item was taken off for it (the next bag visit puts it back on).
    bool tookOff() const { return m_tookOff; }

private:
    enum class Phase {
        Looking,  // the balances, when the last look was short
        OpeningBag,
        TakingOff,
        FindingRow,
        ClosingBag,
        OpeningUpgrade,
        Picking,
        Result,
        Closing,
        Done
    };

    void Look(PlayerHand& hand);
    void OpenBag(PlayerHand& hand);
    void TakeOff(PlayerHand& hand);
    void FindRow(PlayerHand& hand);
    void CloseBag(PlayerHand& hand);
    void OpenUpgrade(PlayerHand& hand);
    void Pick(PlayerHand& hand);
    void Result(PlayerHand& hand);
    /// Closes one panel a step; true when none is left open.
    bool CloseAll(PlayerHand& hand);
    void StartClosing();
    void ReadBalances(PlayerHand& hand, float& gold, float& runes);
    /// Whether a panel came within the wait after a tap (`shown`); false once it is over.
    bool Waiting(bool shown);

    WornOutfit m_worn;
    UpgradeMemory& m_memory;
    int m_slot = -1;  // the worn slot to upgrade
    Phase m_phase = Phase::Done;
    int m_steps = 0;
    int m_wait = 0;
    bool m_tapped = false;
    bool m_peeked = false;   // the upgrade panel was opened only to read the balances
    bool m_forGold = false;  // the look waits for the gold poor odds asked for

    std::vector<engine::Ref<engine::SceneObject>> m_candidates;  // rows that may be the item
    std::size_t m_candidate = 0;
    std::string m_row;  // the item's row name, once found

    bool m_tookOff = false;
    bool m_tried = false;
    bool m_upgraded = false;
};

}  // namespace bot
