/*
 * Keeps the process-wide device in one owning pointer; whenever that is empty, the next Current()
 * call fills it with a new SystemDevice.
 */
#include "platform/device/device.h"

#include "platform/device/system_device.h"

namespace device {

std::unique_ptr<Device> Device::m_current;

Device& Device::Current() {
    if (!m_current) m_current = std::make_unique<SystemDevice>();
    return *m_current;
}

void Device::Install(std::unique_ptr<Device> device) {
    m_current = std::move(device);
}

void Device::ResetClassState() {
    m_current.reset();
}

}  // namespace device
