/*
 * Turns a device kind and the settings into a new device that the caller owns.
 */
#include "platform/device/device_factory.h"

#include "platform/device/scripted_device.h"
#include "platform/device/system_device.h"

namespace device {

std::unique_ptr<Device> CreateDevice(DeviceKind kind, const DeviceSettings& settings) {
    switch (kind) {
        case DeviceKind::Scripted:
            // The settings say offline but the constructor takes reachable, hence the negation.
            return std::make_unique<ScriptedDevice>(ScriptedDevice::kDefaultUnixSeconds, !settings.offline);
        case DeviceKind::System:
            break;
    }
    return std::make_unique<SystemDevice>(settings.offline);
}

}  // namespace device
