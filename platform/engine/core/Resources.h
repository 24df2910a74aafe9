#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/JsonFwd.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Math.h"

namespace Brindlo::Engine {

class Engine;
class SceneObject;

// A stored tree of scene objects with their components and design values,
// checked when loaded and built again at every instantiation.
class ObjectTemplate {
public:
    ObjectTemplate(std::string path, Json root);
    ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;
    const std::string& Path() const { return path_; }
    const Json& Root() const { return *root_; }
    bool RootHasComponent(std::string_view typeName) const;

private:
    std::string path_;
    std::unique_ptr<const Json> root_;  // held apart so this header only names the tree
};

// Content under the resources folder, addressed by resource paths such as
// "LevelNormal/Level1" (a template, Level1.json) or "Art/Level1/door.png".
// A path that is absolute or climbs out of the folder is refused.
// Downloaded pictures have one more root: "cache:images/<name>" is a file of the
// image cache in the data folder, for the names the cache gives out only.
class Resources {
public:
    Resources(std::filesystem::path root, Engine& engine);
    ~Resources();

    static constexpr std::string_view ImageCachePrefix = "cache:images/";
    // Objects nest 64 deep at most (each level is an object in a "children" list), and a
    // field may hold lists of records: 256 levels leave room for both.
    static constexpr JsonLimits TemplateLimits{16u << 20, 256};

    const std::filesystem::path& RootFolder() const { return root_; }
    // <dataDir>/cache/images; none when the engine keeps no data folder.
    std::optional<std::filesystem::path> ImageCacheFolder() const;
    // A name the image cache gives out: 16 lowercase hex digits and ".png" or ".jpg".
    static bool IsImageCacheName(std::string_view name);
    // The file behind a resource path, if the path is well formed (it may not exist).
    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) const;
    bool Exists(std::string_view resourcePath) const;
    std::optional<std::string> ReadText(std::string_view resourcePath) const;

    // Loads and checks "<path>.json"; null (with the errors logged) when it is
    // missing or bad. Cached by path. The tree built to check it is kept for the
    // template's first instantiation, so a template is built once per instance.
    std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path);
    // Starts reading and parsing "<path>.json" on a worker thread, so that the frame
    // which later loads it only builds the tree; LoadTemplate waits for what the
    // worker has not finished and reports its faults as it reports its own. Nothing to
    // do for a template loaded or being read already.
    void Prefetch(std::string_view path);
    // A worker is still reading "<path>.json": loading it now would wait.
    bool IsBeingRead(std::string_view path) const;
    // Builds the template under `parent` (or as a root) and activates it;
    // null when the content is bad. Every error is logged as file:path: message.
    SceneObject* Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr);
    // Template from JSON text (tests, tools); `name` labels its errors.
    static std::shared_ptr<const ObjectTemplate> Parse(std::string_view name, std::string_view text,
                                                       std::string* error = nullptr);

    // Pixel size of a PNG or JPEG (from its header) or SVG (width/height or viewBox)
    // without decoding it, so headless layout matches the window. Cached.
    std::optional<Vec2> ImageSize(std::string_view resourcePath);
    // Pixel size from the first bytes of a PNG or JPEG file; none when they are neither.
    static std::optional<Vec2> ImageHeaderSize(std::string_view bytes);

    // Pictures are decoded only within these: a header can claim 16384 x 16384 (a
    // gigabyte of pixels) in a few bytes, and an SVG of 60 MB takes minutes to draw.
    static constexpr std::uintmax_t MaxPictureBytes = 16u << 20;
    static constexpr std::uintmax_t MaxSvgBytes = 1u << 20;
    static constexpr double MaxPicturePixels = 4096.0 * 4096.0;
    // Why the picture at `resourcePath` must not be decoded (missing, too large, of no
    // size a header gives); empty when it may be. Read before any decoder sees the file.
    std::string PictureFault(std::string_view resourcePath);

    // Checks a template by building it off-scene; returns every error found.
    std::vector<std::string> Check(const ObjectTemplate& objectTemplate) const;

private:
    struct TemplateText;
    struct PendingRead;
    static void ReadTemplate(const Resources& resources, const std::string& file, TemplateText& into,
                             const std::stop_token& stop);

    std::filesystem::path root_;
    Engine* engine_;
    std::unordered_map<std::string, std::unique_ptr<PendingRead>> pending_;
    std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> cache_;
    std::unordered_map<const ObjectTemplate*, std::unique_ptr<SceneObject>> checkedTrees_;
    std::unordered_map<std::string, std::optional<Vec2>> imageSizes_;
};

}  // namespace Brindlo::Engine
