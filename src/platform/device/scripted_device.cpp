/*
 * Picks the scripted date text; a fixed text that is empty still counts as set.
 */
#include "platform/device/scripted_device.h"

#include "platform/device/date_time_text.h"

namespace device {

std::string ScriptedDevice::LocalDateTimeText() const {
    if (m_fixedDateText) return *m_fixedDateText;
    return FormatDateTimeText(UtcFromUnixSeconds(m_unixSeconds));
}

}  // namespace device
