/*
 * Plane geometry in floats: vectors, boxes and the affine maps that place one plane in another.
 * Boxes are built from two corner vectors, and maps from three vectors, so most work comes down to
 * the vector operators. Maps chain by multiplication, carry points and boxes forward, and carry
 * points back through the inverse.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellmora {

struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr float SquaredLength() const { return X * X + Y * Y; }
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // `t` is not clamped: 0 gives `from`, and 1.5 goes half the distance beyond `to`.
    return from + (to - from) * t;
}

/// An axis-aligned box.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) * 0.5f; }
    // A box without width or height is empty, and so is one whose corners are swapped, which is
    // what `Intersection` returns for boxes that lie apart.
    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
    // Edges count as inside, unlike in `Overlaps`, where boxes that merely touch do not overlap: 0
    // to 10 and 10 to 20 share the point 10 but no area.
    constexpr bool Contains(Vec2 p) const {
        return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y;
    }
    constexpr bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }
    constexpr bool Overlaps(const Rect& other) const {
        return Min.X < other.Max.X && other.Min.X < Max.X && Min.Y < other.Max.Y && other.Min.Y < Max.Y;
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }
    // An empty box is not skipped: its corners stretch the result too, so starting from a default
    // `Rect` always takes in the origin.
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(Min.X, other.Min.X), std::min(Min.Y, other.Min.Y)},
                {std::max(Max.X, other.Max.X), std::max(Max.Y, other.Max.Y)}};
    }
    constexpr Rect Grown(float margin) const {
        return {Min - Vec2{margin, margin}, Max + Vec2{margin, margin}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A map from one plane to another, given by the images of the two axes and of the origin.
struct Affine {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.X, 0}, {0, scale.Y}, position};
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        // Each axis is turned and then stretched by its own factor: 90 degrees with scale (2, 3)
        // gives about (0, 2) and (-3, 0).
        return {Vec2{cos, sin} * scale.X, Vec2{-sin, cos} * scale.Y, position};
    }

    // Leaves out `Origin`, so it suits offsets and sizes, while `Point` suits positions.
    constexpr Vec2 Direction(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + Origin; }
    constexpr float Determinant() const { return AxisX.X * AxisY.Y - AxisX.Y * AxisY.X; }
    // The result applies `inner` first and then this map, so the order of the factors matters.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), Point(inner.Origin)};
    }

    /// The point that maps to `p`; the origin when the map flattens the plane.
    constexpr Vec2 InversePoint(Vec2 p) const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        const Vec2 d = p - Origin;
        // Cramer's rule. With both axes scaled by 2 and the origin at (10, 0), the point (14, 6)
        // gives d = (4, 6), determinant 4 and the result (2, 3).
        return Vec2{d.X * AxisY.Y - d.Y * AxisY.X, d.Y * AxisX.X - d.X * AxisX.Y} / determinant;
    }

    // The smallest upright box around the mapped one. Absolute values add up how far both half
    // sides reach along each axis: a 4 by 2 box turned by 90 degrees has half sides 2 and 1, and
    // reaches 1 across and 2 up.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(AxisX.X * half.X) + std::abs(AxisY.X * half.Y),
                         std::abs(AxisX.Y * half.X) + std::abs(AxisY.Y * half.Y)};
        const Vec2 center = Point(rect.Center());
        return {center - reach, center + reach};
    }
};

}  // namespace vellmora
