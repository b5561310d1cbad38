#pragma once
/// `bot::VideoWatcher`: one rewarded video from the button that offers it:
/// in the hub the shop's free chest ("ShopAdChestButton") or an offer that
/// came up ("AdOfferRunes", "AdOfferGems", "AdOfferGold"); in a battle the
/// potion offer ("AdOfferPotion"), whose reward rises over the hero instead
/// of a panel, so what it pays is told by a sign of the caller's.
///
/// A new-item panel still up is closed first (its news would pass for the
/// video's). Then the button is tapped; an offer asks first ("AskForAdsPanel"),
/// answered with "AskForAdsWatchButton"; the video plays (in the window over
/// everything, closed once it has run; headless it ends at once) and pays
/// into the new-item panel: the video counts as watched once that shows, and
/// the panel is closed. A video that fails or is skipped pays nothing and
/// shows nothing: after a short wait the watcher gives up, closing the
/// question if it is still up. Every wait is bounded.

#include <functional>
#include <string>

namespace bot {

class PlayerHand;

class VideoWatcher {
public:
    static constexpr int kWaitSteps = 20;  ///< steps a tap is given to answer
    /// Steps a video on screen is waited for at most (a minute of frames; the window's stand-in runs five
    /// seconds).
    static constexpr int kMostVideoSteps = 60 * 60;

    /// `paid`, when given, also tells the reward has come (the battle's potion count rising).
    explicit VideoWatcher(std::string button, std::function<bool()> paid = {});

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// The video was watched to the end and its reward shown.
    bool watched() const { return m_watched; }
    /// Gear items in the chest the reward showed (0 when it was no chest): the common chest
    /// shows one, the legendary chest two.
    int chestItems() const { return m_chestItems; }
    /// What the new-item panel said of the reward ("X 250"); empty for a chest.
    const std::string& reward() const { return m_reward; }

private:
    enum class Phase { Clearing, Tapping, Answering, Closing, Done };

    void Answer(PlayerHand& hand);
    void Paid(PlayerHand& hand);

    std::string m_button;
    std::function<bool()> m_paid;
    Phase m_phase = Phase::Clearing;
    int m_wait = 0;
    int m_videoSteps = 0;
    bool m_confirmed = false;
    bool m_watched = false;
    int m_chestItems = 0;
    std::string m_reward;
};

}  // namespace bot
