/*
 * Checks the three cipher settings and builds them from the defaults plus environment overrides.
 * Both paths apply the same test of length and characters; one returns the problem as text, the
 * other gives up at the first bad override.
 */
#include "persistence/cipher_settings.h"

#include <cstdlib>

#include <fmt/format.h>

namespace {

bool IsPrintableAscii(const std::string& text) {
    for (char c : text) {
        // A byte of 0x80 or more is negative where char is signed and above 0x7E where it is not,
        // so it fails either way.
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

bool IsUsable(const std::string& value) {
    return value.size() == CipherSettings::kLength && IsPrintableAscii(value);
}

std::string Check(const char* name, const std::string& value) {
    if (!IsUsable(value)) {
        return fmt::format("the cipher's {} must be {} printable ASCII characters", name,
                           CipherSettings::kLength);
    }
    return {};
}

}  // namespace

std::string CipherSettings::Problem() const {
    // The order decides the report: with several bad settings, only the first one is named.
    for (auto problem : {Check("password", password), Check("salt", saltKey), Check("IV", viKey)}) {
        if (!problem.empty()) return problem;
    }
    return {};
}

std::optional<CipherSettings> CipherSettings::FromEnvironment(std::string* problem) {
    CipherSettings settings;
    struct {
        const char* variable;
        std::string* value;
    } overrides[] = {{"DELVE_SAVE_PASSWORD", &settings.password},
                     {"DELVE_SAVE_SALT", &settings.saltKey},
                     {"DELVE_SAVE_IV", &settings.viKey}};
    for (auto& entry : overrides) {
        const char* text = std::getenv(entry.variable);
        // An unset variable keeps the default, but one set to an empty text has length 0 and is
        // refused below.
        if (!text) continue;
        *entry.value = text;
        if (!IsUsable(*entry.value)) {
            if (problem)
                *problem = fmt::format("${} must be {} printable ASCII characters", entry.variable, kLength);
            return std::nullopt;
        }
    }
    return settings;
}
