#pragma once
/// `bot::AdChestVisit`: one visit to the shop in the hub, for the free chest
/// a rewarded video pays.
///
/// "Shop" opens on its chest tab; the free chest is there when its button
/// ("ShopAdChestButton") takes a tap and its countdown ("ShopAdChestTimer",
/// "MM:SS" while it runs) is empty. Then its video is watched
/// (`VideoWatcher`), the chest opens into the new-item panel, which is
/// closed, and the shop too if it is still up ("ShopCloseButton"). A chest
/// still counting down is left for a later stay. The visit's steps are
/// bounded, and a hub without a shop ends it at once.

#include <memory>

#include "bot/panel_door.h"
#include "bot/video_watcher.h"

namespace bot {

class PlayerHand;

class AdChestVisit {
public:
    static constexpr int kMostSteps = 60 * 90;  ///< steps one visit may take at the most (a video included)
    static constexpr int kSettleSteps = 2;      ///< steps the open shop is given to write its countdown

    AdChestVisit();

    /// One look or one tap, before a frame of the hub.
    void Step(PlayerHand& hand);
    bool done() const { return m_phase == Phase::Done; }
    /// The chest's video was watched and the chest opened.
    bool opened() const { return m_opened; }
    /// Gear items the chest gave.
    int items() const { return m_items; }

private:
    enum class Phase { Opening, Looking, Watching, Closing, Done };

    PanelDoor m_door;
    std::unique_ptr<VideoWatcher> m_watcher;
    Phase m_phase = Phase::Opening;
    int m_steps = 0;
    int m_wait = 0;
    bool m_opened = false;
    int m_items = 0;
};

}  // namespace bot
