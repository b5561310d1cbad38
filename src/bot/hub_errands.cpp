#include "bot/hub_errands.h"

#include <algorithm>

namespace bot {

void HubErrands::Begin(Errand errand) {
    m_errand = errand;
    switch (errand) {
        case Errand::Skills:
            m_skills = std::make_unique<SkillPlacer>();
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
        case Errand::Done:
            break;
    }
}

void HubErrands::Outfitted(int putBack) {
    if (!m_outfitter->bagRead()) return;
    if (!m_bagRead) m_gearAtStart = m_outfitter->gearAtStart();
    m_bagRead = true;
    m_gearAtEnd = m_outfitter->gearAtEnd();
    m_outfit = m_outfitter->outfit();
    m_deeds.worn += std::max(0, m_outfitter->worn() - putBack);
    m_deeds.disassembled += m_outfitter->disassembled();
}

void HubErrands::Step(PlayerHand& hand) {
    if (m_errand == Errand::Skills && !m_skills) Begin(Errand::Skills);
    switch (m_errand) {
        case Errand::Skills:
            m_skills->Step(hand);
            if (!m_skills->done()) return;
            m_skillsPlaced = m_skills->placed();
            Begin(Errand::Outfit);
            return;
        case Errand::Outfit:
            m_outfitter->Step(hand);
            if (!m_outfitter->done()) return;
            Outfitted(0);
            // Without a bag read there is nothing to judge a craft or an upgrade by.
            Begin(m_bagRead ? Errand::Craft : Errand::Done);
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
            Begin(Errand::Upgrade);
            return;
        case Errand::Upgrade:
            m_upgrader->Step(hand);
            if (!m_upgrader->done()) return;
            m_deeds.upgradesTried += m_upgrader->tried() ? 1 : 0;
            m_deeds.upgrades += m_upgrader->upgraded() ? 1 : 0;
            Begin(m_upgrader->tookOff() ? Errand::WearBack : Errand::Done);
            return;
        case Errand::WearBack:
            m_outfitter->Step(hand);
            if (!m_outfitter->done()) return;
            Outfitted(1);  // the item put back on is not a new one worn
            Begin(Errand::Done);
            return;
        case Errand::Done:
            return;
    }
}

}  // namespace bot
