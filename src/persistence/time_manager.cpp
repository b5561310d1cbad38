/*
 * Tick advances the running clocks, while the routine begun by StartSetTime works out how long the
 * game was closed. That routine reads the previous run's values from the store before it
 * overwrites them, then schedules SaveCurTime to hand over the new ones repeatedly. Its results
 * are statics, shared by all callers without the object; curTime belongs to the component.
 */
#include "persistence/time_manager.h"

#include <cmath>
#include <limits>

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "persistence/scene_names.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"

namespace {

constexpr float kFirstHandOverSeconds = 1.0f;  ///< first SaveCurTime after the offline computation
constexpr float kHandOverEverySeconds = 2.0f;  ///< then this often
constexpr float kSecondsPerMinute = 60.0f;
constexpr std::int64_t kTwoTo32 = std::int64_t{1} << 32;

/// Whole seconds in `seconds`, cut toward zero; 0 for a value that is not a number.
std::int64_t WholeSeconds(float seconds) {
    // Positive infinity becomes the 32-bit maximum; NaN and negative infinity become 0.
    if (!std::isfinite(seconds)) return seconds > 0 ? std::numeric_limits<std::int32_t>::max() : 0;
    // Just under 2^63 (about 9.22e18), so the clamped value always fits the cast.
    constexpr double kLimit = 9.0e18;
    return static_cast<std::int64_t>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, double{seconds}))));
}

}  // namespace

void TimeManager::OnCreate() {
    instance = this;
    engine::Scenes::KeepAcrossScenes(object());
}

void TimeManager::Tick() {
    curTime += engine::Time::step();
    if (engine::Time::scale != 0.0f) {
        currentTime += engine::Time::realStep();
        currentTimeMinute = currentTime / kSecondsPerMinute;
    }
    // Unlike currentTime, this sum is not behind the scale check, so it also adds real steps while
    // the scale is zero.
    if (engine::Scenes::CurrentScene().name == SceneNames::SampleScene) {
        timeInBattle += engine::Time::realStep();
    }
}

void TimeManager::StartSetTime() {
    StartRoutine("SetTimeOffline", SetTimeOffline());
}

void TimeManager::_StartSetTime() {
    if (auto* keeper = instance.Get()) keeper->StartSetTime();
}

void TimeManager::SaveCurTime() {
    GameGPS::Set(keys::curTime, curTime);
    GameGPS::Set(keys::currentTime, currentTime);
}

bool TimeManager::ParseStoredUnixSeconds(const std::string& text, std::int64_t& seconds) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    if (i == text.size()) return false;
    // Tested before multiplying: the largest value let through, times ten plus nine, still fits in
    // 64 bits.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        if (value > kMax) return false;  // no clock runs that far
        value = value * 10 + (text[i] - '0');
    }
    if (negative) {
        // A 32-bit writer past January 2038 wrapped into the negative; no
        // start-up happened before 1970, so read the pattern back unsigned.
        if (value > kTwoTo32 / 2) return false;
        // "-2147483648" becomes 4294967296 - 2147483648 = 2147483648, the second after the 32-bit
        // maximum. "-0" stays 0.
        if (value != 0) value = kTwoTo32 - value;
    }
    seconds = value;
    return true;
}

engine::Routine TimeManager::SetTimeOffline() {
    GameGPS::Restore(keys::curTime, curTime);
    GameGPS::Restore(keys::currentTime, currentTime);
    intTime = device::Device::Current().UnixSeconds();
    time = std::to_string(intTime);

    const std::string stored = GameGPS::Get(keys::Ttime);
    if (!stored.empty()) {
        std::int64_t previous = 0;
        if (ParseStoredUnixSeconds(stored, previous)) {
            saveTime = previous;
            // With a stored start of 1000, a run of 300 seconds and a present time of 5000, the
            // result is 3700. A clock set back can make it negative, which counts as 0.
            std::int64_t offline = intTime - saveTime - WholeSeconds(curTime);
            if (offline < 0) offline = 0;
            if (offline > std::numeric_limits<int>::max()) offline = std::numeric_limits<int>::max();
            newTime = timePassed = static_cast<int>(offline);
        } else {
            engine::Log::Warning("time keeper: the stored start-up time is not a number; no offline time");
        }
    }
    engine::Log::Info("Offline seconds: {}", timePassed);

    // The new start time and a zero curTime belong together: an old running time left beside the
    // new start would be subtracted again next time.
    GameGPS::Set(keys::Ttime, time);
    curTime = 0.0f;
    GameGPS::Set(keys::curTime, 0.0f);
    CallEvery("SaveCurTime", kFirstHandOverSeconds, kHandOverEverySeconds, [this] { SaveCurTime(); });
    co_return;
}

// Statics outlive the component, so they are cleared by hand; curTime is a member and is not
// touched.
void TimeManager::ResetClassState() {
    instance = nullptr;
    time.clear();
    intTime = saveTime = 0;
    newTime = timePassed = 0;
    currentTime = currentTimeMinute = 0.0f;
    timeInBattle = 0.0f;
}
