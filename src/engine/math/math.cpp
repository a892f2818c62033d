// Conversions and interpolations behind the engine's math conventions.
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

namespace {
// Carries out the header's rotation, interpolation and comparison helpers on top of glm. Angles
// enter and leave in degrees and become radians only around the trigonometry. The vector and
// quaternion helpers check for the cases where a cross product vanishes or rounding leaves the
// domain of acos or asin, because the NaN that follows would spread through every later result.
// Bounds grows from an explicit empty state, which its methods test before they use the corners.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 after the addition; this
    // brings it back to 0 and keeps the range half open.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

bool Color::operator==(const Color& o) const {
    const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    return dr * dr + dg * dg + db * db + da * da < kEqualEpsilonSq;
}

std::string toString(const Color& c) {
    std::ostringstream s;
    s << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return s.str();
}

std::string toString(const Vec3& v) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// The axis may have any length except zero, which cannot be normalized.
Quat angleAxisDegrees(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat eulerDegrees(float x, float y, float z) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    const Quat qx = glm::angleAxis(x * kDegToRad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(y * kDegToRad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(z * kDegToRad, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 toEulerDegrees(const Quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];
    // Rounding can push the matrix element just past 1, where asin would return NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = 90 or -90 degrees the four elements read below shrink towards zero and no longer
    // tell y from z.
    if (std::abs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // At x = 90 only y - z can be recovered: eulerDegrees(90, 30, 10) comes back as (90, 20,
        // 0), which is the same rotation.
        z = 0.0f;
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

Quat slerpClamped(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

// Direction and length are interpolated apart: from (2, 0, 0) to (0, 4, 0) at t = 0.5 the result
// has length 3 and points 45 degrees between them.
Vec3 slerpClamped(const Vec3& a, const Vec3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to turn, so the blend is linear.
    if (la < 1e-6f || lb < 1e-6f) return lerpClamped(a, b, t);
    const Vec3 da = a / la, db = b / lb;
    const float cosAngle = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    const float length = la + (lb - la) * t;
    // Parallel directions have a zero cross product and so no axis; only the length needs to
    // change.
    if (angle < 1e-6f) return da * length;
    Vec3 axis = glm::cross(da, db);
    // The helper vector is x unless da lies mostly along x, so that the new cross product has a
    // usable length.
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = glm::cross(da, std::abs(da.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    }
    const Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * da) * length;
}

float lerpClamped(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vec3 lerpClamped(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Color lerpClamped(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

// Never overshoots: with a maxDelta of 3, 0 moves to 3 on the way to 10, and 8 lands on 10. A
// negative maxDelta moves away from the target.
float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
// giving acos a value outside its domain.
float angleDegrees(const Quat& a, const Quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

bool approxEqual(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < kEqualEpsilonSq;
}

// Expects unit quaternions, as nothing is normalized here. The dot product is the cosine of half
// the angle, so the tolerance lets through about 0.16 degrees.
bool approxEqual(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes and x takes the place of up: forward
    // (0, 1, 0) gives right (0, 0, 1) and up (1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    // The columns are the images of x, y and z, which matches rightOf, upOf and forwardOf.
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

void Bounds::encapsulate(const Vec3& p) {
    // The first point becomes both corners; otherwise the default corners would pull the origin
    // into the box.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::encapsulate(const Bounds& b) {
    // The corners of an empty box are only placeholders and must not be added.
    if (b.empty) return;
    encapsulate(b.min);
    encapsulate(b.max);
}

bool Bounds::contains(const Vec3& p) const {
    return !empty && p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

}  // namespace engine
