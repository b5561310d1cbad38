#pragma once
/// The one shared uniform generator of the game. Seedable, so a test or a
/// headless run with --seed replays exactly.
///
/// `Range(int a, int b)` covers a <= v < b (b excluded); `Range(float a, float b)`
/// and `value()` include both ends. The generator is xorshift128, small and
/// identical on every platform.

#include <cstdint>

namespace engine {

class Random {
public:
    /// Restarts the sequence from a seed.
    static void InitState(std::uint32_t seed);
    /// Integer a <= v < b. Returns a when a == b; for a > b the range b < v <= a.
    static int Range(int a, int b);
    /// Real a <= v <= b (either order).
    static float Range(float a, float b);
    /// Real 0 <= v <= 1.
    static float value();
    /// The raw next 32 bits.
    static std::uint32_t NextUInt();

    /// The whole generator state, to park and restore a sequence.
    struct State {
        std::uint32_t s[4];
    };
    static State GetState();
    static void SetState(const State& state);

    static void ResetClassState();

private:
    static inline State m_state{{123456789u, 362436069u, 521288629u, 88675123u}};
};

}  // namespace engine
