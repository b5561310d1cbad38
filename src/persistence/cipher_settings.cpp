#include "persistence/cipher_settings.h"

#include <fmt/format.h>

namespace {

bool IsPrintableAscii(const std::string& text) {
    for (char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

std::string Check(const char* name, const std::string& value) {
    if (value.size() != CipherSettings::kLength || !IsPrintableAscii(value)) {
        return fmt::format("the cipher's {} must be {} printable ASCII characters", name,
                           CipherSettings::kLength);
    }
    return {};
}

}  // namespace

std::string CipherSettings::Problem() const {
    for (auto problem : {Check("password", password), Check("salt", saltKey), Check("IV", viKey)}) {
        if (!problem.empty()) return problem;
    }
    return {};
}
