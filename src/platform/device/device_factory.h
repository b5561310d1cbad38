#pragma once
/// The one place that picks the real or the scripted device.

#include "platform/device/device.h"

#include <memory>

namespace device {

enum class DeviceKind {
    System,    ///< the real clock and time zone
    Scripted,  ///< a ScriptedDevice at its default time
};

/// What the program's settings say about the device.
struct DeviceSettings {
    bool offline = false;  ///< report the network unreachable
};

/// A new device of `kind` honouring `settings`.
std::unique_ptr<Device> CreateDevice(DeviceKind kind, const DeviceSettings& settings = {});

}  // namespace device
