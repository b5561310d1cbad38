#pragma once
/// `delve save dump|export|import`: the save record for people.
///
/// - dump: the decrypted store as readable JSON, the "Inventory" entry (itself
///   JSON) shown expanded; as its text when it is not JSON the game reads.
/// - export FILE: the store as plain JSON (the record's own layout), to edit
///   or keep.
/// - list / restore N: the saves the game kept (save_history.h), and putting one back.
/// - import FILE: plain JSON back into the encrypted record, after checking
///   it is one: an object with a numeric "realtimeSinceStartup" and "items",
///   an array of {"Key": text, "Value": text} with unique, non-empty keys,
///   and an "Inventory" value that is JSON the record's own reader takes (no
///   deeper than it reads). The record it replaces is kept first as a dated
///   file in the data folder, in the export's form, which import takes back.
///
/// Each returns the program's exit code: 0 when done, 1 with one clear line
/// on `err` when the file or the record is bad or foreign. Run them while
/// the game is closed: the game keeps the store in memory and would save
/// over an import.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "persistence/cipher_settings.h"
#include "persistence/save_data.h"

struct SaveToolOptions {
    std::filesystem::path dataDir;  ///< the data folder holding the preference store
    CipherSettings cipher;          ///< the record cipher's settings (the shipped ones by default)
};

/// Writes the decrypted store to `out` as indented JSON.
int DumpSave(const SaveToolOptions& options, std::ostream& out, std::ostream& err);
/// Writes the decrypted store to `file` as plain JSON in the record's layout.
int ExportSave(const SaveToolOptions& options, const std::filesystem::path& file, std::ostream& out,
               std::ostream& err);
/// Reads the text of an export file (what import checks before it writes
/// anything): empty with `data` filled when it is an export, else what is
/// wrong with it ("it is not JSON (at byte 12)").
std::string ReadSaveExport(std::string_view text, DataState& data);
/// What became of a replaced record.
struct ReplacedRecord {
    bool ok = false;               ///< the new record is on disk
    std::filesystem::path backup;  ///< the copy of the record it replaced (empty when there was none)
    bool importable = false;       ///< the copy is in the export's form (else kept as it was stored)
};
/// Makes `data` (values plain) the stored record in the data folder, keeping
/// the record it replaces first as a dated backup; on failure one line on `err`
/// ("nothing `what`: ...") and the record on disk is as it was.
ReplacedRecord ReplaceStoredRecord(const SaveToolOptions& options, const DataState& data,
                                   std::string_view what, std::ostream& err);
/// Checks `file` and makes it the stored record, keeping the old record as an importable backup file.
int ImportSave(const SaveToolOptions& options, const std::filesystem::path& file, std::ostream& out,
               std::ostream& err);
/// The saves kept in the history (save_history.h), newest first, numbered from
/// 1, each with its time and summary.
int ListSaves(const SaveToolOptions& options, std::ostream& out, std::ostream& err);
/// Makes the kept save `number` (as ListSaves numbers them) the stored record,
/// keeping the replaced one as an importable backup. Its play-time counter is
/// never set back, so a cloud copy of the later game does not win over it at
/// the next start.
int RestoreSave(const SaveToolOptions& options, int number, std::ostream& out, std::ostream& err);
