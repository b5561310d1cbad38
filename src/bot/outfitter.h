#pragma once
/// `bot::Outfitter`: one visit to the bag in the hub, between levels, to
/// put on the drops that are better than what is worn.
///
/// It works the panels as a player does, one tap a step: opens the bag
/// ("Bag"), taps the four slot icons to read what is worn, taps each gear
/// row of the list (the potion's is skipped) and reads its info text, taps
/// "EquipButton" for the best row worth it (outfit_judge.h), and then reads
/// the worn items and the rows again, since the item taken off comes back
/// into the bag; when nothing left is worth it, it closes the info panel and
/// the bag. An equip counts once the slot icon shows the item put on; one
/// that did not take ends the visit. It also adds up the gear in the bag (the info panel's count of
/// each row) when it first looks and when it leaves, which tells the items a
/// level brought.
///
/// Asked to take apart what it will not wear, once nothing left is worth
/// putting on it disassembles each gear row the judge turned down (its info
/// panel's "DisassembleButton", or "DisassembleLegButton" for a legendary
/// one, then "DisassembleConfirmButton" in the question), every item of the
/// stack, and reads the rows once more to count what is left. Only rows
/// whose slot it has read and whose text it could judge are taken apart,
/// never the potions; a question that never shows ends the taking apart.
///
/// Where the scene has no bag panel, or the button does not open it, the
/// visit ends at once and reads nothing. The visit always ends: equips,
/// disassemblies and steps are all bounded.

#include <string>
#include <vector>

#include "bot/outfit_judge.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}

namespace bot {

class PlayerHand;

class Outfitter {
public:
    static constexpr int kMostEquips = 16;         ///< equips in one visit at the most
    static constexpr int kMostSteps = 1200;        ///< steps one visit may take at the most
    static constexpr int kWaitSteps = 10;          ///< steps a panel is given to show after a tap
    static constexpr int kMostDisassemblies = 40;  ///< items taken apart in one visit at the most

    /// `takeApartRejects`: disassemble the gear it will not wear before leaving.
    explicit Outfitter(bool takeApartRejects = false) : m_takeApart(takeApartRejects) {}

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// Items put on in this visit.
    int worn() const { return m_worn; }
    /// The bag was opened and its rows read.
    bool bagRead() const { return m_bagRead; }
    /// Gear items in the bag when the rows were first read, and when the visit ended.
    int gearAtStart() const { return m_gearAtStart; }
    int gearAtEnd() const { return m_gearAtEnd; }
    /// Items taken apart in this visit.
    int disassembled() const { return m_disassembled; }
    /// What the bot last saw worn.
    const WornOutfit& outfit() const { return m_outfit; }

private:
    enum class Phase { Opening, ReadingWorn, Scanning, Equipping, TakingApart, Closing, Done };

    void Open(PlayerHand& hand);
    void ReadWorn(PlayerHand& hand);
    void Scan(PlayerHand& hand);
    void EquipBest(PlayerHand& hand);
    void TakeApart(PlayerHand& hand);
    void NextReject();
    void Close(PlayerHand& hand);
    void StartClosing();
    enum class Info { Shown, Waiting, Never };
    /// After a tap: the info panel showing, still to come, or not coming.
    Info InfoAfterTap(PlayerHand& hand);
    void StartScan(PlayerHand& hand);
    void NextSlot(PlayerHand& hand);

    Phase m_phase = Phase::Opening;
    int m_steps = 0;
    int m_wait = 0;         // steps waited for a panel after the last tap
    bool m_tapped = false;  // the tap of the current sub-step was made; its result is read next
    int m_slot = 0;         // the slot icon being read
    WornOutfit m_outfit{};

    struct Row {
        engine::Ref<engine::SceneObject> object;
        std::string name;
        GearKind kind = GearKind::Unknown;
    };
    std::vector<Row> m_rows;  // the gear rows of this scan
    std::size_t m_row = 0;    // the row being read
    int m_gearCounted = 0;    // gear items counted in this scan
    int m_best = -1;          // the row worth putting on, -1 when none
    Judgement m_bestJudgement;
    std::string m_bestName;
    ItemReading m_expected;  // the text of the row put on, which its slot must show after
    int m_expectSlot = -1;   // the slot of an equip still to be seen, -1 when none

    /// A gear row turned down: its name and how many items its stack holds.
    struct Reject {
        std::string name;
        int count = 1;
    };
    bool m_takeApart = false;
    bool m_tookApart = false;       // the taking apart of this visit has run
    std::vector<Reject> m_rejects;  // this scan's rows to take apart
    std::size_t m_reject = 0;       // the reject being taken apart
    int m_apartStep = 0;            // where in one disassembly: row, button, question, confirm
    int m_disassembled = 0;

    int m_worn = 0;
    bool m_bagRead = false;
    int m_gearAtStart = 0;
    int m_gearAtEnd = 0;
};

}  // namespace bot
