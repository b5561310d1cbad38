/*
 * Checks the scripted device, whose clock, network and date text are set by hand, the system
 * device, the factory that builds either, and the process-wide current device. Tests of the first
 * three use their own objects; the last one changes shared state and has to reset it.
 */
#include "platform/device/device.h"

#include "platform/device/device_factory.h"
#include "platform/device/scripted_device.h"
#include "platform/device/system_device.h"

#include <gtest/gtest.h>

#include <regex>

namespace device {
namespace {

TEST(ScriptedDevice, AnswersWhatItIsSet) {
    ScriptedDevice scripted;
    EXPECT_TRUE(scripted.IsNetworkReachable());
    EXPECT_EQ(scripted.UnixSeconds(), ScriptedDevice::kDefaultUnixSeconds);
    EXPECT_EQ(scripted.LocalDateTimeText(), "01/01/2026 00:00:00");

    scripted.SetNetworkReachable(false);
    EXPECT_FALSE(scripted.IsNetworkReachable());

    scripted.SetUnixSeconds(1'000'000);
    scripted.AdvanceSeconds(4'000);
    EXPECT_EQ(scripted.UnixSeconds(), 1'004'000);
    // A negative step moves the clock back.
    scripted.AdvanceSeconds(-5'000);
    EXPECT_EQ(scripted.UnixSeconds(), 999'000);
}

TEST(ScriptedDevice, DateTextFollowsTheClockUntilFixed) {
    ScriptedDevice scripted(1798034709);
    EXPECT_EQ(scripted.LocalDateTimeText(), "12/23/2026 14:05:09");
    // 14:05:09 plus 51 seconds carries into the next minute.
    scripted.AdvanceSeconds(51);
    EXPECT_EQ(scripted.LocalDateTimeText(), "12/23/2026 14:06:00");

    scripted.SetLocalDateTimeText("fixed");
    scripted.AdvanceSeconds(3600);
    EXPECT_EQ(scripted.LocalDateTimeText(), "fixed");

    // The clock kept running under the fixed text, so the hour added meanwhile shows once the text
    // is cleared.
    scripted.ClearLocalDateTimeText();
    EXPECT_EQ(scripted.LocalDateTimeText(), "12/23/2026 15:06:00");
}

TEST(SystemDevice, ReadsAPlausibleClock) {
    SystemDevice system;
    EXPECT_GT(system.UnixSeconds(), 1'700'000'000);
    const std::string text = system.LocalDateTimeText();
    // regex_match has to match the whole text, so extra characters before or after the date fail
    // too.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"))) << text;
}

TEST(SystemDevice, OfflineSettingDecidesReachability) {
    SystemDevice system;
    EXPECT_TRUE(system.IsNetworkReachable());
    system.SetOffline(true);
    EXPECT_FALSE(system.IsNetworkReachable());
    EXPECT_FALSE(SystemDevice(true).IsNetworkReachable());
}

TEST(DeviceFactory, BuildsTheKindAskedWithItsSettings) {
    auto system = CreateDevice(DeviceKind::System, {.offline = true});
    // The cast gives null for another kind of device, so this proves the concrete type behind the
    // base pointer.
    ASSERT_NE(dynamic_cast<SystemDevice*>(system.get()), nullptr);
    EXPECT_FALSE(system->IsNetworkReachable());

    auto scripted = CreateDevice(DeviceKind::Scripted);
    ASSERT_NE(dynamic_cast<ScriptedDevice*>(scripted.get()), nullptr);
    EXPECT_TRUE(scripted->IsNetworkReachable());
    EXPECT_EQ(scripted->UnixSeconds(), ScriptedDevice::kDefaultUnixSeconds);
}

TEST(Device, CurrentIsTheInstalledDeviceOrTheSystemOne) {
    // Holds only if no earlier test left a device installed.
    EXPECT_NE(dynamic_cast<SystemDevice*>(&Device::Current()), nullptr);

    auto scripted = std::make_unique<ScriptedDevice>(42, false);
    // The address is taken before the move, because scripted no longer owns the device afterwards.
    Device* installed = scripted.get();
    Device::Install(std::move(scripted));
    EXPECT_EQ(&Device::Current(), installed);
    EXPECT_EQ(Device::Current().UnixSeconds(), 42);

    // Removes the installed device, so later tests in the process get the system one again.
    Device::ResetClassState();
    EXPECT_NE(dynamic_cast<SystemDevice*>(&Device::Current()), nullptr);
}

}  // namespace
}  // namespace device
