#include "platform/crypto/openssl_error.h"

#include <openssl/err.h>

#include <array>

namespace crypto::detail {

std::string OpenSslFailure(std::string_view what) {
    std::string reason(what);
    reason += " failed";
    // The earliest error is the root cause; the rest only says who passed it on.
    const unsigned long first = ERR_get_error();
    if (first != 0) {
        std::array<char, 256> text{};
        ERR_error_string_n(first, text.data(), text.size());
        reason += ": ";
        reason += text.data();
    }
    ERR_clear_error();
    return reason;
}

}  // namespace crypto::detail
