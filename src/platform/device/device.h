#pragma once
/// The device services the game asks about: is the network there, what is the
/// wall-clock time, and the local date and time as text.
///
/// Two implementations: SystemDevice reads the real clock (and reports the
/// network reachable unless set offline: the game's games services are local
/// and emulate the cloud, so there is nothing to probe), ScriptedDevice is
/// driven by tests and headless runs. The caller picks one (CreateDevice) and
/// may install it as the process-wide device that game code reaches through
/// Device::Current(). Everything runs on the main thread.

#include <cstdint>
#include <memory>
#include <string>

namespace device {

class Device {
public:
    virtual ~Device() = default;

    /// True when the network can be reached; start-up skips sign-in without it.
    virtual bool IsNetworkReachable() const = 0;
    /// Wall-clock time in whole seconds since 1970-01-01 00:00:00 UTC (rounded
    /// down), 64-bit so it survives 2038.
    virtual std::int64_t UnixSeconds() const = 0;
    /// The local date and time in the device's text form,
    /// "MM/DD/YYYY HH:MM:SS" with a 24-hour clock, e.g. "12/23/2026 14:05:09"
    /// (see FormatDateTimeText).
    virtual std::string LocalDateTimeText() const = 0;

    /// The process-wide device; a SystemDevice until another is installed.
    static Device& Current();
    /// Makes `device` the process-wide one (null puts back a SystemDevice).
    /// References from an earlier Current() dangle after this.
    static void Install(std::unique_ptr<Device> device);
    /// Back to the start of the process: no device installed.
    static void ResetClassState();

private:
    static std::unique_ptr<Device> m_current;  ///< created on first use
};

}  // namespace device
