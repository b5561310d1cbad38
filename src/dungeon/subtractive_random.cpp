/*
 * The constructor fills slots 1 to 55 from the seed and stirs them; Next then subtracts one slot
 * from another and stores the result back, so each output feeds later ones.
 */
#include "dungeon/subtractive_random.h"

namespace {
constexpr std::int32_t kMagic = 161803398;
constexpr int kLength = 55;
constexpr int kStride = 21;
constexpr int kLag = 30;
constexpr int kWarmUpPasses = 4;
}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    std::int32_t mj = kMagic - seed;
    m_state[kLength] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot below 55 once: 21, 42, 8
        // and so on.
        const int ii = (kStride * i) % kLength;
        m_state[static_cast<std::size_t>(ii)] = mk;
        mk = mj - mk;
        if (mk < 0) mk += kModulus;
        mj = m_state[static_cast<std::size_t>(ii)];
    }
    for (int pass = 0; pass < kWarmUpPasses; ++pass) {
        for (int i = 1; i <= kLength; ++i) {
            auto& s = m_state[static_cast<std::size_t>(i)];
            s -= m_state[static_cast<std::size_t>(1 + (i + kLag) % kLength)];
            if (s < 0) s += kModulus;
        }
    }
}

std::int32_t SubtractiveRandom::Next() {
    // Both indexes step from 55 back to 1, skipping slot 0; the first call uses slots 1 and 22.
    m_a = m_a % kLength + 1;
    m_b = m_b % kLength + 1;
    std::int32_t v = m_state[static_cast<std::size_t>(m_a)] - m_state[static_cast<std::size_t>(m_b)];
    if (v == kModulus) v = kModulus - 1;
    if (v < 0) v += kModulus;
    m_state[static_cast<std::size_t>(m_a)] = v;
    return v;
}
