#pragma once
/// The real device: the system clock, the local time zone, and a network that
/// is reachable unless the player's setting says to play offline.

#include "platform/device/device.h"

#include <cstdint>
#include <string>

namespace device {

class SystemDevice final : public Device {
public:
    /// `offline`: report the network unreachable, as a player without a
    /// connection would see it.
    explicit SystemDevice(bool offline = false) : m_offline(offline) {}

    /// Switches the offline setting; later questions see the new answer.
    void SetOffline(bool offline) { m_offline = offline; }
    /// The offline setting.
    bool IsOffline() const { return m_offline; }

    bool IsNetworkReachable() const override { return !m_offline; }
    std::int64_t UnixSeconds() const override;
    /// In the machine's time zone; falls back to UTC if the zone cannot be read.
    std::string LocalDateTimeText() const override;

private:
    bool m_offline;
};

}  // namespace device
