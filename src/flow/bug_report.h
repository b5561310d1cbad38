#pragma once
/// "Copy report": one text file in the data folder that carries what a bug
/// report needs: the seeds of the last battle levels (`--seed-level L:S`
/// builds one again), the save in the export's JSON form (`delve save import`
/// takes it once cut out into a file of its own) and the last lines of the
/// log. The cipher's settings are never written; the save's values are the
/// game's own (levels, gold, items), nothing of the player's accounts.

#include <filesystem>
#include <string>

/// Writes the report (named "delve.report-<local date-time>", never over
/// another file) and returns its path; an empty path and `error` when it
/// could not be written.
std::filesystem::path WriteBugReport(std::string& error);

/// The report's text as it would be written now.
std::string BugReportText();
