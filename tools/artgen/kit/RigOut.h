// A kit rig as the art generator writes it: its pictures (one SVG per part) and
// the skeleton file that hangs them on bones (docs/skeleton-format.md).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/RigJson.h"
#include "tools/artgen/Svg.h"

namespace Art {

// One picture of a rig: drawn about its bone's pivot, which sits at (px, py) of
// a w x h canvas. Its attachment is centred where the canvas centre falls.
struct Part {
    std::string name;
    int w, h;
    double px, py;
    std::string body;
    double AttX() const { return w / 2.0 - px; }
    double AttY() const { return py - h / 2.0; }  // y up in bone space
};

struct RigOut {
    using Attachments = std::vector<std::pair<std::string, std::string>>;  // slot, part (the part's name is the key)
    std::string folder, file;
    std::vector<Part> parts;
    std::string bones, slots;
    Attachments attachments;  // the default skin
    std::vector<std::pair<std::string, Attachments>> skins;  // more skins, by name
    std::vector<std::string> animations;

    void Write(const std::filesystem::path& res) const {
        const std::filesystem::path dir = res / "Skeletons" / folder;
        std::filesystem::create_directories(dir);
        std::vector<std::string> images;
        const std::string P = "Skeletons/" + folder + "/";
        for (const Part& p : parts) {
            std::ofstream(dir / (p.name + ".svg")) << Document(p.w, p.h, At(p.px, p.py, 1, p.body));
            images.push_back("    { \"path\": \"" + P + p.name + ".svg\", \"width\": " + std::to_string(p.w) +
                             ", \"height\": " + std::to_string(p.h) + " }");
        }
        auto skin = [&](const std::string& name, const Attachments& attachments) {
            std::vector<std::string> atts;
            for (const auto& [slot, part] : attachments)
                for (const Part& p : parts)
                    if (p.name == part) atts.push_back(Att(slot, part, P + part + ".svg", p.w, p.h, p.AttX(), p.AttY()));
            return "    { \"name\": \"" + name + "\", \"attachments\": [\n" + Join(atts) + "\n    ]}";
        };
        std::vector<std::string> allSkins = {skin("default", attachments)};
        for (const auto& [name, attachments] : skins) allSkins.push_back(skin(name, attachments));
        std::ofstream(res / "Skeletons" / file) << "{\n  \"version\": 1,\n  \"images\": [\n" + Join(images) +
                                                       "\n  ],\n  \"bones\": [\n" + bones + "\n  ],\n  \"slots\": [\n" +
                                                       slots + "\n  ],\n  \"skins\": [\n" + Join(allSkins) +
                                                       "\n  ],\n  \"mix\": { \"default\": 0.15 },\n" +
                                                       "  \"animations\": [\n" + Join(animations) + "\n  ]\n}\n";
    }
};

}  // namespace Art
