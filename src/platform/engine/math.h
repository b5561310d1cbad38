#pragma once
/// Vectors, colours and the small numeric helpers the game uses everywhere.
///
/// World space is 2D in x and y with z as depth (larger z is farther away and
/// drawn first). Angles are degrees, counter-clockwise, about the view axis.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace math {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
/// Linear blend from a to b; t is clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
/// Steps current toward target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Goes from 0 up to length and back down as t grows.
inline float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    float m = std::fmod(t, length * 2.0f);
    if (m < 0.0f) m += length * 2.0f;
    return length - std::fabs(m - length);
}
inline float Repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
/// Rounds half to even ("banker's rounding"): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
inline float Round(float v) {
    return std::nearbyint(v);
}
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
/// A well-mixed 32-bit hash of `x` (the "lowbias32" finaliser: two
/// multiply-xorshift rounds), for noise that comes out the same on every
/// run and machine. The art and the sounds draw their noise from it, so a
/// change here changes every picture and clip.
constexpr std::uint32_t HashMix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
}  // namespace math

struct Vector2 {
    float x = 0.0f;  ///< world units
    float y = 0.0f;  ///< world units

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    /// The unit vector in the same direction; zero for a (nearly) zero vector.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = math::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        Vector2 d = target - current;
        float m = d.magnitude();
        if (m <= maxDistance || m == 0.0f) return target;
        return current + d / m * maxDistance;
    }
    /// `v` turned by `degrees` counter-clockwise about the origin. The one turn
    /// of the engine, so transforms, colliders and drawn sprites agree to the bit.
    static Vector2 Rotate(Vector2 v, float degrees) {
        if (degrees == 0.0f) return v;
        float r = degrees * math::Deg2Rad;
        float c = std::cos(r), s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
    /// Signed angle from a to b in degrees, in (-180, 180].
    static float SignedAngle(Vector2 a, Vector2 b) {
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * math::Rad2Deg;
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0.0f;  ///< world units
    float y = 0.0f;  ///< world units
    float z = 0.0f;  ///< depth: larger is farther, drawn first

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: as the design reads

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT: drops depth, as 2D code expects

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = math::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDistance || m == 0.0f) return target;
        return current + d / m * maxDistance;
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

/// A colour with components from 0 to 1, straight (not premultiplied) alpha.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    /// From 0xRRGGBB (opaque) bytes.
    static constexpr Color FromRgb(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
    }
    static Color Lerp(Color x, Color y, float t) {
        t = math::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle: x, y is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
