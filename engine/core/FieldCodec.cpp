/*
 * Turns JSON values into typed fields and records a mismatch in the LoadContext, with the path of
 * the offending value, instead of throwing. The codecs write their output once the whole value has
 * passed, so a rejected value leaves the field as it was. Numbers funnel through ReadNumber,
 * ReadFloat and ReadFloats, which add finiteness, float range and list length checks in turn.
 * References are read as text first; work that needs the object tree waits as a fixup until
 * RunFixups is given the root.
 */
#include "platform/engine/core/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"

namespace Brindlo::Engine {

using Detail::FitsFloat;
using Detail::FitsInt;

// An empty path means the document root and prints as "/". A bad second element of "/pos" in
// a.json reads "a.json:/pos/1: expected a number".
void LoadContext::Error(std::string_view path, std::string_view message) {
    errors_.push_back(file_ + ":" + std::string(path.empty() ? "/" : path) + ": " + std::string(message));
}

void LoadContext::RunFixups(SceneObject& root) {
    // Fixups may defer more (a reference inside a bound event); run until none are left.
    while (!fixups_.empty()) {
        // The batch is taken out first, because a running fixup may add to fixups_, which could
        // invalidate a loop over it.
        auto batch = std::move(fixups_);
        fixups_.clear();
        for (auto& fixup : batch) fixup(root, *this);
    }
}

namespace {
bool ReadNumber(const Json& j, double& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) {
        ctx.Error(path, "expected a number");
        return false;
    }
    out = j.get<double>();
    if (!std::isfinite(out)) {
        ctx.Error(path, "number is not finite");
        return false;
    }
    return true;
}

bool ReadFloat(const Json& j, float& out, LoadContext& ctx, const std::string& path) {
    double v = 0;
    if (!ReadNumber(j, v, ctx, path)) return false;
    // Checked before the cast: 1e39 is a finite double but exceeds the largest float, about
    // 3.4e38.
    if (!FitsFloat(v)) {
        ctx.Error(path, "number out of range");
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// The buffer must hold maxCount floats. A bad element stops the loop with earlier ones already
// written, so callers pass a local array and copy it out only on true; slots beyond a shorter list
// keep what the caller put there.
bool ReadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, LoadContext& ctx,
                const std::string& path) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.Error(path, "expected a list of " + std::to_string(minCount) +
                            (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[i], ctx, path + "/" + std::to_string(i))) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<bool>::Read(const Json& j, bool& out, LoadContext& ctx, const std::string& path) {
    if (j.is_boolean())
        out = j.get<bool>();
    else
        ctx.Error(path, "expected true or false");
}

void FieldCodec<int>::Read(const Json& j, int& out, LoadContext& ctx, const std::string& path) {
    // A number written 3.0 is stored as a double and is refused here, even though its value is
    // whole.
    if (!j.is_number_integer()) {
        ctx.Error(path, "expected a whole number");
        return;
    }
    if (!FitsInt(j)) {
        ctx.Error(path, "whole number out of range");
        return;
    }
    out = j.get<int>();
}

void FieldCodec<float>::Read(const Json& j, float& out, LoadContext& ctx, const std::string& path) {
    float v = 0;
    if (ReadFloat(j, v, ctx, path)) out = v;
}

void FieldCodec<double>::Read(const Json& j, double& out, LoadContext& ctx, const std::string& path) {
    double v = 0;
    if (ReadNumber(j, v, ctx, path)) out = v;
}

// Null counts as an empty string and clears the field; other non-strings are errors.
void FieldCodec<std::string>::Read(const Json& j, std::string& out, LoadContext& ctx, const std::string& path) {
    if (j.is_string())
        out = j.get<std::string>();
    else if (j.is_null())
        out.clear();
    else
        ctx.Error(path, "expected a string");
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, LoadContext& ctx, const std::string& path) {
    float v[2] = {};
    if (ReadFloats(j, v, 2, 2, ctx, path)) out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, LoadContext& ctx, const std::string& path) {
    float v[3] = {0, 0, 0};
    // Two numbers are enough: [4, 5] gives z = 0, replacing whatever z the field had.
    if (ReadFloats(j, v, 2, 3, ctx, path)) out = {v[0], v[1], j.size() == 3 ? v[2] : 0.0f};
}

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1 for the six-digit form. "#FF8000" gives 255/255, 128/255 and
            // 0/255, so about (1, 0.502, 0, 1).
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // i steps over the digit pairs after the '#': with 7 characters it takes 0, 2, 4 and
            // reads up to s[6]; with 9 it also takes 6 and reads up to s[8].
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) ok = false;
                else c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.Error(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    // With three numbers the fourth slot keeps this 1, an opaque alpha that passes the range check
    // below.
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, v, 3, 4, ctx, path)) return;
    for (float f : v)
        if (f < 0 || f > 1) {
            ctx.Error(path, "colour channels must be between 0 and 1");
            return;
        }
    out = {v[0], v[1], v[2], v[3]};
}

namespace Detail {
bool ReadEnum(const Json& j, std::span<const EnumEntry> entries, int& out, LoadContext& ctx,
              const std::string& path) {
    if (j.is_number_integer()) {
        // Without the range check a number such as 4294967297 could narrow to 1 and match the
        // wrong entry.
        if (FitsInt(j))
            for (auto& e : entries)
                if (e.value == j.get<int>()) {
                    out = e.value;
                    return true;
                }
        ctx.Error(path, "no value " + j.dump() + " in this enumeration");
        return false;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        for (auto& e : entries)
            if (e.name == s) {
                out = e.value;
                return true;
            }
        std::string names;
        for (auto& e : entries) names += (names.empty() ? "" : ", ") + std::string(e.name);
        ctx.Error(path, "unknown name \"" + s + "\" (expected one of: " + names + ")");
        return false;
    }
    ctx.Error(path, "expected a name or a number");
    return false;
}

// A null result means the error is already recorded. "." names the root itself, without a search.
SceneObject* ResolvePath(SceneObject& root, const std::string& target, LoadContext& ctx, const std::string& path) {
    SceneObject* found = target == "." ? &root : root.Find(target);
    if (!found) ctx.Error(path, "no object \"" + target + "\" in this template");
    return found;
}

std::optional<std::size_t> ListSize(const Json& j, LoadContext& ctx, const std::string& path) {
    if (j.is_array()) return j.size();
    ctx.Error(path, "expected a list");
    return std::nullopt;
}

// index must be below ListSize, since the JSON library's const operator[] does not check it.
const Json& ListItem(const Json& j, std::size_t index) { return j[index]; }

// Null asks for no reference, while an empty string or a wrong type gives Keep; the wrong type is
// also an error. target is meaningful only with Path.
ReferenceText ReadReference(const Json& j, std::string& target, LoadContext& ctx, const std::string& path) {
    if (j.is_null()) return ReferenceText::None;
    if (!j.is_string()) {
        ctx.Error(path, "expected a path from the template root");
        return ReferenceText::Keep;
    }
    target = j.get<std::string>();
    return target.empty() ? ReferenceText::Keep : ReferenceText::Path;
}

void ForEachMember(const Json& j, LoadContext& ctx, const std::string& path,
                   const std::function<void(const std::string& key, const Json& value)>& read) {
    if (!j.is_object()) {
        ctx.Error(path, "expected an object");
        return;
    }
    for (auto& [key, value] : j.items()) read(key, value);
}
}  // namespace Detail

}  // namespace Brindlo::Engine
