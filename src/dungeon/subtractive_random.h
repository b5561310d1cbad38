#pragma once
/// Knuth's subtractive pseudo-random generator, the one that decides which
/// table row each level above 100 borrows. It is separate from the shared
/// Random and always seeded the same, so the borrowed rows are fixed.

#include <array>
#include <cstdint>

class SubtractiveRandom {
public:
    static inline constexpr std::int32_t kModulus = 2147483647;  ///< M

    explicit SubtractiveRandom(std::int32_t seed);
    /// The next output, 0 <= v < M.
    std::int32_t Next();

private:
    std::array<std::int32_t, 56> m_state{};  // 1-based, as Knuth writes it
    int m_a = 0;
    int m_b = 21;
};
