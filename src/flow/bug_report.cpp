/*
 * Gathers the recorded level seeds, the current save and the recent log lines into one plain text,
 * and puts it in a new file in the folder that holds the save store. The text is built afresh from
 * shared game state on each call, so it shows the moment of the call.
 */
#include "flow/bug_report.h"

#include <fmt/format.h>

#include "dungeon/level_seed.h"
#include "persistence/game_gps.h"
#include "persistence/record_copy.h"
#include "persistence/save_record.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/prefs/store.h"

namespace {

constexpr std::string_view kReportBase = "delve";
constexpr std::string_view kReportTag = "report";

}  // namespace

std::string BugReportText() {
    std::string text =
        fmt::format("Delve bug report\nwritten {}\n\n", device::Device::Current().LocalDateTimeText());

    text += "== the battles' seeds: level:seed, newest last (delve --seed-level L:S builds one again) ==\n";
    const auto seeds = LevelSeed::Recorded();
    if (seeds.empty()) text += "(no battle yet)\n";
    // Level 7 with seed 1234 gives "7:1234", the form `--seed-level` takes.
    for (const LevelSeed::Entry& entry : seeds) text += fmt::format("{}:{}\n", entry.level, entry.seed);
    // A level of 0 or below leaves this line out.
    if (LevelSeed::currentLevel > 0)
        text += fmt::format("this run's last: {}:{}\n", LevelSeed::currentLevel, LevelSeed::current);

    text += "\n== the save, as `delve save export` writes it ==\n";
    text += RecordJson(GameGPS::data, ValueForm::Masked);
    text += "\n\n== the log, the last lines ==\n";
    for (const std::string& line : engine::Log::RecentLines()) {
        text += line;
        text += '\n';
    }
    return text;
}

std::filesystem::path WriteBugReport(std::string& error) {
    const prefs::StoreFile& store = prefs::Store::File();
    // Checked before the path is used, since the report's folder is taken from the store file's
    // own path.
    if (!store.IsFileBacked()) {
        error = "the game has no data folder to write it in";
        return {};
    }
    auto written = KeepRecordCopy(store.StorePath().parent_path(), kReportBase, kReportTag, BugReportText(),
                                  device::Device::Current().UnixSeconds(), error);
    // Logged after the text was built, so a report never holds the line about its own writing; on
    // failure the path is empty and nothing is logged here.
    if (!written.empty()) engine::Log::Info("bug report written to {}", written.string());
    return written;
}
