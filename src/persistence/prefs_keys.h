#pragma once
/// The preference store's own keys. The whole save store lives inside one of
/// them as a single encrypted record (see README.md); the keys of the save
/// store itself are in save_keys.h.
///
/// A preference key is not a save-store key: it has a type of its own, so one
/// cannot be handed to `GameGPS::Get` or the other way round.

#include <string_view>

/// One key of the preference store.
struct PrefsKey {
    std::string_view name;   ///< the key in the preference store's file
    std::string_view holds;  ///< what it means
};

namespace keys {

// clang-format off
inline constexpr PrefsKey profile       {"profile",        "the save store's record: Base64 of its AES-128-CBC encrypted JSON"};
inline constexpr PrefsKey unusedProfile {"unused profile", "read instead of \"profile\" with the developer reset; nothing writes it"};
// clang-format on

}  // namespace keys
