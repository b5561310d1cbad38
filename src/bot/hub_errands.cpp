/*
 * Runs the stay in the hub as a chain of visits: `Step` hands each frame to the current errand's
 * visit object, and once that is done it collects the results and calls `Begin`, which sets up the
 * next. The bag visits fill `m_outfit`, which the craft and the upgrade are given to judge by. The
 * counts gathered in `m_deeds` decide whether the quests are visited again. The upgrade memory is
 * held by reference and must outlive this object.
 */
#include "bot/hub_errands.h"

#include <algorithm>
#include <array>

#include "bot/panel_door.h"
#include "bot/player_hand.h"
#include "platform/engine/log.h"

namespace bot {
namespace {

/// The hub's video offers, in the order they are looked at.
constexpr std::array<const char*, 3> kOffers{"AdOfferRunes", "AdOfferGems", "AdOfferGold"};

}  // namespace

// Each errand gets a new visit object, so no step count or result of an earlier visit carries
// over; `m_outfitter` can be made up to three times in a stay this way.
void HubErrands::Begin(Errand errand) {
    m_errand = errand;
    switch (errand) {
        case Errand::Skills:
            m_skills = std::make_unique<SkillPlacer>();
            break;
        case Errand::Quests:
        case Errand::QuestsAgain:
            m_quests = std::make_unique<QuestClaimer>();
            // This marks the point for the second quest visit: only deeds counted after it can
            // bring that visit about.
            m_countedAtQuests = Counted();
            break;
        case Errand::AdChest:
            m_adChest = std::make_unique<AdChestVisit>();
            break;
        case Errand::Outfit:
        case Errand::WearCraft:
        case Errand::WearBack:
            m_outfitter = std::make_unique<Outfitter>(true);
            break;
        case Errand::Craft:
            m_crafter = std::make_unique<Crafter>(m_outfit);
            break;
        case Errand::Upgrade:
            m_upgrader = std::make_unique<Upgrader>(m_outfit, m_memory);
            break;
        case Errand::Offers:
            m_offer = 0;
            m_offerWait = 0;
            m_video.reset();
            break;
        case Errand::Runes:
            m_runes = std::make_unique<RuneKeeper>();
            break;
        case Errand::Done:
            break;
    }
}

// Takes over the results of a finished bag visit. One that could not read the bag changes nothing,
// so the outfit and gear of the last read stand. The starting gear is kept from the first read
// alone, while the ending gear and the outfit are replaced each time.
void HubErrands::Outfitted(int putBack) {
    if (!m_outfitter->bagRead()) return;
    if (!m_bagRead) m_gearAtStart = m_outfitter->gearAtStart();
    m_bagRead = true;
    m_gearAtEnd = m_outfitter->gearAtEnd();
    m_outfit = m_outfitter->outfit();
    // With one item worn and one put back the count grows by 0; with none worn, the difference of
    // -1 is held at 0.
    m_deeds.worn += std::max(0, m_outfitter->worn() - putBack);
    m_deeds.disassembled += m_outfitter->disassembled();
}

int HubErrands::Counted() const {
    return m_deeds.crafts + m_deeds.upgradesTried + m_deeds.disassembled + m_deeds.videos;
}

// `m_offer` keeps its place between calls, so the offers are gone over in a single pass, and one
// that cannot be tapped at its turn is passed by. A true result with no `m_video` set means
// waiting, and `Step` asks again next time.
bool HubErrands::NextOffer(PlayerHand& hand) {
    for (; m_offer < kOffers.size(); ++m_offer) {
        if (!hand.CanTap(kOffers[m_offer])) continue;
        m_video = std::make_unique<VideoWatcher>(kOffers[m_offer]);
        m_runeOfferWatched = m_runeOfferWatched || m_offer == 0;
        ++m_offer;
        return true;
    }
    // Struggling, and short of rune upgrades alone for an upgrade: their offer is worth a wait, once a stay.
    if (!m_struggling || !m_memory.wasShort || !m_memory.runesOnly || m_runeOfferWatched ||
        !hand.Exists(kOffers[0]))
        return false;
    if (hand.CanTap(kOffers[0])) {
        m_video = std::make_unique<VideoWatcher>(kOffers[0]);
        m_runeOfferWatched = true;
        return true;
    }
    // 1500 calls may wait here; the next one returns false and the stay moves on.
    if (++m_offerWait > kRuneOfferWaitSteps) return false;
    return true;  // waiting: nothing to step this time
}

void HubErrands::Step(PlayerHand& hand) {
    if (m_errand == Errand::Skills && !m_skills) Begin(Errand::Skills);
    // A service's own screen takes every tap while it shows.
    if (m_errand != Errand::Done && ServiceOverlayUp(hand)) return;
    switch (m_errand) {
        case Errand::Skills:
            m_skills->Step(hand);
            if (!m_skills->done()) return;
            m_skillsPlaced = m_skills->placed();
            Begin(Errand::Quests);
            return;
        case Errand::Quests:
            m_quests->Step(hand);
            if (!m_quests->done()) return;
            m_deeds.claims += m_quests->claims();
            Begin(Errand::AdChest);
            return;
        case Errand::AdChest:
            m_adChest->Step(hand);
            if (!m_adChest->done()) return;
            // An opened chest counts as a video too, which is enough to bring the second quest
            // visit.
            if (m_adChest->opened()) {
                ++m_deeds.videos;
                ++m_deeds.chests;
                m_chestItemsBeforeBag += m_adChest->items();
            }
            Begin(Errand::Outfit);
            return;
        case Errand::Outfit:
            m_outfitter->Step(hand);
            if (!m_outfitter->done()) return;
            Outfitted(0);
            // Without a bag read there is nothing to judge a craft or an upgrade by.
            Begin(m_bagRead ? Errand::Craft : Errand::Offers);
            return;
        case Errand::Craft:
            m_crafter->Step(hand);
            if (!m_crafter->done()) return;
            if (m_crafter->crafted()) {
                ++m_deeds.crafts;
                Begin(Errand::WearCraft);
            } else {
                Begin(Errand::Upgrade);
            }
            return;
        case Errand::WearCraft:
            m_outfitter->Step(hand);
            if (!m_outfitter->done()) return;
            Outfitted(0);
            // If the bag was read again, `m_outfit` now shows the outfit after the craft, and the
            // upgrade visit is built from that.
            Begin(Errand::Upgrade);
            return;
        case Errand::Upgrade:
            m_upgrader->Step(hand);
            if (!m_upgrader->done()) return;
            // Tries and successes are counted apart, since a try that did not succeed still counts
            // in `Counted`.
            m_deeds.upgradesTried += m_upgrader->tried() ? 1 : 0;
            m_deeds.upgrades += m_upgrader->upgraded() ? 1 : 0;
            Begin(m_upgrader->tookOff() ? Errand::WearBack : Errand::Offers);
            return;
        case Errand::WearBack:
            m_outfitter->Step(hand);
            if (!m_outfitter->done()) return;
            Outfitted(1);  // the item put back on is not a new one worn
            Begin(Errand::Offers);
            return;
        case Errand::Offers:
            if (m_video) {
                m_video->Step(hand);
                if (!m_video->done()) return;
                if (m_video->watched()) ++m_deeds.videos;
                // Clearing it lets the next step look for another offer. An unwatched video is not
                // counted, and its offer is not taken up again.
                m_video.reset();
                return;
            }
            if (!NextOffer(hand)) Begin(Counted() > m_countedAtQuests ? Errand::QuestsAgain : Errand::Runes);
            return;
        case Errand::QuestsAgain:
            m_quests->Step(hand);
            if (!m_quests->done()) return;
            m_deeds.claims += m_quests->claims();
            Begin(Errand::Runes);
            return;
        case Errand::Runes:
            m_runes->Step(hand);
            if (!m_runes->done()) return;
            m_deeds.runesBought += m_runes->bought();
            m_runePutOn = m_runes->putOn();
            Begin(Errand::Done);
            return;
        case Errand::Done:
            return;
    }
}

}  // namespace bot
