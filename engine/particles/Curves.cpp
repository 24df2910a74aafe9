/*
 * Reads particle ranges, curves and colour gradients from JSON, each as either a plain value or a
 * longer list form. The codecs decide which form is present, and curves and gradients share
 * ReadKeys for the rest. Problems go to the load context with the path of the faulty element, and
 * the output is assigned only after its whole value has been accepted, so a failed read leaves it
 * as it was.
 */
#include "platform/engine/particles/Curves.h"

#include <nlohmann/json.hpp>

namespace Brindlo::Engine {
namespace {

// Reads with the plain codec and tells whether it worked.
template <class T>
bool ReadValue(const Json& j, T& out, LoadContext& ctx, const std::string& path) {
    // The codec returns nothing, so a longer error list is the only sign of failure. `out` must
    // not be used when this gives false.
    std::size_t before = ctx.Errors().size();
    FieldCodec<T>::Read(j, out, ctx, path);
    return ctx.Errors().size() == before;
}

// A single value, or a list of [t, value] keys with t rising in 0..1.
template <class V>
void ReadKeys(const Json& j, ParticleKeys<V>& out, LoadContext& ctx, const std::string& path, bool single) {
    if (single) {
        V value{};
        if (ReadValue(j, value, ctx, path)) out = ParticleKeys<V>(value);
        return;
    }
    // Checked before the loop, so `count` cannot go past MaxParticleKeys.
    if (j.empty() || j.size() > MaxParticleKeys) {
        ctx.Error(path, "expected 1 to " + std::to_string(MaxParticleKeys) + " keys [t, value]");
        return;
    }
    ParticleKeys<V> keys;
    // Counting starts here whatever a default ParticleKeys holds.
    keys.count = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        if (!j[i].is_array() || j[i].size() != 2) {
            ctx.Error(at, "expected a key [t, value]");
            return;
        }
        float t = 0;
        V value{};
        // Stops at the first failure, so a key with a bad time does not have its value read.
        if (!ReadValue(j[i][0], t, ctx, at + "/0") || !ReadValue(j[i][1], value, ctx, at + "/1")) return;
        if (t < 0 || t > 1) {
            ctx.Error(at + "/0", "a key's time is a share of the life, 0 to 1");
            return;
        }
        // Equal times are allowed: 0, 0.5, 0.5, 1 passes, while 0, 0.6, 0.5 fails at the third
        // key. The first key need not be at 0.
        if (keys.count > 0 && t < keys.keys[keys.count - 1].t) {
            ctx.Error(at + "/0", "keys must come in rising time");
            return;
        }
        keys.keys[keys.count++] = {t, value};
    }
    out = keys;
}

}  // namespace

void FieldCodec<ParticleRange>::Read(const Json& j, ParticleRange& out, LoadContext& ctx, const std::string& path) {
    if (j.is_number()) {
        float v = 0;
        if (ReadValue(j, v, ctx, path)) out = ParticleRange(v);
        return;
    }
    Vec2 pair;
    // The shape is tested before the pair is read, so the message names both accepted forms.
    if (!j.is_array() || j.size() != 2) {
        ctx.Error(path, "expected a number or [min, max]");
        return;
    }
    if (!ReadValue(j, pair, ctx, path)) return;
    // [2, 5] and [3, 3] pass; [5, 2] is refused, not swapped.
    if (pair.x > pair.y) {
        ctx.Error(path, "min is above max");
        return;
    }
    out = ParticleRange(pair.x, pair.y);
}

void FieldCodec<ParticleCurve>::Read(const Json& j, ParticleCurve& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number() && !j.is_array()) {
        ctx.Error(path, "expected a number or a list of keys [t, value]");
        return;
    }
    // An array is taken as keys here, so [0.5, 1] fails at its first element instead of being read
    // as a range.
    ReadKeys(j, out, ctx, path, j.is_number());
}

void FieldCodec<ParticleGradient>::Read(const Json& j, ParticleGradient& out, LoadContext& ctx,
                                        const std::string& path) {
    // A colour is a string or a list of numbers; a gradient is a list of lists.
    bool single = j.is_string() || (j.is_array() && !j.empty() && j[0].is_number());
    if (!single && !j.is_array()) {
        ctx.Error(path, "expected a colour or a list of keys [t, colour]");
        return;
    }
    ReadKeys(j, out, ctx, path, single);
}

}  // namespace Brindlo::Engine
