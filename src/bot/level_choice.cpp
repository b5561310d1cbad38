#include "bot/level_choice.h"

#include <algorithm>

namespace bot {

int LevelChoice::Next(int top) const {
    if (m_winsLeft <= 0) return top;
    return std::max(1, top - m_drop);
}

void LevelChoice::Ended(int level, int top, bool won) {
    if (level >= top) {
        if (won) {
            m_topLosses = 0;
            m_winsLeft = 0;
            m_drop = kFirstDrop;
            return;
        }
        if (++m_topLosses >= kTopTries) {
            m_topLosses = 0;
            m_winsLeft = kGrindWins;
        }
        return;
    }
    if (won) {
        --m_winsLeft;
        return;
    }
    // Even this far back was too much: further back, for as many wins.
    m_drop = std::min(2 * m_drop, std::max(1, top - 1));
    m_winsLeft = kGrindWins;
}

}  // namespace bot
