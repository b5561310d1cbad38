#pragma once
/// `bot::HubErrands`: what the bot does in the hub between two levels, one
/// errand after the other, each a visit of its own:
///
///  1. the skill panel: newly unlocked skills into the slots (`SkillPlacer`);
///     it costs nothing and the next fight wants them;
///  2. the bag: the better drops put on, the rest taken apart (`Outfitter`),
///     so the spare parts and essence they give are there for the craft;
///  3. crafting, when a piece better than the worn one is affordable
///     (`Crafter`), and after a craft the bag again to wear it (and take
///     apart what it replaced): crafting comes before the upgrade, since
///     runes spent on an item a craft is about to replace would be lost;
///  4. gear upgrade of the weakest worn item (`Upgrader`), and after it the
///     bag again to put it back on (an empty slot is always filled).
///
/// The visits' counts are added up for the level's line. A hub without some
/// panel skips that errand; every errand is bounded, so the stay always ends.

#include <memory>

#include "bot/crafter.h"
#include "bot/outfitter.h"
#include "bot/run_report.h"
#include "bot/skill_placer.h"
#include "bot/upgrader.h"

namespace bot {

class PlayerHand;

class HubErrands {
public:
    /// `memory`: what the upgrade visits keep from one stay to the next.
    explicit HubErrands(UpgradeMemory& memory) : m_memory(memory) {}

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_errand == Errand::Done; }

    /// What the stay did: worn counts the drops and crafts put on, not an item put back after its upgrade.
    const HubDeeds& deeds() const { return m_deeds; }
    /// Skills put into a slot.
    int skillsPlaced() const { return m_skillsPlaced; }
    /// The bag was read; its gear when first read, and when last read.
    bool bagRead() const { return m_bagRead; }
    int gearAtStart() const { return m_gearAtStart; }
    int gearAtEnd() const { return m_gearAtEnd; }

private:
    enum class Errand { Skills, Outfit, Craft, WearCraft, Upgrade, WearBack, Done };

    void Begin(Errand errand);
    /// The bag visit just ended: its counts; `putBack` items of its equips were only put back on.
    void Outfitted(int putBack);

    UpgradeMemory& m_memory;
    Errand m_errand = Errand::Skills;
    std::unique_ptr<SkillPlacer> m_skills;
    std::unique_ptr<Outfitter> m_outfitter;
    std::unique_ptr<Crafter> m_crafter;
    std::unique_ptr<Upgrader> m_upgrader;
    WornOutfit m_outfit{};  // what the last bag visit saw worn
    HubDeeds m_deeds;
    int m_skillsPlaced = 0;
    bool m_bagRead = false;
    int m_gearAtStart = 0;
    int m_gearAtEnd = 0;
};

}  // namespace bot
