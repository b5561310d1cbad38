#pragma once
/// The stored record of the save store: the JSON text of a `DataState` with
/// plain values, encrypted by the record cipher.
///
/// The JSON is one object with "realtimeSinceStartup" (a number) and "items"
/// (an array of {"Key", "Value"} strings), in that order, entries in list
/// order. It is written by hand rather than through a JSON library: a save
/// runs after most player actions and every six seconds, and the writer
/// unmasks each value straight into the output without building a tree.
/// Strings are escaped as JSON requires and kept UTF-8 (a byte sequence that
/// is not UTF-8 is written as U+FFFD, so one odd value can never make the
/// whole record unreadable).
///
/// Reading is lenient about what the format leaves open (white space, member
/// order, extra members are ignored) and strict about what it needs: an
/// object, a numeric counter, an array of entries whose Key and Value are
/// strings. Error texts say what is wrong and where, never quote the record.

#include <string>
#include <string_view>

#include "persistence/cipher_settings.h"
#include "persistence/save_data.h"
#include "platform/crypto/result.h"

/// How the values of a `DataState` are held.
enum class ValueForm {
    Plain,   ///< as the game reads them
    Masked,  ///< under the per-process mask (the live store)
};

/// Appends the record's JSON text of `data` to `out`, unmasking values held masked.
void AppendRecordJson(const DataState& data, ValueForm form, std::string& out);
/// Forgets the entries the last masked record kept for the next one (see save_record.cpp).
void ResetWrittenRecordEntries();
/// The record's JSON text of `data`.
std::string RecordJson(const DataState& data, ValueForm form);

/// The `DataState` (values plain) in a record's JSON text.
crypto::Result<DataState> ParseRecordJson(std::string_view json);

/// Empty when `json` is one JSON value the record's reader takes where a
/// member's value stands (nested no deeper than it reads), else what is wrong
/// and where. For the values that are JSON themselves (the bag's "Inventory"),
/// so nothing that reads them later has to go deeper than the record does.
std::string JsonValueProblem(std::string_view json);

/// The stored form (encrypted Base64) of `data`.
std::string EncodeRecord(const DataState& data, ValueForm form, const CipherSettings& settings);
/// The `DataState` (values plain) in a stored record: decrypted and parsed.
crypto::Result<DataState> DecodeRecord(std::string_view stored, const CipherSettings& settings);

/// Masks every value of `data`, in list order.
void MaskValues(DataState& data);
