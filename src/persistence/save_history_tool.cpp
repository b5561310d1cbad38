// `delve save list` and `delve save restore N`: the kept saves for people.
#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "persistence/game_gps.h"
#include "persistence/save_history.h"
#include "persistence/save_record.h"
#include "persistence/save_tool.h"
#include "platform/prefs/store_file.h"

// Lists the saves SaveHistory keeps and puts a chosen one back in place of the stored record.
// ListSaves prints the entries numbered from 1, and RestoreSave takes such a number, reads the
// list afresh and uses number - 1 as the index, so a number holds only while the list stays the
// same. Both return 0 on success and 1 on failure, with results going to out and complaints to
// err.
int ListSaves(const SaveToolOptions& options, std::ostream& out, std::ostream& err) {
    const auto entries = SaveHistory::List(options.dataDir);
    if (entries.empty()) {
        err << fmt::format("no earlier saves are kept in {} yet (the game keeps them as it saves)\n",
                           options.dataDir.string());
        return 1;
    }
    int number = 1;
    for (const SaveHistoryEntry& entry : entries)
        out << fmt::format("{:>2}  {}  {}\n", number++, entry.TimeText(), entry.Summary());
    return 0;
}

int RestoreSave(const SaveToolOptions& options, int number, std::ostream& out, std::ostream& err) {
    const auto entries = SaveHistory::List(options.dataDir);
    // The test for below 1 comes first, so the cast never sees a negative number. With three saves
    // 1 to 3 pass, and an empty list refuses every number.
    if (number < 1 || static_cast<std::size_t>(number) > entries.size()) {
        err << fmt::format("there is no kept save {}: {} {} kept (see `delve save list`)\n", number,
                           entries.size(), entries.size() == 1 ? "is" : "are");
        return 1;
    }
    const SaveHistoryEntry& entry = entries[static_cast<std::size_t>(number - 1)];
    auto record = SaveHistory::Open(entry, options.cipher);
    if (!record) {
        err << fmt::format("the kept save {} ({}) cannot be read: {}\n", number, entry.file.string(),
                           record.Error());
        return 1;
    }
    DataState data = std::move(record).Value();
    {
        // The play-time counter only goes forward: the cloud copy of the later
        // game would otherwise count as newer and be taken back at the next start.
        prefs::StoreFile store(options.dataDir);
        // When the current record cannot be decoded, the kept save's own counter stays. Otherwise
        // the larger wins: 3600 kept against 5000 current gives 5000.
        if (auto current = DecodeRecord(store.GetString(GameGPS::currentProfile), options.cipher))
            data.realtimeSinceStartup =
                std::max(data.realtimeSinceStartup, current.Value().realtimeSinceStartup);
    }
    const ReplacedRecord replaced = ReplaceStoredRecord(options, data, "restored", err);
    if (!replaced.ok) return 1;
    out << fmt::format("restored the save of {} ({})\n", entry.TimeText(), entry.Summary());
    // An empty backup path means there is no replaced record to point to.
    if (!replaced.backup.empty())
        out << fmt::format("the record it replaced is kept as {}{}\n", replaced.backup.string(),
                           replaced.importable ? " (`delve save import` it to put it back)" : "");
    return 0;
}
