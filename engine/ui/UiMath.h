/*
 * Affine transforms and axis-aligned rectangles for the UI: building and inverting a transform,
 * and finding the corners, bounds, intersection and overlap of rects. The functions hold no state.
 */
#pragma once
// Internal: small geometry the UI needs beyond platform/engine/core/Math.h.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/engine/core/Math.h"

namespace Brindlo::Engine::Ui::Detail {

inline Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
inline Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }

inline std::optional<Affine2> Invert(const Affine2& m) {
    float det = m.a * m.d - m.b * m.c;
    if (std::abs(det) < 1e-12f) return std::nullopt;  // a rect scaled to nothing covers no point
    // The convention is x' = a*x + c*y + tx and y' = b*x + d*y + ty. Scale 2 with tx = 10 inverts
    // to scale 0.5 with tx = -5.
    float ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    return Affine2{ia, ib, ic, id, -(ia * m.tx + ic * m.ty), -(ib * m.tx + id * m.ty)};
}

// The linear part only: for directions and drag deltas.
inline Vec2 ApplyLinear(const Affine2& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

inline std::array<Vec2, 4> Corners(const Rect& r) {
    return {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x, r.y + r.height}};
}

// The smallest upright rect around four points, which may come from a rotated quad.
inline Rect Bounds(const std::array<Vec2, 4>& p) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& v : p) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that lie apart give a size of 0, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool Overlaps(const Rect& a, const Rect& b) {
    // Touching edges count: spans 0 to 10 and 10 to 20 overlap here, though Intersect gives them
    // width 0.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace Brindlo::Engine::Ui::Detail
