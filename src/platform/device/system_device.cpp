#include "platform/device/system_device.h"

#include "platform/device/date_time_text.h"

#include <chrono>
#include <ctime>

namespace device {
namespace {

constexpr int kTmYearBase = 1900;  // struct tm counts years from 1900
constexpr int kTmMonthBase = 1;    // and months from 0

}  // namespace

std::int64_t SystemDevice::UnixSeconds() const {
    // The system clock counts from the Unix epoch; floor so that a moment
    // before 1970 is not rounded up into the next second.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return static_cast<std::int64_t>(now.time_since_epoch().count());
}

std::string SystemDevice::LocalDateTimeText() const {
    const std::int64_t seconds = UnixSeconds();
    const auto clock = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&clock, &local) == nullptr) return FormatDateTimeText(UtcFromUnixSeconds(seconds));
    CivilDateTime time;
    time.year = std::int64_t{local.tm_year} + kTmYearBase;
    time.month = local.tm_mon + kTmMonthBase;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    return FormatDateTimeText(time);
}

}  // namespace device
