#include "platform/engine/random.h"

namespace engine {

void Random::InitState(std::uint32_t seed) {
    // Spread the seed over the four words the way Knuth's linear congruence does,
    // so nearby seeds give unrelated sequences.
    std::uint32_t s = seed;
    for (auto& word : m_state.s) {
        word = s;
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
    }
    if ((m_state.s[0] | m_state.s[1] | m_state.s[2] | m_state.s[3]) == 0) m_state.s[0] = 1u;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = m_state.s[0] ^ (m_state.s[0] << 11);
    m_state.s[0] = m_state.s[1];
    m_state.s[1] = m_state.s[2];
    m_state.s[2] = m_state.s[3];
    m_state.s[3] = m_state.s[3] ^ (m_state.s[3] >> 19) ^ (t ^ (t >> 8));
    return m_state.s[3];
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (a < b) {
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
        return static_cast<int>(a + static_cast<std::int64_t>(NextUInt() % span));
    }
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b);
    return static_cast<int>(a - static_cast<std::int64_t>(NextUInt() % span));
}

float Random::value() {
    // 24 bits of mantissa over [0, 2^24 - 1] so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

Random::State Random::GetState() {
    return m_state;
}
void Random::SetState(const State& state) {
    m_state = state;
}

void Random::ResetClassState() {
    m_state = State{{123456789u, 362436069u, 521288629u, 88675123u}};
}

}  // namespace engine
