#pragma once
/// `TimeManager`: how long the game was closed between two runs, how long the
/// player has been in battle since the last level start, and a running game
/// clock. The shop's free chest timer counts down with the first two.
///
/// Offline seconds come from two store values: the wall-clock time of the last
/// start-up ("Ttime") and how long that run went on ("curTime", handed to the
/// store every 2 seconds): now − last start-up − running time.
///
/// Why 64 bits: Unix seconds leave a signed 32-bit int in January 2038.
/// Older builds wrote "Ttime" from such an int, so a negative text from them
/// is read back as the time it stood for (the 32-bit pattern taken unsigned).
/// A "Ttime" that is not a decimal integer counts as absent: no offline time,
/// rather than a made-up one.

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

class TimeManager : public engine::Component {
public:
    /// Game time since this run's offline computation, seconds; scaled, so it
    /// stands still while the game is paused. Key "curTime".
    float curTime = 0.0f;

    static inline engine::Ref<TimeManager> instance;  ///< the time keeper
    static inline std::string time;                   ///< Unix seconds of this start-up, decimal text
    static inline std::int64_t intTime = 0;           ///< the same as a number
    static inline std::int64_t saveTime = 0;          ///< the previous start-up's Unix seconds, from "Ttime"
    static inline int newTime = 0;                    ///< offline seconds computed at this start-up
    static inline int timePassed = 0;  ///< offline seconds for consumers; 0 without a previous start-up
    static inline float currentTime =
        0.0f;  ///< running game clock, real seconds while not paused; key "currentTime"
    static inline float currentTimeMinute = 0.0f;  ///< currentTime / 60
    static inline float timeInBattle = 0.0f;  ///< real seconds in the battle scene since the last level start

    void OnCreate() override;
    void Tick() override;

    /// Starts the offline computation as a routine on this object.
    void StartSetTime();
    /// The same on `instance`.
    static void _StartSetTime();
    /// Hands "curTime" and "currentTime" to the store (the next save writes them).
    void SaveCurTime();

    /// The Unix seconds a stored "Ttime" stands for; false when it is not a decimal integer.
    static bool ParseStoredUnixSeconds(const std::string& text, std::int64_t& seconds);

    static void ResetClassState();

private:
    engine::Routine SetTimeOffline();
};
