#include "platform/engine/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/TemplateBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Brindlo::Engine {
namespace {
constexpr std::uintmax_t MaxTemplateBytes = 16u << 20;
}

bool ObjectTemplate::RootHasComponent(std::string_view typeName) const {
    if (!root_.is_object() || !root_.contains("components") || !root_["components"].is_array()) return false;
    for (auto& c : root_["components"])
        if (c.is_object() && c.contains("type") && c["type"].is_string() && c["type"].get<std::string>() == typeName)
            return true;
    return false;
}

Resources::Resources(std::filesystem::path root, Engine& engine) : root_(std::move(root)), engine_(&engine) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view resourcePath) const {
    if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find('\\') != std::string_view::npos ||
        resourcePath.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path relative(resourcePath);
    for (auto& part : relative)
        if (part == ".." || part == ".") return std::nullopt;
    return root_ / relative;
}

bool Resources::Exists(std::string_view resourcePath) const {
    auto file = Resolve(resourcePath);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath) const {
    auto file = Resolve(resourcePath);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    auto size = std::filesystem::file_size(*file, ec);
    if (ec || size > MaxTemplateBytes) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return std::nullopt;
    return text.str();
}

std::shared_ptr<const ObjectTemplate> Resources::Parse(std::string_view name, std::string_view text,
                                                       std::string* error) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = std::string(name) + ":/: not valid JSON";
        return nullptr;
    }
    return std::make_shared<ObjectTemplate>(std::string(name), std::move(root));
}

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
    std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::string file = key + ".json";
    auto text = ReadText(file);
    if (!text) {
        Log::ContentError(file, "/", "no such template");
        return nullptr;
    }
    std::string error;
    auto parsed = Parse(file, *text, &error);
    if (!parsed) {
        Log::ContentError(file, "/", "not valid JSON");
        return nullptr;
    }
    auto result = std::make_shared<ObjectTemplate>(key, parsed->Root());
    auto errors = Check(*result);
    if (!errors.empty()) {
        for (auto& e : errors) Log::Write(LogLevel::Error, LogChannel::Content, e);
        return nullptr;
    }
    cache_[key] = result;
    return result;
}

std::vector<std::string> Resources::Check(const ObjectTemplate& objectTemplate) const {
    LoadContext ctx(objectTemplate.Path() + ".json", engine_);
    auto tree = TemplateBuilder(*engine_, ctx).Build(objectTemplate.Root());
    return ctx.Errors();
}

SceneObject* Resources::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    LoadContext ctx(objectTemplate.Path() + ".json", engine_);
    auto tree = TemplateBuilder(*engine_, ctx).Build(objectTemplate.Root());
    if (!tree || ctx.HasErrors()) {
        for (auto& e : ctx.Errors()) Log::Write(LogLevel::Error, LogChannel::Content, e);
        return nullptr;
    }
    return &engine_->GetScene().Adopt(std::move(tree), parent);
}

// ---- image sizes ------------------------------------------------------------

namespace {

std::optional<Vec2> PngSize(const std::string& bytes) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> SvgSize(const std::string& text) {
    auto root = text.find("<svg");
    if (root == std::string::npos) return std::nullopt;
    auto end = text.find('>', root);
    std::string tag = text.substr(root, end == std::string::npos ? std::string::npos : end - root);
    auto number = [&](const char* attribute) -> float {
        std::smatch m;
        std::regex pattern(std::string("\\b") + attribute + "\\s*=\\s*\"\\s*([0-9.]+)\\s*(px)?\\s*\"");
        return std::regex_search(tag, m, pattern) ? std::strtof(m[1].str().c_str(), nullptr) : 0.0f;
    };
    float w = number("width"), h = number("height");
    if (w <= 0 || h <= 0) {
        std::smatch m;
        std::regex viewBox("viewBox\\s*=\\s*\"\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)\\s*\"");
        if (!std::regex_search(tag, m, viewBox)) return std::nullopt;
        w = std::strtof(m[1].str().c_str(), nullptr);
        h = std::strtof(m[2].str().c_str(), nullptr);
    }
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return Vec2{w, h};
}

}  // namespace

std::optional<Vec2> Resources::ImageSize(std::string_view resourcePath) {
    std::string key(resourcePath);
    if (auto it = imageSizes_.find(key); it != imageSizes_.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = Resolve(resourcePath)) {
        std::ifstream in(*file, std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        size = resourcePath.ends_with(".svg") ? SvgSize(head) : PngSize(head);
    }
    imageSizes_[key] = size;
    return size;
}

}  // namespace Brindlo::Engine
