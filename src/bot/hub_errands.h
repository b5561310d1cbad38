#pragma once
/// `bot::HubErrands`: what the bot does in the hub between two levels, one
/// errand after the other, each a visit of its own:
///
///  1. the skill panel: newly unlocked skills into the slots (`SkillPlacer`);
///     it costs nothing and the next fight wants them;
///  2. the quest panel: every reward that is ready claimed (`QuestClaimer`),
///     so its gold, parts and essence are there for what follows;
///  3. the shop's free chest when its timer allows (`AdChestVisit`): a video,
///     and the chest's item goes into the bag before the bag is looked at;
///  4. the bag: the better drops put on, the rest taken apart (`Outfitter`),
///     so the spare parts and essence they give are there for the craft;
///  5. crafting, when a piece better than the worn one is affordable
///     (`Crafter`), and after a craft the bag again to wear it (and take
///     apart what it replaced): crafting comes before the upgrade, since
///     runes spent on an item a craft is about to replace would be lost;
///  6. gear upgrade of the weakest worn item (`Upgrader`), and after it the
///     bag again to put it back on (an empty slot is always filled);
///  7. the hub's video offers that came up meanwhile ("AdOfferRunes",
///     "AdOfferGems", "AdOfferGold": they come and go on their own timers, so
///     they are looked at last, when the stay has given them the most time);
///     while the bot struggles and gear upgrade is short of rune upgrades alone, the stay waits a while for
///     the rune upgrades' offer (it comes up some seconds after the hub
///     opens), since nothing else brings as many of them;
///  8. the quest panel again, when the stay did something the quests count
///     (a craft, an upgrade, an item taken apart, a video), so what it readied
///     is claimed now and its gems are there for the rune;
///  9. a rune put on the next level, bought when the stock has none
///     (`RuneKeeper`): last, once the claims and videos have paid their gems.
///
/// A video or a purchase question of the services' own, over everything,
/// is dealt with before anything else (`ServiceOverlayUp`).
///
/// The visits' counts are added up for the level's line. A hub without some
/// panel skips that errand; every errand is bounded, so the stay always ends.

#include <memory>

#include "bot/ad_chest_visit.h"
#include "bot/crafter.h"
#include "bot/outfitter.h"
#include "bot/quest_claimer.h"
#include "bot/run_report.h"
#include "bot/rune_keeper.h"
#include "bot/skill_placer.h"
#include "bot/upgrader.h"
#include "bot/video_watcher.h"

namespace bot {

class PlayerHand;

class HubErrands {
public:
    /// Steps the stay waits for the rune upgrades' offer while gear upgrade is short of them (about 25 s).
    static constexpr int kRuneOfferWaitSteps = 1500;

    /// `memory`: what the upgrade visits keep from one stay to the next; `struggling`: the last
    /// level was lost at the top, or the bot is winning lower levels for their pay.
    explicit HubErrands(UpgradeMemory& memory, bool struggling = false)
        : m_memory(memory), m_struggling(struggling) {}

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
    /// Gear items chests put into the bag before it was first read (not the level's).
    int chestItemsBeforeBag() const { return m_chestItemsBeforeBag; }
    /// The rune put on the next level (0 to 2), -1 when none is.
    int runePutOn() const { return m_runePutOn; }

private:
    enum class Errand {
        Skills,
        Quests,
        AdChest,
        Outfit,
        Craft,
        WearCraft,
        Upgrade,
        WearBack,
        Offers,
        QuestsAgain,
        Runes,
        Done
    };

    void Begin(Errand errand);
    /// The bag visit just ended: its counts; `putBack` items of its equips were only put back on.
    void Outfitted(int putBack);
    /// The next hub offer that shows, from `m_offer` on; false when none is left.
    bool NextOffer(PlayerHand& hand);
    /// What the stay has done that quests count (crafts, upgrades, items taken apart, videos).
    int Counted() const;

    UpgradeMemory& m_memory;
    bool m_struggling = false;
    Errand m_errand = Errand::Skills;
    std::unique_ptr<SkillPlacer> m_skills;
    std::unique_ptr<Outfitter> m_outfitter;
    std::unique_ptr<Crafter> m_crafter;
    std::unique_ptr<Upgrader> m_upgrader;
    std::unique_ptr<QuestClaimer> m_quests;
    std::unique_ptr<AdChestVisit> m_adChest;
    std::unique_ptr<VideoWatcher> m_video;  // the hub offer being watched
    std::size_t m_offer = 0;                // the next hub offer to look at
    int m_offerWait = 0;                    // steps waited for the rune upgrades' offer
    bool m_runeOfferWatched = false;        // this stay watched it
    std::unique_ptr<RuneKeeper> m_runes;
    WornOutfit m_outfit{};  // what the last bag visit saw worn
    HubDeeds m_deeds;
    int m_skillsPlaced = 0;
    bool m_bagRead = false;
    int m_gearAtStart = 0;
    int m_gearAtEnd = 0;
    int m_chestItemsBeforeBag = 0;
    int m_countedAtQuests = 0;  // `Counted()` when the quest panel was visited
    int m_runePutOn = -1;
};

}  // namespace bot
