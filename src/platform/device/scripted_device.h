#pragma once
/// A device whose answers the caller sets: for tests and headless runs, where
/// nothing may depend on the real clock or network.
///
/// The date text follows the seconds (read as UTC, so every machine gives the
/// same text) until a fixed text is set.

#include "platform/device/device.h"

#include <cstdint>
#include <optional>
#include <string>

namespace device {

class ScriptedDevice final : public Device {
public:
    /// 2026-01-01 00:00:00 UTC: a plausible present for a fresh script.
    static constexpr std::int64_t kDefaultUnixSeconds = 1'767'225'600;

    /// Starts at `unixSeconds` with the network as `reachable` says.
    explicit ScriptedDevice(std::int64_t unixSeconds = kDefaultUnixSeconds, bool reachable = true)
        : m_unixSeconds(unixSeconds), m_reachable(reachable) {}

    /// What IsNetworkReachable answers from now on.
    void SetNetworkReachable(bool reachable) { m_reachable = reachable; }
    /// Sets the clock, in seconds since the Unix epoch.
    void SetUnixSeconds(std::int64_t unixSeconds) { m_unixSeconds = unixSeconds; }
    /// Moves the clock by `seconds` (negative goes back, as a changed device clock can).
    void AdvanceSeconds(std::int64_t seconds) { m_unixSeconds += seconds; }
    /// Answers `text` for the local date and time from now on, whatever the clock says.
    void SetLocalDateTimeText(std::string text) { m_fixedDateText = std::move(text); }
    /// Goes back to deriving the date text from the clock.
    void ClearLocalDateTimeText() { m_fixedDateText.reset(); }

    bool IsNetworkReachable() const override { return m_reachable; }
    std::int64_t UnixSeconds() const override { return m_unixSeconds; }
    /// The fixed text if one is set, else the clock in UTC in the device's form.
    std::string LocalDateTimeText() const override;

private:
    std::int64_t m_unixSeconds;
    bool m_reachable;
    std::optional<std::string> m_fixedDateText;
};

}  // namespace device
