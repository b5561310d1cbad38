#pragma once
/// The one text form of a date and time the device reports, and the calendar
/// arithmetic that turns Unix seconds into it without the C library's time
/// zone state, so a scripted device gives the same text on every machine.

#include <cstdint>
#include <string>

namespace device {

/// A date and time on the proleptic Gregorian calendar.
struct CivilDateTime {
    std::int64_t year = 1970;  ///< full year, e.g. 2026
    int month = 1;             ///< 1 to 12
    int day = 1;               ///< 1 to 31
    int hour = 0;              ///< 0 to 23
    int minute = 0;            ///< 0 to 59
    int second = 0;            ///< 0 to 60 (60 only for a leap second from the C library)
};

/// "MM/DD/YYYY HH:MM:SS", every field zero-padded, 24-hour clock:
/// "12/23/2026 14:05:09".
std::string FormatDateTimeText(const CivilDateTime& time);

/// The UTC date and time `unixSeconds` after 1970-01-01 00:00:00 (negative is
/// before it).
CivilDateTime UtcFromUnixSeconds(std::int64_t unixSeconds);

}  // namespace device
