#include "platform/device/date_time_text.h"

#include <gtest/gtest.h>

namespace device {
namespace {

TEST(DateTimeText, UnixSecondsReadAsUtc) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "01/01/1970 00:00:00"},
        {-1, "12/31/1969 23:59:59"},  // before the epoch rounds down, not toward zero
        {-86400, "12/31/1969 00:00:00"},
        {951782400, "02/29/2000 00:00:00"},  // leap day of a 400-year leap year
        {951868799, "02/29/2000 23:59:59"},
        {2147483647, "01/19/2038 03:14:07"},  // the last second a 32-bit count holds
        {2147483648, "01/19/2038 03:14:08"},  // and the one after
        {1798034709, "12/23/2026 14:05:09"},
        {4102444799, "12/31/2099 23:59:59"},
        {-62135596800, "01/01/0001 00:00:00"},
        {253402300799, "12/31/9999 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatDateTimeText(UtcFromUnixSeconds(c.seconds)), c.text);
    }
}

TEST(DateTimeText, FieldsAreZeroPadded) {
    CivilDateTime time;
    time.year = 987;
    time.month = 3;
    time.day = 4;
    time.hour = 5;
    time.minute = 6;
    time.second = 7;
    EXPECT_EQ(FormatDateTimeText(time), "03/04/0987 05:06:07");
}

}  // namespace
}  // namespace device
