// Vectors, quaternions and colours with the game's conventions: Euler angles in
// degrees applied z, then x, then y; interpolations clamped to 0..1.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Squared distance below which two positions or colours count as equal.
constexpr float kEqualEpsilonSq = 9.9999994e-11f;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // The engine's equality: squared distance of the four components below kEqualEpsilonSq.
    bool operator==(const Color& o) const;
    bool operator!=(const Color& o) const { return !(*this == o); }
};

std::string toString(const Color& c);
std::string toString(const Vec3& v);

// Rotation from Euler angles in degrees: z first, then x, then y.
Quat eulerDegrees(float x, float y, float z);
inline Quat eulerDegrees(const Vec3& e) {
    return eulerDegrees(e.x, e.y, e.z);
}
// The Euler angles (degrees, each in [0, 360)) of a rotation, inverse of eulerDegrees.
Vec3 toEulerDegrees(const Quat& q);
Quat angleAxisDegrees(float degrees, const Vec3& axis);

// Spherical interpolation of rotations, t clamped to 0..1, shortest way.
Quat slerpClamped(const Quat& a, const Quat& b, float t);
// Spherical interpolation of vectors: the direction turns by t of the angle
// between them and the length goes linearly; t clamped to 0..1.
Vec3 slerpClamped(const Vec3& a, const Vec3& b, float t);
float lerpClamped(float a, float b, float t);
Vec3 lerpClamped(const Vec3& a, const Vec3& b, float t);
Color lerpClamped(const Color& a, const Color& b, float t);
float moveTowards(float current, float target, float maxDelta);
// Angle in degrees between two rotations.
float angleDegrees(const Quat& a, const Quat& b);

bool approxEqual(const Vec3& a, const Vec3& b);
bool approxEqual(const Quat& a, const Quat& b);

// The rotation whose forward (+z) points along forward with up as near to up as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

// Unit directions of the conventions: +z forward, +x right, +y up.
inline Vec3 forwardOf(const Quat& q) {
    return q * Vec3(0, 0, 1);
}
inline Vec3 rightOf(const Quat& q) {
    return q * Vec3(1, 0, 0);
}
inline Vec3 upOf(const Quat& q) {
    return q * Vec3(0, 1, 0);
}

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    bool empty = true;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void encapsulate(const Vec3& p);
    void encapsulate(const Bounds& b);
    bool contains(const Vec3& p) const;
};

}  // namespace engine
