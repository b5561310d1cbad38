#pragma once
/// `bot::LevelChoice`: which open level the bot fights next, as a player who
/// keeps losing would choose it on the level panel.
///
/// The highest open level is the one to beat, and a level lost is tried
/// again. But a level given up or died in pays nothing, while a level won
/// pays gold, spare parts, rune upgrades and gear to take apart, and counts
/// for the quests: the very things the craft (which makes gear above the
/// highest level reached) and the upgrade need to catch up. So after
/// `kTopTries` losses in a row at the top, the bot goes back a few levels and
/// wins `kGrindWins` of them before it tries the top again; a level lost on
/// the way back sends it further back (twice as far each time, never below
/// level 1). A win at the top starts the count afresh.

namespace bot {

class LevelChoice {
public:
    static constexpr int kTopTries = 2;   ///< losses in a row at the top before going back
    static constexpr int kGrindWins = 3;  ///< lower levels won before the top is tried again
    static constexpr int kFirstDrop = 3;  ///< levels below the top the first step back goes

    /// The level to fight next with `top` the highest open level.
    int Next(int top) const;
    /// A level ended: `level` played with `top` the highest open level then, and whether it was won.
    void Ended(int level, int top, bool won);
    /// The last level was lost at the top, or lower levels are being won for their pay.
    bool struggling() const { return m_topLosses > 0 || m_winsLeft > 0; }

private:
    int m_topLosses = 0;  // losses in a row at the top
    int m_winsLeft = 0;   // lower levels still to win before the top again
    int m_drop = kFirstDrop;
};

}  // namespace bot
