/*
 * Builds the polygons an image is drawn from, cuts them to a clip rect and packs them into a draw
 * command. ImageShape yields one quad or one radial wedge, or nothing for an empty fill. The
 * caller may move the vertices to another space before ClipConvex, because UVs and colours travel
 * with each vertex. EmitFans comes last and writes the vertices and indices.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Brindlo::Engine::Ui::Detail {
namespace {

// UVs come from the position within the full rect, so a partial fill shows part of the image
// instead of squeezing all of it in. The y axis points up and v down, hence the 1 - at the top
// edge. An empty side gives 0 instead of a division by zero.
DrawVertex At(const Rect& rect, Vec2 p) {
    float u = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
    float v = rect.height > 0 ? 1 - (p.y - rect.y) / rect.height : 0;
    return {p, {u, v}, Color::White()};
}

Fan Quad(const Rect& full, float x0, float y0, float x1, float y1) {
    return {{At(full, {x0, y0}), At(full, {x1, y0}), At(full, {x1, y1}), At(full, {x0, y1})}, true};
}

// Where a ray from the centre, `degrees` clockwise from straight up, leaves the
// square [-1, 1]^2. Angles are taken in the square so a quarter fill is always
// one quadrant, whatever the rect's shape.
Vec2 SquareEdge(float degrees) {
    float r = degrees * DegToRad;
    Vec2 d{std::sin(r), std::cos(r)};
    // Dividing by the larger component pushes the direction out to the square's edge: 45 degrees
    // gives the corner (1, 1).
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;
}

// The wedge is the centre, the start point, each corner swept over, and the end point. From the
// top, clockwise with amount 0.25, it runs from 0 to 90 degrees and passes the corner at 45, which
// makes four vertices. It is marked non-convex because a sweep beyond half a turn bends inwards at
// the centre.
Fan Radial(const Rect& rect, int origin, float amount, bool clockwise) {
    // Origin360: bottom, right, top, left, as angles clockwise from the top.
    static constexpr float Start[4] = {180, 90, 0, 270};
    float start = Start[std::clamp(origin, 0, 3)];
    float sweep = 360 * amount * (clockwise ? 1.0f : -1.0f);
    float end = start + sweep;
    Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    auto toRect = [&](Vec2 unit) {
        return Vec2{centre.x + unit.x * rect.width / 2, centre.y + unit.y * rect.height / 2};
    };

    Fan fan{{At(rect, centre), At(rect, toRect(SquareEdge(start)))}, false};
    // Keeps a corner that coincides with the start or end from being added twice. A sweep ending
    // at 45 degrees gets that corner from the end point alone.
    constexpr float Eps = 1e-3f;
    if (clockwise) {
        for (float corner = 45 + 90 * std::ceil((start - 45 + Eps) / 90); corner < end - Eps; corner += 90)
            fan.vertices.push_back(At(rect, toRect(SquareEdge(corner))));
    } else {
        for (float corner = 45 + 90 * std::floor((start - 45 - Eps) / 90); corner > end + Eps; corner -= 90)
            fan.vertices.push_back(At(rect, toRect(SquareEdge(corner))));
    }
    fan.vertices.push_back(At(rect, toRect(SquareEdge(end))));
    return fan;
}

DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

// Quads take their UVs from the full rect `r` while covering only the filled part. An amount of 0
// or less returns no fans, so callers must expect an empty list.
std::vector<Fan> ImageShape(const Rect& r, const FillSettings& fill) {
    if (!fill.filled) return {Quad(r, r.x, r.y, r.x + r.width, r.y + r.height)};
    float a = Clamp01(fill.amount);
    if (a <= 0) return {};
    switch (fill.method) {
        case 0:  // horizontal: from the left, or from the right
            return {fill.origin == 1 ? Quad(r, r.x + (1 - a) * r.width, r.y, r.x + r.width, r.y + r.height)
                                     : Quad(r, r.x, r.y, r.x + a * r.width, r.y + r.height)};
        case 1:  // vertical: from the bottom, or from the top
            return {fill.origin == 1 ? Quad(r, r.x, r.y + (1 - a) * r.height, r.x + r.width, r.y + r.height)
                                     : Quad(r, r.x, r.y, r.x + r.width, r.y + a * r.height)};
        default: return {Radial(r, fill.origin, a, fill.clockwise)};
    }
}

// Cuts the polygon by one edge of the clip rect after another, each pass working on the result of
// the last. This relies on the input being convex, since the result is a single polygon.
std::vector<DrawVertex> ClipConvex(const std::vector<DrawVertex>& polygon, const Rect& clip) {
    std::vector<DrawVertex> current = polygon, next;
    // Each edge of the clip rect: the signed distance of a point inside it is >= 0.
    const auto inside = [&](int edge, Vec2 p) {
        switch (edge) {
            case 0: return p.x - clip.x;
            case 1: return clip.x + clip.width - p.x;
            case 2: return p.y - clip.y;
            default: return clip.y + clip.height - p.y;
        }
    };
    for (int edge = 0; edge < 4 && !current.empty(); ++edge) {
        next.clear();
        for (std::size_t i = 0; i < current.size(); ++i) {
            const DrawVertex& a = current[i];
            const DrawVertex& b = current[(i + 1) % current.size()];
            float da = inside(edge, a.position), db = inside(edge, b.position);
            if (da >= 0) next.push_back(a);
            // Adds the crossing point where the side passes from one half to the other. With da =
            // 3 and db = -1 it lies at t = 0.75. A point exactly on the edge is kept above and
            // needs no crossing.
            if ((da > 0 && db < 0) || (da < 0 && db > 0)) next.push_back(Mix(a, b, da / (da - db)));
        }
        current.swap(next);
    }
    if (current.size() < 3) current.clear();
    return current;
}

void EmitFans(const std::vector<Fan>& fans, DrawCommand& out) {
    out.vertices.clear();
    out.indices.clear();
    // The convex test matters: a quarter wedge also has four vertices, but it must go out as
    // triangles.
    if (fans.size() == 1 && fans[0].vertices.size() == 4 && fans[0].convex) {
        out.vertices = fans[0].vertices;
        return;
    }
    for (const Fan& fan : fans) {
        if (fan.vertices.size() < 3) continue;
        auto base = static_cast<std::uint16_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), fan.vertices.begin(), fan.vertices.end());
        for (std::size_t i = 1; i + 1 < fan.vertices.size(); ++i) {
            out.indices.push_back(base);
            // Indices count from the fan's first vertex, as several fans share one vertex list.
            // Four vertices give the triangles 0-1-2 and 0-2-3.
            out.indices.push_back(static_cast<std::uint16_t>(base + i));
            out.indices.push_back(static_cast<std::uint16_t>(base + i + 1));
        }
    }
}

}  // namespace Brindlo::Engine::Ui::Detail
