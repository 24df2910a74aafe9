// Writing skeleton files (docs/skeleton-format.md): keys, bone timelines,
// animations and attachments as JSON text, for the rigs the art generator makes.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Svg.h"

namespace Art {


// `values` holds ready-made JSON members and goes in unescaped; when empty, the key carries its
// time alone. A null curve leaves that field out.
inline std::string Key(double t, const std::string& values, const char* curve = nullptr) {
    std::string s = "{ \"time\": " + Num(t) + (values.empty() ? "" : ", " + values);
    if (curve) s += ", \"curve\": \"" + std::string(curve) + "\"";
    return s + " }";
}
inline std::string Rot(double t, double a) { return Key(t, "\"angle\": " + Num(a)); }
inline std::string Tr(double t, double x, double y) { return Key(t, "\"x\": " + Num(x) + ", \"y\": " + Num(y)); }
inline std::string Sc(double t, double x, double y) { return Key(t, "\"x\": " + Num(x) + ", \"y\": " + Num(y)); }
// The comma goes before an item, except the first, so none trails; no items give [].
inline std::string List(const std::vector<std::string>& items) {
    std::string s = "[";
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
    return s + "]";
}
// One bone's part in an animation: the channels hold finished key strings, made with Rot, Tr and
// Sc and listed in time order.
struct BoneAnim {
    std::string bone;
    std::vector<std::string> rotate, translate, scale;
};
// An empty channel is left out altogether instead of being written as an empty list.
inline std::string BoneJson(const BoneAnim& b) {
    std::string s = "{ \"bone\": \"" + b.bone + "\"";
    if (!b.rotate.empty()) s += ", \"rotate\": " + List(b.rotate);
    if (!b.translate.empty()) s += ", \"translate\": " + List(b.translate);
    if (!b.scale.empty()) s += ", \"scale\": " + List(b.scale);
    return s + " }";
}
// `slots` is a complete JSON array, such as Face in Rigs.cpp builds, and is dropped when empty;
// `bones` is written even then, as [].
inline std::string Anim(const std::string& name, double duration, const std::vector<BoneAnim>& bones,
                 const std::string& slots = "") {
    std::vector<std::string> bj;
    for (auto& b : bones) bj.push_back(BoneJson(b));
    std::string s = "    { \"name\": \"" + name + "\", \"duration\": " + Num(duration) + ",\n      \"bones\": " + List(bj);
    if (!slots.empty()) s += ",\n      \"slots\": " + slots;
    return s + " }";
}
// Ties a picture to a slot under a key; several slots or skins may use the same key. The size
// comes before the position in the arguments but last in the output.
inline std::string Att(const std::string& slot, const std::string& key, const std::string& image, double w, double h, double x,
                double y, double rotation = 0) {
    return "      { \"slot\": \"" + slot + "\", \"key\": \"" + key + "\", \"image\": \"" + image + "\", \"x\": " + Num(x) +
           ", \"y\": " + Num(y) + (rotation != 0 ? ", \"rotation\": " + Num(rotation) : "") + ", \"width\": " + Num(w) +
           ", \"height\": " + Num(h) + " }";
}
inline std::string Join(const std::vector<std::string>& lines, const char* sep = ",\n") {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? sep : "") + lines[i];
    return s;
}



}  // namespace Art
