#pragma once
/// `bot::BotRun`: what the program needs of a bot's run, whichever run it is
/// (levels one after another, or an arena run): a step before every frame,
/// whether it is over, and its summary line.

#include <string>

namespace bot {

class BotRun {
public:
    virtual ~BotRun() = default;
    /// One look and one decision, before a frame.
    virtual void Step() = 0;
    /// The run is over (played out, stopped, or refused).
    virtual bool done() const = 0;
    /// The summary line; `realSeconds` is the run's length on the wall clock, 0 if unknown.
    virtual std::string Summary(double realSeconds) const = 0;
    /// Why the run could not be played at all (one line), empty when it was.
    virtual std::string refusal() const { return {}; }
};

}  // namespace bot
