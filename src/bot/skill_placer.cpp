/*
 * Works the skill panel in small steps, one call of Step at a time. Read takes a full picture of
 * entries and slots, has PlanSkills judge it and keeps only the first placement; the phases from
 * Selecting to Checking carry that one out and lead back to Read, so the next is chosen from the
 * panel as it then stands. What a reading cannot show, the slots that refused, is carried over in
 * m_stuck.
 */
#include "bot/skill_placer.h"

#include <string>

#include "bot/panel_reading.h"
#include "bot/player_hand.h"
#include "platform/engine/log.h"

namespace bot {
namespace {

constexpr const char* kSkillsButton = "Skills";  ///< the hub's button
constexpr const char* kPanel = "SkillsPanel";
constexpr const char* kAppoint = "SkillAppointButton";
constexpr const char* kAppointCaption = "SkillAppointCaption";
constexpr const char* kDescr = "SkillDescr";
constexpr const char* kClose = "SkillsCloseButton";
// This and the two texts below are compared for equality with what the panel shows.
constexpr std::string_view kPlaceWord = "Place";
constexpr std::string_view kChooseSlot = "Choose a skill to replace";
constexpr std::string_view kLockPicture = "ui/lock";

std::string Named(const char* stem, int n) {
    return stem + std::to_string(n);
}

}  // namespace

void SkillPlacer::Step(PlayerHand& hand) {
    if (m_phase == Phase::Done) return;
    ++m_steps;
    // 400 steps plus 20 for closing: call 421 ends the visit whatever is on screen.
    if (m_steps > kMostSteps + 2 * kWaitSteps) {
        m_phase = Phase::Done;
        return;
    }
    // Closing is left out because StartClosing clears the wait count; starting it anew each step
    // would keep that count from running out.
    if (m_steps > kMostSteps && m_phase != Phase::Closing) StartClosing();
    // While Opening the panel is not up yet, and while Closing its absence is the aim, so neither
    // counts as an interruption.
    if (m_phase != Phase::Opening && m_phase != Phase::Closing && !hand.Shown(kPanel)) {
        StartClosing();  // closed under the bot's hand
    }
    switch (m_phase) {
        case Phase::Opening:
            Open(hand);
            break;
        case Phase::Reading:
            Read(hand);
            break;
        case Phase::Selecting:
            // The entry's tap lands on the next frame; then its button tells place or remove.
            if (!m_tapped) {
                // The flag splits this phase in two: the first call taps the entry, and the second
                // call after that reads the caption.
                m_tapped = true;
                m_wait = 0;
                if (!hand.Tap(Named("SkillEntry", m_placement.position))) StartClosing();
                return;
            }
            if (++m_wait < 2) return;
            m_tapped = false;
            // Only a caption that exists and says something else turns back; a missing one does
            // not stop the placement. Turning back cannot go on for ever, as Read counts a try for
            // every plan it starts.
            if (hand.TextOf(kAppointCaption) != kPlaceWord && hand.Exists(kAppointCaption)) {
                m_phase = Phase::Reading;  // the panel says otherwise: look again
                return;
            }
            m_phase = hand.Tap(kAppoint) ? Phase::Placing : Phase::Closing;
            m_wait = 0;
            break;
        case Phase::Placing:
            if (hand.TextOf(kDescr) == kChooseSlot) {
                m_phase = Phase::Choosing;
            } else if (++m_wait > kWaitSteps) {
                engine::Log::Warning("bot: the skill panel did not ask for a slot");
                StartClosing();
            }
            break;
        case Phase::Choosing:
            m_wait = 0;
            if (!hand.Tap(Named("SkillSlot", m_placement.slot))) {
                // Slots are numbered from 1 and the array from 0, so slot 3 is index 2. The mark
                // makes the next Read report the slot as not open, and the plan picks another.
                m_stuck[static_cast<std::size_t>(m_placement.slot - 1)] = true;
                m_phase = Phase::Reading;
                return;
            }
            m_phase = Phase::Checking;
            break;
        case Phase::Checking:
            if (hand.Shown(Named("SkillCheck", m_placement.position))) {
                ++m_placed;
                engine::Log::Debug("bot: skill {} into slot {}", m_placement.skill, m_placement.slot);
                m_phase = Phase::Reading;
            } else if (++m_wait > kWaitSteps) {
                // No check mark by the eleventh look: the slot is held to have refused, just as if
                // the tap had failed.
                m_stuck[static_cast<std::size_t>(m_placement.slot - 1)] = true;
                m_phase = Phase::Reading;
            }
            break;
        case Phase::Closing:
            // Taps the close button on up to 10 steps, then finishes even if the panel still
            // shows.
            if (hand.Shown(kPanel) && m_wait++ < kWaitSteps) {
                hand.Tap(kClose);
                return;
            }
            m_phase = Phase::Done;
            break;
        case Phase::Done:
            break;
    }
}

// The skills button is tapped once; later calls only wait for the panel, and the visit ends if it
// has not come after 10 of them.
void SkillPlacer::Open(PlayerHand& hand) {
    if (!hand.Exists(kPanel)) {
        m_phase = Phase::Done;  // no skill panel in this hub
        return;
    }
    if (hand.Shown(kPanel)) {
        m_phase = Phase::Reading;
        m_tapped = false;
        return;
    }
    if (!m_tapped) {
        m_tapped = true;
        m_wait = 0;
        if (!hand.Tap(kSkillsButton)) m_phase = Phase::Done;
        return;
    }
    if (++m_wait > kWaitSteps) m_phase = Phase::Done;
}

void SkillPlacer::Read(PlayerHand& hand) {
    std::vector<SkillEntryView> entries;
    for (int p = 1; p <= kEntries; ++p) {
        SkillEntryView entry;
        entry.position = p;
        entry.unlocked = ReadsUnlocked(hand.TextOf(Named("SkillLevel", p)));
        const auto skill = SkillOfPicture(hand.PictureOf(Named("SkillIcon", p)));
        if (!skill) continue;  // an entry whose picture says nothing is left out
        entry.skill = *skill;
        entry.isNew = hand.Shown(Named("SkillNew", p));
        entries.push_back(entry);
    }
    std::array<SkillSlotView, kSlots> slots{};
    for (int n = 1; n <= kSlots; ++n) {
        SkillSlotView& slot = slots[static_cast<std::size_t>(n - 1)];
        const std::string picture = hand.ShownPictureOf(Named("SkillSlotIcon", n));
        // A slot is open only if it exists, does not show the lock and has not refused a tap in
        // this visit.
        slot.open = hand.Exists(Named("SkillSlot", n)) && picture != kLockPicture &&
                    !m_stuck[static_cast<std::size_t>(n - 1)];
        // 0 stands for no skill, which PlanSkills takes as a slot to fill if it is open.
        slot.skill = SkillOfPicture(picture).value_or(0);
    }
    const std::vector<SkillPlacement> plan = PlanSkills(entries, slots);

    if (plan.empty() || m_tries >= kMostPlacements) {
        StartClosing();
        return;
    }
    // Counted when a placement starts, not when it succeeds, so failures use up the limit of 8 as
    // well.
    ++m_tries;
    m_placement = plan.front();
    m_phase = Phase::Selecting;
    m_tapped = false;
}

void SkillPlacer::StartClosing() {
    m_phase = Phase::Closing;
    m_wait = 0;
}

}  // namespace bot
