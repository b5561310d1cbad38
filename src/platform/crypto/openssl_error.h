#pragma once
/// Turns OpenSSL's error queue into one line for a failure reason. Internal to
/// platform/crypto: OpenSSL's own texts name the failing routine, never the
/// data or the key, so they are safe to log.

#include <string>
#include <string_view>

namespace crypto::detail {

/// "<what> failed: <OpenSSL's reason>", and empties the thread's error queue so
/// an old error is not blamed on a later call.
std::string OpenSslFailure(std::string_view what);

}  // namespace crypto::detail
