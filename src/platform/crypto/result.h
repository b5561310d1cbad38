#pragma once
/// The outcome of a crypto or encoding step on outside data: a value, or the
/// reason there is none.
///
/// Why a result and not an assert or an exception: what reaches these
/// functions (a save record read from disk or from the cloud, a cipher setting
/// typed into a config) can be broken without anyone having made a
/// programming mistake. The caller logs the reason and carries on with a safe
/// default. The reasons never quote key material or the data itself, so they
/// are safe to log. Reading the value of a failed result is a programmer error
/// and asserts.

#include "platform/engine/log.h"

#include <optional>
#include <string>
#include <utility>

namespace crypto {

template <class T>
class [[nodiscard]] Result {
public:
    /// A result holding a value.
    static Result Success(T value) {
        Result r;
        r.m_value.emplace(std::move(value));
        return r;
    }
    /// A result holding only the reason for the failure (one short line).
    static Result Failure(std::string reason) {
        Result r;
        r.m_error = std::move(reason);
        return r;
    }

    /// True when a value is present.
    bool IsOk() const { return m_value.has_value(); }
    explicit operator bool() const { return IsOk(); }

    /// The value; asserts on a failed result.
    const T& Value() const& {
        DELVE_ASSERT(IsOk());
        return *m_value;
    }
    T& Value() & {
        DELVE_ASSERT(IsOk());
        return *m_value;
    }
    T&& Value() && {
        DELVE_ASSERT(IsOk());
        return std::move(*m_value);
    }

    /// Why the step failed; empty on success.
    const std::string& Error() const { return m_error; }

private:
    Result() = default;

    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace crypto
