#pragma once
/// `bot::PanelDoor`: opening and closing one of the hub's panels as a player
/// does: the hub's button is tapped once, and the panel is given a few steps
/// to show (a tap lands at the end of its frame); to close it, its close
/// button is tapped until it hides. A hub without the panel, or a button that
/// does not open it, leaves the door shut, so the errand behind it is skipped.
///
/// And `bot::ServiceOverlayUp`: the outside services' own screens over
/// everything (the stand-in video, a purchase question), which take every tap
/// while they show. The bot waits out a video and closes it once it has run
/// (it never skips, which would lose the reward), and declines any purchase
/// question: it never buys with money.

#include <string>
#include <string_view>

namespace bot {

class PlayerHand;

class PanelDoor {
public:
    static constexpr int kWaitSteps = 10;  ///< steps a tap is given to show or hide the panel

    enum class State {
        Opening,  ///< the button was tapped, or is about to be
        Open,     ///< the panel shows
        Shut,     ///< there is no such panel, or it would not open
    };

    PanelDoor(std::string button, std::string panel);

    /// One step of opening: taps the button once, then waits for the panel.
    State Open(PlayerHand& hand);
    /// One step of closing with `closeButton`; true once the panel is hidden or would not hide.
    bool Close(PlayerHand& hand, std::string_view closeButton);
    /// Starts over: the next `Open` taps the button again.
    void Reset();

private:
    std::string m_button;
    std::string m_panel;
    bool m_tapped = false;
    int m_wait = 0;       // steps waited for the panel to show
    int m_closeWait = 0;  // steps of closing so far
};

/// True while a service's screen is up (the hand then does nothing else this step): a video
/// plays, closed with its close button once it has run; a purchase question is declined.
bool ServiceOverlayUp(PlayerHand& hand);

}  // namespace bot
