#include "platform/device/date_time_text.h"

#include <fmt/format.h>

namespace device {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

// Division rounding toward minus infinity, so times before 1970 land on the
// right day.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Howard Hinnant's civil_from_days: days since 1970-01-01 to a Gregorian date,
// counting in 400-year eras of 146097 days from a year that starts in March.
void CivilFromDays(std::int64_t days, CivilDateTime& out) {
    days += 719468;  // days from 0000-03-01 to 1970-01-01
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;  // [0, 146096]
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const std::int64_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;       // [0, 11]
    out.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    out.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    out.year = yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0);
}

}  // namespace

std::string FormatDateTimeText(const CivilDateTime& time) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year, time.hour,
                       time.minute, time.second);
}

CivilDateTime UtcFromUnixSeconds(std::int64_t unixSeconds) {
    CivilDateTime time;
    const std::int64_t days = FloorDiv(unixSeconds, kSecondsPerDay);
    const std::int64_t secondOfDay = unixSeconds - days * kSecondsPerDay;
    CivilFromDays(days, time);
    time.hour = static_cast<int>(secondOfDay / kSecondsPerHour);
    time.minute = static_cast<int>(secondOfDay % kSecondsPerHour / kSecondsPerMinute);
    time.second = static_cast<int>(secondOfDay % kSecondsPerMinute);
    return time;
}

}  // namespace device
