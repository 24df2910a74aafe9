// Resource paths named by components, checked on the template's JSON, so a
// template that does not load still has its paths reported.
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Resources.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/skeleton/SkeletonLoader.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {

// ---- skeleton files ----------------------------------------------------------------

const SkeletonFiles::Entry& SkeletonFiles::Find(const Engine::Resources& resources, const std::string& resourcePath) {
    // A finished entry is returned whatever its outcome, so a path that failed once gives the same
    // error again without touching the disk.
    if (auto it = entries_.find(resourcePath); it != entries_.end()) return it->second;
    // The empty entry inserted here is filled below with either data or an error. An unordered_map
    // keeps references to its elements valid when it grows, so a caller may hold the returned
    // reference while other paths are looked up.
    Entry& entry = entries_[resourcePath];
    std::optional<std::filesystem::path> file = resources.Resolve(resourcePath);
    std::error_code ec;
    // The path as given wins, and ".json" is tried only when that path resolves but is no regular
    // file: "hero" falls back to "hero.json" if that exists. The error_code overload turns a
    // filesystem failure into "not a file" instead of an exception.
    if (file && !std::filesystem::is_regular_file(*file, ec))
        if (auto withExtension = resources.Resolve(resourcePath + ".json");
            withExtension && std::filesystem::is_regular_file(*withExtension, ec))
            file = withExtension;
    // The order of these tests matters: `file` is dereferenced only once it is known to hold a
    // path, and the loader is called only on a regular file, so each failure gets its own message.
    if (!file) {
        entry.error = "\"" + resourcePath + "\" is not a resource path (absolute or outside the content folder)";
    } else if (!std::filesystem::is_regular_file(*file, ec)) {
        entry.error = "no skeleton file \"" + resourcePath + "\"";
    } else if (auto result = Engine::Skeletal::LoadSkeletonDataFile(file->string()); !result) {
        const auto& e = result.Error();
        // The loader's own path goes between the resource and the message when it gives one;
        // without it the extra ": " is left out too.
        entry.error = "cannot load \"" + resourcePath + "\": " + (e.path.empty() ? "" : e.path + ": ") + e.message;
    } else {
        entry.data = result.Value();
    }
    return entry;
}

// ---- asset paths -----------------------------------------------------------------

namespace {

enum class AssetKind { Image, Font, Skeleton, Template };

// One rule of the table: in a component whose type is `type` or derives from it, the strings found
// at `member` are checked as resources of this `kind`.
struct AssetField {
    std::string_view type;    // the registered type declaring the field (derived types have it too)
    std::string_view member;  // path inside the component; "*" is every entry of a list
    AssetKind kind;
};

// All rows that match a component apply, so a ParticleEmitter has both "sprite" and "sprites"
// checked. A list of plain strings needs no "*", because ForEachString accepts an array at the end
// of a path. A field that names a resource is checked only if it has a row here.
constexpr AssetField AssetFields[] = {
    {"SpriteRenderer", "sprite", AssetKind::Image},
    {"Image", "sprite", AssetKind::Image},
    {"ParticleEmitter", "sprite", AssetKind::Image},
    {"ParticleEmitter", "sprites", AssetKind::Image},
    {"Text", "font", AssetKind::Font},
    {"StageController", "lstChooseItem/*/spriteItem", AssetKind::Image},
    {"ProgressBarItem", "imageNormal", AssetKind::Image},
    {"ProgressBarItem", "imagePass", AssetKind::Image},
    {"ProgressBarItem", "imageFail", AssetKind::Image},
    {"SkeletonAnimation", "skeletonData", AssetKind::Skeleton},
    {"SkeletonGraphic", "skeletonData", AssetKind::Skeleton},
    {"ChooseStagePopup", "itemButton", AssetKind::Template},
    {"Menu", "progressBarTemplate", AssetKind::Template},
    {"UILevelsPopup", "levelItemTemplate", AssetKind::Template},
    {"CrossAdManager", "listLevelCreativeGO", AssetKind::Template},
    {"CrossAdManager", "defaultTexture", AssetKind::Image},
    {"CrossAdManager", "defaultCrossAdItems/*/IconTexture", AssetKind::Image},
    {"UIMoreGamePopup", "crossAdItemPopupTemplate", AssetKind::Template},
};

using ComponentVisitor = std::function<void(const Json& component, const std::string& path)>;

// Visits an object's own components before its children and builds the JSON path on the way down:
// starting from "", the first component of the second child is "/children/1/components/0".
void ForEachComponent(const Json& object, const std::string& path, int depth, const ComponentVisitor& visit) {
    // The limit bounds the recursion on deeply nested JSON. The root has depth 0, so objects down
    // to depth 64 are visited and their descendants are not.
    if (!object.is_object() || depth > 64) return;
    if (auto it = object.find("components"); it != object.end() && it->is_array())
        for (std::size_t i = 0; i < it->size(); ++i)
            if ((*it)[i].is_object()) visit((*it)[i], path + "/components/" + std::to_string(i));
    if (auto it = object.find("children"); it != object.end() && it->is_array())
        for (std::size_t i = 0; i < it->size(); ++i)
            ForEachComponent((*it)[i], path + "/children/" + std::to_string(i), depth + 1, visit);
}

bool IsOrDerivesFrom(const Engine::TypeInfo* type, std::string_view name) {
    // A null type skips the loop and gives false, so it matches no row of the table.
    for (; type; type = type->base)
        if (type->name == name) return true;
    return false;
}

// Calls `found` for every string at `member` (a list of strings counts too).
void ForEachString(const Json& value, std::string_view member, const std::string& path,
                   const std::function<void(const std::string&, const std::string&)>& found) {
    // An empty member means the path is used up and `value` is what it led to. Values other than
    // strings are passed over without a report.
    if (member.empty()) {
        if (value.is_string()) found(value.get<std::string>(), path);
        else if (value.is_array())
            for (std::size_t i = 0; i < value.size(); ++i)
                if (value[i].is_string()) found(value[i].get<std::string>(), path + "/" + std::to_string(i));
        return;
    }
    auto slash = member.find('/');
    std::string_view head = member.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : member.substr(slash + 1);
    if (head == "*") {
        if (value.is_array())
            for (std::size_t i = 0; i < value.size(); ++i)
                ForEachString(value[i], rest, path + "/" + std::to_string(i), found);
    } else if (value.is_object()) {
        if (auto it = value.find(std::string(head)); it != value.end())
            ForEachString(*it, rest, path + "/" + std::string(head), found);
    }
}

// Keeps only references, so the engine, the skeleton cache and the context must outlive it.
class AssetChecker {
public:
    AssetChecker(Engine::Engine& engine, SkeletonFiles& skeletons, LoadContext& ctx)
        : engine_(engine), skeletons_(skeletons), ctx_(ctx) {}

    void Component(const Json& component, const std::string& path) {
        auto type = component.find("type");
        if (type == component.end() || !type->is_string()) return;
        const Engine::TypeInfo* info = engine_.Types().Find(type->get<std::string>());
        for (const AssetField& field : AssetFields)
            if (IsOrDerivesFrom(info, field.type))
                ForEachString(component, field.member, path, [&](const std::string& value, const std::string& at) {
                    // Fonts go through their own lookup, even when the value is empty. For the
                    // other kinds an empty string counts as not set and is skipped here.
                    if (field.kind == AssetKind::Font) return Font(value, at);
                    if (!value.empty()) Path(value, field.kind, at);
                });
        // This comes after the table rows, which have already reported a skeleton file that does
        // not load; Skeleton relies on that when it returns without a message.
        if (IsOrDerivesFrom(info, "SkeletonAnimation") || IsOrDerivesFrom(info, "SkeletonGraphic"))
            Skeleton(component, path);
    }

private:
    // A font role needs no file; a name that is neither a role nor a font file is
    // the loader's error, reported with the template.
    void Font(const std::string& value, const std::string& at) {
        auto font = Engine::TextFont::Named(value);
        // What is checked is the file of the font that was found, which need not be the text in
        // the JSON.
        if (font && !font->file.empty()) Path(font->file, AssetKind::Font, at);
    }

    void Path(const std::string& value, AssetKind kind, const std::string& at) {
        Engine::Resources& resources = engine_.GetResources();
        // Skeletons are handled before the general tests because Find has its own ".json" fallback
        // and its own wording for each failure.
        if (kind == AssetKind::Skeleton) {
            const auto& entry = skeletons_.Find(resources, value);
            if (!entry.data) ctx_.Error(at, entry.error);
            return;
        }
        // Resolving first keeps a path that leaves the content folder apart from one that is
        // merely missing. Templates are named without their extension, so "UI/Item" needs
        // "UI/Item.json".
        if (!resources.Resolve(value)) {
            ctx_.Error(at, "\"" + value + "\" is not a resource path (absolute or outside the content folder)");
        } else if (kind == AssetKind::Template) {
            if (!resources.Exists(value + ".json"))
                ctx_.Error(at, "no template \"" + value + "\" (" + value + ".json)");
        } else if (!resources.Exists(value)) {
            const char* what = kind == AssetKind::Font ? "no font file \"" : "no image file \"";
            ctx_.Error(at, what + value + "\"");
        }
    }

    // The skin and first animation a skeleton component names exist in its file.
    void Skeleton(const Json& component, const std::string& path) {
        auto file = component.find("skeletonData");
        // A missing, non-string or empty value is reported here because the table rows pass over
        // all three.
        if (file == component.end() || !file->is_string() || file->get<std::string>().empty()) {
            ctx_.Error(path + "/skeletonData", "no skeleton file set");
            return;
        }
        // The table row for "skeletonData" has already asked for this path, so this lookup is
        // answered from the cache.
        const auto& entry = skeletons_.Find(engine_.GetResources(), file->get<std::string>());
        if (!entry.data) return;  // reported with the path
        const std::string& skeleton = file->get_ref<const std::string&>();
        if (auto skin = component.find("initialSkinName"); skin != component.end() && skin->is_string()) {
            const std::string& name = skin->get_ref<const std::string&>();
            // An empty name asks for nothing in particular and is accepted; the same holds for the
            // animation below.
            if (!name.empty() && !entry.data->FindSkin(name))
                ctx_.Error(path + "/initialSkinName", "no skin \"" + name + "\" in \"" + skeleton + "\"");
        }
        if (auto anim = component.find("animationName"); anim != component.end() && anim->is_string()) {
            const std::string& name = anim->get_ref<const std::string&>();
            if (!name.empty() && !entry.data->FindAnimation(name))
                ctx_.Error(path + "/animationName", "no animation \"" + name + "\" in \"" + skeleton + "\"");
        }
    }

    Engine::Engine& engine_;
    SkeletonFiles& skeletons_;
    LoadContext& ctx_;
};

}  // namespace

void CheckAssets(const Json& root, Engine::Engine& engine, SkeletonFiles& skeletons, LoadContext& ctx) {
    AssetChecker checker(engine, skeletons, ctx);
    ForEachComponent(root, "", 0, [&](const Json& component, const std::string& path) {
        checker.Component(component, path);
    });
}

}  // namespace Brindlo::Validate
