/*
 * Builds SkeletonData from JSON text and reports failures as a LoadError instead of letting
 * exceptions out. LoadSkeletonDataFile reads a file and passes its text to LoadSkeletonData, which
 * checks size and shape, parses the tree and runs one Loader over it. The Loader reads the
 * sections in dependency order, so names resolve to indices at once, and keeps path_ in step with
 * the value in hand. The first problem throws a Failure carrying that path, and no partly built
 * data is returned.
 */
#include "platform/engine/skeleton/SkeletonLoader.h"

#include "platform/engine/core/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <new>
#include <set>
#include <sstream>

#include "engine/skeleton/DataBuilder.h"
#include "engine/skeleton/JsonGuard.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using Json = nlohmann::json;
using Detail::DataBuilder;

// Thrown by Loader::Fail and caught in LoadSkeletonData. It does not derive from std::exception,
// so the handler for that type cannot take it.
struct Failure {
    LoadError error;
};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Walks the document keeping the JSON pointer of the value being read, so every
// rejection names its place. Failures unwind to LoadSkeletonData as a Failure.
class Loader {
public:
    // Keeps a reference, so the limits must outlive the loader. One Loader reads one document: its
    // counters and image index are not reset.
    explicit Loader(const LoadLimits& limits) : limits_(limits) {}

    std::shared_ptr<SkeletonData> Load(const Json& root) {
        auto data = std::make_shared<SkeletonData>();
        // Borrowed pointer; the local shared_ptr owns the object until Load returns it.
        data_ = data.get();
        ExpectObject(root);
        AllowKeys(root, {"version", "images", "bones", "slots", "skins", "events", "animations", "mix"});
        // The order matters. Slots look up bones; skins look up slots and images; the setup check
        // and the attachment keys need the skins in place; event keys need the event list; mixes
        // need finished animations.
        ReadVersion(root);
        ReadImages(root);
        ReadBones(root);
        ReadSlots(root);
        ReadEvents(root);
        ReadSkins(root);
        CheckSetupAttachments(root);
        ReadAnimations(root);
        ReadMix(root);
        return data;
    }

private:
    // Adds one path segment for as long as it lives. It must be bound to a named variable, as a
    // temporary would drop the segment at the end of its statement. Scopes nest, so the last
    // pushed is the first popped, also while a Failure unwinds.
    class Scope {
    public:
        Scope(std::vector<std::string>& path, std::string segment) : path_(path) {
            path_.push_back(std::move(segment));
        }
        ~Scope() { path_.pop_back(); }
        // Not copyable, since a copy would pop a second segment. At can still return one by value
        // because C++17 builds it in place.
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::vector<std::string>& path_;
    };

    Scope At(std::string_view key) { return Scope(path_, std::string(key)); }
    Scope At(std::size_t index) { return Scope(path_, std::to_string(index)); }

    // The path is joined before the throw unwinds any Scope, so it still has its full length.
    [[noreturn]] void Fail(std::string message) const {
        throw Failure{{Detail::JoinPointer(path_), std::move(message)}};
    }

    // ---- small readers ------------------------------------------------------------

    void ExpectObject(const Json& j) const {
        if (!j.is_object()) Fail("expected an object");
    }

    void AllowKeys(const Json& obj, std::initializer_list<std::string_view> allowed) {
        // Unknown keys are errors, so a misspelt optional key such as "rotaton" is reported and
        // not silently replaced by its default.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
                auto s = At(it.key());
                Fail("unknown key " + Quoted(it.key()));
            }
        }
    }

    // A null pointer means the key is absent; a key whose value is JSON null gives a real pointer.
    // OptionalName treats the two alike, while readers such as Number fail on a JSON null.
    static const Json* Find(const Json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    float ToFloat(const Json& j) const {
        if (!j.is_number()) Fail("expected a number");
        double d = j.get<double>();
        // The range is tested on the double, because converting one beyond float's range is
        // undefined. 1e39 is a valid double but fails here.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) Fail("number is out of range");
        return static_cast<float>(d);
    }

    // An absent key gives the fallback, but a present value of the wrong type fails. The scope
    // opens once the key is known to exist, so the error names it.
    float Number(const Json& obj, const char* key, float fallback) {
        const Json* j = Find(obj, key);
        if (!j) return fallback;
        auto s = At(key);
        return ToFloat(*j);
    }

    float NonNegative(const Json& obj, const char* key, float fallback) {
        float v = Number(obj, key, fallback);
        if (v < 0) {
            // Number has closed its own scope by the time it returns, so the key is put back on
            // the path for this error.
            auto s = At(key);
            Fail("must not be negative");
        }
        return v;
    }

    float RequiredNumber(const Json& obj, const char* key) {
        // Reported at the enclosing object, as an absent key has no place of its own in the
        // document.
        if (!Find(obj, key)) Fail("missing " + Quoted(key));
        return Number(obj, key, 0);
    }

    int Integer(const Json& obj, const char* key, int fallback) {
        const Json* j = Find(obj, key);
        if (!j) return fallback;
        auto s = At(key);
        // Goes by the stored type: a number held as floating point fails here, whatever its value.
        if (!j->is_number_integer()) Fail("expected a whole number");
        // Unsigned values get their own branch, because one above the int64 range would turn
        // negative if read as signed. 3000000000 fails in this branch, -3000000000 in the signed
        // test below.
        if (j->is_number_unsigned()) {
            if (j->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                Fail("number is out of range");
            return static_cast<int>(j->get<std::uint64_t>());
        }
        auto v = j->get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            Fail("number is out of range");
        return static_cast<int>(v);
    }

    // An empty string in the document is accepted here; Name and OptionalName are stricter.
    std::string String(const Json& obj, const char* key, std::string fallback) {
        const Json* j = Find(obj, key);
        if (!j) return fallback;
        auto s = At(key);
        if (!j->is_string()) Fail("expected a string");
        const auto& str = j->get_ref<const std::string&>();
        if (str.size() > limits_.maxNameLength)
            Fail("longer than " + std::to_string(limits_.maxNameLength) + " characters");
        return str;
    }

    // A required, non-empty string.
    std::string Name(const Json& obj, const char* key) {
        // Without this test an absent key would come back as the empty fallback and be reported as
        // empty, not as missing.
        if (!Find(obj, key)) Fail("missing " + Quoted(key));
        std::string name = String(obj, key, {});
        if (name.empty()) {
            auto s = At(key);
            Fail("must not be empty");
        }
        return name;
    }

    // A string, or null for "none".
    std::string OptionalName(const Json& obj, const char* key) {
        const Json* j = Find(obj, key);
        // Absent and null both give an empty result. An empty string in the document is rejected
        // below, so callers can read an empty result as "none".
        if (!j || j->is_null()) return {};
        std::string name = String(obj, key, {});
        if (name.empty()) {
            auto s = At(key);
            Fail("must not be empty (use null for none)");
        }
        return name;
    }

    // Gives the array under key, or a shared empty one when it is absent, so callers loop without
    // a null test. The result refers into the document tree and is not a copy. The scope closes on
    // return, which is why callers open At(key) again before they read elements.
    const Json& List(const Json& obj, const char* key, std::size_t cap, const char* what) {
        static const Json empty = Json::array();
        const Json* j = Find(obj, key);
        if (!j) return empty;
        auto s = At(key);
        if (!j->is_array()) Fail("expected an array");
        // Checked before a caller reserves memory for the elements or reads them.
        if (j->size() > cap)
            Fail("too many " + std::string(what) + ": " + std::to_string(j->size()) + " (cap " +
                 std::to_string(cap) + ")");
        return *j;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads two hex digits per channel; six digits leave alpha at 1. "FF8000" gives red 1, green
    // 128/255 (about 0.502), blue 0 and alpha 1.
    Color ColorValue(const Json& obj, const char* key, Color fallback) {
        const Json* j = Find(obj, key);
        if (!j) return fallback;
        auto s = At(key);
        if (!j->is_string()) Fail("expected a colour string \"RRGGBB\" or \"RRGGBBAA\"");
        const auto& str = j->get_ref<const std::string&>();
        // A length of 6 or 8 also keeps str[i + 1] and channels[i / 2] in bounds in the loop.
        if (str.size() != 6 && str.size() != 8) Fail("colour must be \"RRGGBB\" or \"RRGGBBAA\"");
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < str.size(); i += 2) {
            int hi = HexDigit(str[i]), lo = HexDigit(str[i + 1]);
            if (hi < 0 || lo < 0) Fail("colour has a character that is not hexadecimal");
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }

    // Enters name at position next and fails if the name is taken. Most sections pass the vector's
    // size before they append, so index and vector agree once the element is pushed. The caller
    // opens the scope of the name first, so a duplicate is reported at the name and not at the
    // whole element.
    template <class Map>
    std::uint32_t Unique(Map& index, const std::string& name, std::size_t next, const char* what) {
        if (!index.emplace(name, static_cast<std::uint32_t>(next)).second)
            Fail("duplicate " + std::string(what) + " name " + Quoted(name));
        return static_cast<std::uint32_t>(next);
    }

    // ---- sections -----------------------------------------------------------------

    void ReadVersion(const Json& root) {
        if (!Find(root, "version")) Fail("missing \"version\"");
        auto s = At("version");
        const Json& v = root["version"];
        // The type test comes first, since get would cut a fraction such as 1.5 down to 1.
        if (!v.is_number_integer() || v.get<std::int64_t>() != 1) Fail("unsupported version (expected 1)");
    }

    void ReadImages(const Json& root) {
        const Json& list = List(root, "images", limits_.maxImages, "images");
        auto s = At("images");
        auto& images = DataBuilder::Images(*data_);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"path", "width", "height"});
            ImageData image;
            image.path = Name(j, "path");
            {
                // The inner block ends this scope before width and height are read; otherwise
                // their errors would carry the extra segment "path".
                auto sp = At("path");
                Unique(imageIndex_, image.path, images.size(), "image");
            }
            // Both sizes share one check, and the first letter of the key picks the field to
            // store. ReadRect divides by these values, so zero must not get through.
            for (const char* key : {"width", "height"}) {
                float v = RequiredNumber(j, key);
                if (!(v > 0 && v <= 65536)) {
                    auto sk = At(key);
                    Fail("must be between 1 and 65536 pixels");
                }
                (key[0] == 'w' ? image.width : image.height) = v;
            }
            images.push_back(std::move(image));
        }
    }

    void ReadBones(const Json& root) {
        if (!Find(root, "bones")) Fail("missing \"bones\"");
        const Json& list = List(root, "bones", limits_.maxBones, "bones");
        auto s = At("bones");
        // Names of every bone, to tell a parent that comes later from an unknown one.
        std::set<std::string, std::less<>> allNames;
        // This runs ahead of the checks in the main loop, so malformed entries are skipped here
        // and reported there.
        for (const Json& j : list)
            if (j.is_object() && j.contains("name") && j["name"].is_string()) allNames.insert(j["name"].get<std::string>());

        auto& bones = DataBuilder::Bones(*data_);
        auto& index = DataBuilder::BoneIndex(*data_);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData bone;
            bone.name = Name(j, "name");
            {
                auto sn = At("name");
                // Entered before the bone is pushed, so the current vector size is the position it
                // will have.
                Unique(index, bone.name, bones.size(), "bone");
            }
            std::string parent = OptionalName(j, "parent");
            if (!parent.empty()) {
                auto sp = At("parent");
                if (parent == bone.name) Fail("a bone cannot be its own parent");
                // The index holds the bones read so far plus this one, which the line above rules
                // out. A parent that is found therefore has a smaller index than its child, and
                // Skeleton::UpdateWorldTransform relies on that order.
                int p = data_->FindBoneIndex(parent);
                if (p < 0 || static_cast<std::size_t>(p) >= i) {
                    if (allNames.contains(parent))
                        Fail("parent " + Quoted(parent) + " must be listed before " + Quoted(bone.name));
                    Fail("unknown parent bone " + Quoted(parent));
                }
                bone.parent = p;
            }
            bone.x = Number(j, "x", 0);
            bone.y = Number(j, "y", 0);
            bone.rotation = Number(j, "rotation", 0);
            bone.scaleX = Number(j, "scaleX", 1);
            bone.scaleY = Number(j, "scaleY", 1);
            bones.push_back(std::move(bone));
        }
    }

    // Resolves a required bone name to its index. It works only after ReadBones has filled the
    // index, and the error points at the key that held the name.
    std::uint32_t BoneRef(const Json& obj, const char* key) {
        std::string name = Name(obj, key);
        int i = data_->FindBoneIndex(name);
        if (i < 0) {
            auto s = At(key);
            Fail("unknown bone " + Quoted(name));
        }
        return static_cast<std::uint32_t>(i);
    }

    // The slot counterpart of BoneRef; it needs ReadSlots to have run.
    std::uint32_t SlotRef(const Json& obj, const char* key) {
        std::string name = Name(obj, key);
        int i = data_->FindSlotIndex(name);
        if (i < 0) {
            auto s = At(key);
            Fail("unknown slot " + Quoted(name));
        }
        return static_cast<std::uint32_t>(i);
    }

    void ReadSlots(const Json& root) {
        // Slots may be left out, unlike bones. Their order in the document is kept, and
        // AppendQuads emits quads in that order.
        const Json& list = List(root, "slots", limits_.maxSlots, "slots");
        auto s = At("slots");
        auto& slots = DataBuilder::Slots(*data_);
        auto& index = DataBuilder::SlotIndex(*data_);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"name", "bone", "color", "attachment"});
            SlotData slot;
            slot.name = Name(j, "name");
            {
                auto sn = At("name");
                Unique(index, slot.name, slots.size(), "slot");
            }
            slot.bone = BoneRef(j, "bone");
            slot.color = ColorValue(j, "color", Color::White());
            // Only the name is stored here. Whether a skin has it can be told once the skins are
            // read, in CheckSetupAttachments.
            slot.attachment = OptionalName(j, "attachment");
            slots.push_back(std::move(slot));
        }
    }

    void ReadEvents(const Json& root) {
        const Json& list = List(root, "events", limits_.maxEvents, "events");
        auto s = At("events");
        auto& events = DataBuilder::Events(*data_);
        auto& index = DataBuilder::EventIndex(*data_);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"name", "int", "float", "string"});
            EventData event;
            event.name = Name(j, "name");
            {
                auto sn = At("name");
                Unique(index, event.name, events.size(), "event");
            }
            // These values are defaults: ReadEventKeys copies them into a key that leaves the
            // field out.
            event.intValue = Integer(j, "int", 0);
            event.floatValue = Number(j, "float", 0);
            event.stringValue = String(j, "string", {});
            events.push_back(std::move(event));
        }
    }

    void ReadSkins(const Json& root) {
        const Json& list = List(root, "skins", limits_.maxSkins, "skins");
        auto s = At("skins");
        // Built aside and moved in at the end. Position 0 is kept for "default" wherever the
        // document lists it, and exists even if it is not listed: hero, default, villain end up as
        // default 0, hero 1, villain 2.
        std::vector<Skin> skins(1);
        DataBuilder::Name(skins[0]) = "default";
        // The skin index is rebuilt only after the loop, so duplicates are caught with a set of
        // their own. It also catches a second "default", which adds no new skin.
        std::set<std::string, std::less<>> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"name", "attachments"});
            std::string name = Name(j, "name");
            if (!seen.insert(name).second) {
                auto sn = At("name");
                Fail("duplicate skin name " + Quoted(name));
            }
            // emplace_back may move the earlier skins, so this pointer is taken afresh for each
            // entry and must not be kept past it.
            Skin* skin = &skins[0];
            if (name != "default") {
                skin = &skins.emplace_back();
                DataBuilder::Name(*skin) = name;
            }
            ReadSkinAttachments(j, *skin);
        }
        auto& out = DataBuilder::Skins(*data_);
        auto& index = DataBuilder::SkinIndex(*data_);
        out = std::move(skins);
        // Drops the entry made by SkeletonData's constructor before indexing the new list. Names
        // are unique by now, so each emplace succeeds.
        index.clear();
        for (std::size_t i = 0; i < out.size(); ++i) index.emplace(out[i].Name(), static_cast<std::uint32_t>(i));
    }

    void ReadSkinAttachments(const Json& skinJson, Skin& skin) {
        const Json& list = List(skinJson, "attachments", limits_.maxAttachments, "attachments");
        auto s = At("attachments");
        // List caps one skin, this running sum caps them together: with a cap of 100, two skins of
        // 60 each pass List, but the second fails here at 120.
        attachmentCount_ += list.size();
        if (attachmentCount_ > limits_.maxAttachments)
            Fail("too many attachments over all skins (cap " + std::to_string(limits_.maxAttachments) + ")");
        auto& entries = DataBuilder::Entries(skin);
        // Covers one skin only. A key may be used again for another slot or in another skin, but
        // not twice for the same slot here.
        std::set<std::pair<std::uint32_t, std::string>, std::less<>> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"slot", "key", "image", "rect", "x", "y", "rotation", "scaleX", "scaleY", "width",
                          "height", "color"});
            Skin::Entry entry;
            entry.slot = SlotRef(j, "slot");
            RegionAttachment& a = entry.attachment;
            a.name = Name(j, "key");
            if (!seen.emplace(entry.slot, a.name).second) {
                auto sk = At("key");
                Fail("duplicate attachment " + Quoted(a.name) + " for slot " +
                     Quoted(data_->Slots()[entry.slot].name));
            }
            std::string image = Name(j, "image");
            auto img = imageIndex_.find(image);
            if (img == imageIndex_.end()) {
                auto sk = At("image");
                Fail("unknown image " + Quoted(image) + " (list it under \"images\")");
            }
            // The image is stored by position, so drawing code needs no name lookup. ReadRect
            // needs the same image for its size.
            a.image = img->second;
            ReadRect(j, data_->Images()[a.image], a);
            a.x = Number(j, "x", 0);
            a.y = Number(j, "y", 0);
            a.rotation = Number(j, "rotation", 0);
            a.scaleX = Number(j, "scaleX", 1);
            a.scaleY = Number(j, "scaleY", 1);
            // NonNegative would turn an absent size into its fallback of 0, hence the explicit
            // tests. A size written as 0 is accepted.
            if (!Find(j, "width")) Fail("missing \"width\"");
            if (!Find(j, "height")) Fail("missing \"height\"");
            a.width = NonNegative(j, "width", 0);
            a.height = NonNegative(j, "height", 0);
            a.color = ColorValue(j, "color", Color::White());
            // Corners are worked out once, relative to the bone, so drawing needs only the bone's
            // world matrix. A 20 by 10 region with no offset, rotation or scaling gives (-10, -5),
            // (10, -5), (10, 5), (-10, 5). AppendQuads pairs its texture coordinates with this
            // order, so the two must change together.
            Affine2 local = Affine2::FromTRS({a.x, a.y}, a.rotation, {a.scaleX, a.scaleY});
            float hw = a.width / 2, hh = a.height / 2;
            a.corners = {local.Apply({-hw, -hh}), local.Apply({hw, -hh}), local.Apply({hw, hh}),
                         local.Apply({-hw, hh})};
            entries.push_back(std::move(entry));
        }
        // Orders entries by slot, then by key. The pair is unique within a skin, so the result
        // does not depend on the order in the document.
        std::sort(entries.begin(), entries.end(), [](const Skin::Entry& x, const Skin::Entry& y) {
            return x.slot != y.slot ? x.slot < y.slot : x.attachment.name < y.attachment.name;
        });
    }

    // Turns a pixel rectangle into texture coordinates from 0 to 1. In a 256 by 128 image, [64,
    // 32, 64, 32] gives u from 0.25 to 0.5 and v from 0.25 to 0.5. Without a rect the attachment
    // keeps the coordinates it was created with.
    void ReadRect(const Json& obj, const ImageData& image, RegionAttachment& a) {
        const Json* j = Find(obj, "rect");
        if (!j) return;
        auto s = At("rect");
        if (!j->is_array() || j->size() != 4) Fail("expected [x, y, width, height] in pixels");
        float r[4];
        for (std::size_t i = 0; i < 4; ++i) {
            auto si = At(i);
            r[i] = ToFloat((*j)[i]);
        }
        // An area that ends exactly on the image's edge passes; one with no width or height does
        // not.
        if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > image.width ||
            r[1] + r[3] > image.height)
            Fail("rect must be a non-empty area inside the " + std::to_string(static_cast<int>(image.width)) +
                 "x" + std::to_string(static_cast<int>(image.height)) + " image");
        a.u0 = r[0] / image.width;
        a.v0 = r[1] / image.height;
        a.u1 = (r[0] + r[2]) / image.width;
        a.v1 = (r[1] + r[3]) / image.height;
    }

    // One skin with the key is enough. With another skin in use the key may still find nothing,
    // and Skeleton::GetAttachment then returns null.
    bool AnySkinHas(std::uint32_t slot, std::string_view key) const {
        for (const Skin& skin : data_->Skins())
            if (skin.Find(slot, key)) return true;
        return false;
    }

    // Works on the slots already stored, and must follow ReadSkins. It opens the "slots" path anew
    // so that the error points back at the slot, such as /slots/2/attachment.
    void CheckSetupAttachments(const Json&) {
        auto s = At("slots");
        const auto slots = data_->Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].attachment.empty() || AnySkinHas(static_cast<std::uint32_t>(i), slots[i].attachment))
                continue;
            auto si = At(i);
            auto sa = At("attachment");
            Fail("no skin has attachment " + Quoted(slots[i].attachment) + " for slot " + Quoted(slots[i].name));
        }
    }

    // ---- animations ---------------------------------------------------------------

    void ReadAnimations(const Json& root) {
        const Json& list = List(root, "animations", limits_.maxAnimations, "animations");
        auto s = At("animations");
        auto& animations = DataBuilder::Animations(*data_);
        auto& index = DataBuilder::AnimationIndex(*data_);
        // Room for the whole list up front means that emplace_back below does not move animations
        // already read.
        animations.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"name", "duration", "bones", "slots", "events"});
            Animation& a = animations.emplace_back();
            DataBuilder::Name(a) = Name(j, "name");
            {
                auto sn = At("name");
                // The animation is already in the vector, so its position is i and not the
                // vector's size as in the other sections.
                Unique(index, a.Name(), i, "animation");
            }
            // Starts again for each animation; KeyTime raises it while the three readers below
            // run.
            lastKeyTime_ = 0;
            ReadBoneTimelines(j, a);
            ReadSlotTimelines(j, a);
            ReadEventKeys(j, a);
            // Must follow the readers, as it needs the latest key time. A declared duration can
            // lengthen the animation but not cut keys off: 1 with a last key at 1.5 gives 1.5.
            DataBuilder::Duration(a) = std::max(NonNegative(j, "duration", 0), lastKeyTime_);
        }
    }

    // Takes the size of one key list and adds it to a total that runs over the whole document.
    // Timeline readers call it before they store keys, so a list that breaks the total is refused
    // before space is reserved for it.
    void CountKeys(std::size_t n) {
        if (n > limits_.maxKeysPerTimeline)
            Fail("too many keys: " + std::to_string(n) + " (cap " + std::to_string(limits_.maxKeysPerTimeline) + ")");
        keyCount_ += n;
        if (keyCount_ > limits_.maxKeys)
            Fail("too many keys over all animations (cap " + std::to_string(limits_.maxKeys) + ")");
    }

    // Reads "time" of key i, which must not go back from the previous key's.
    float KeyTime(const Json& key, float previous, std::size_t i) {
        // An absent time counts as 0, which passes on the first key but fails after a positive
        // one. Equal times are allowed: 0.5 then 0.5 passes, 0.5 then 0.4 fails.
        float t = Number(key, "time", 0);
        if (t < 0) {
            auto s = At("time");
            Fail("time must not be negative");
        }
        if (i > 0 && t < previous) {
            auto s = At("time");
            Fail("time goes back (" + std::to_string(t) + " after " + std::to_string(previous) + ")");
        }
        lastKeyTime_ = std::max(lastKeyTime_, t);
        return t;
    }

    // An absent curve and "linear" both give the default Curve. A Bezier curve puts sampled points
    // in a pool shared by the animation's timelines, and the Curve keeps only the offset where
    // they begin. Pool entries must therefore not be moved or removed afterwards.
    Curve ReadCurve(const Json& key, Animation& a) {
        const Json* j = Find(key, "curve");
        if (!j) return {};
        auto s = At("curve");
        if (j->is_string()) {
            const auto& name = j->get_ref<const std::string&>();
            if (name == "linear") return {};
            if (name == "stepped") return {CurveType::Stepped, 0};
            Fail("unknown curve " + Quoted(name) + " (linear, stepped or [cx1, cy1, cx2, cy2])");
        }
        if (!j->is_array() || j->size() != 4) Fail("expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        float c[4];
        for (std::size_t i = 0; i < 4; ++i) {
            auto si = At(i);
            c[i] = ToFloat((*j)[i]);
            // With both control x values between 0 and 1, x never goes back along the curve, so a
            // point in time has one y. The y values are not limited, so a curve may overshoot its
            // target.
            if ((i == 0 || i == 2) && (c[i] < 0 || c[i] > 1)) Fail("bezier x must be between 0 and 1");
        }
        auto& pool = DataBuilder::Bezier(a);
        Curve curve{CurveType::Bezier, static_cast<std::uint32_t>(pool.size())};
        // Stores x, y pairs for t strictly between 0 and 1. The ends (0, 0) and (1, 1) are fixed
        // and left out, so a curve takes 2 * (BezierSegments - 1) floats. For [0.25, 0.1, 0.25,
        // 1], the point at t = 0.5 has weights 0.375, 0.375 and 0.125, which gives x 0.3125 and y
        // 0.5375.
        for (int i = 1; i < BezierSegments; ++i) {
            float t = static_cast<float>(i) / BezierSegments, u = 1 - t;
            float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
            pool.push_back(b1 * c[0] + b2 * c[2] + b3);
            pool.push_back(b1 * c[1] + b2 * c[3] + b3);
        }
        return curve;
    }

    // Reads rotate, translate, scale or colour keys into parallel arrays: one time, one curve and
    // stride floats per key. An absent or empty list adds no timeline, so a stored one has at
    // least one key.
    void ReadCurveTimeline(const Json& owner, const char* key, TimelineKind kind, std::uint32_t target,
                           Animation& a) {
        const Json& list = List(owner, key, limits_.maxKeysPerTimeline, "keys");
        if (list.empty()) return;
        auto s = At(key);
        CountKeys(list.size());
        CurveTimeline tl;
        tl.kind = kind;
        tl.target = target;
        // The values of key i begin at i * stride; three colour keys fill 12 floats.
        tl.stride = kind == TimelineKind::Rotate ? 1 : kind == TimelineKind::Color ? 4 : 2;
        tl.times.reserve(list.size());
        tl.values.reserve(list.size() * tl.stride);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& k = list[i];
            ExpectObject(k);
            switch (kind) {
                case TimelineKind::Rotate:
                    AllowKeys(k, {"time", "angle", "curve"});
                    tl.values.push_back(Number(k, "angle", 0));
                    break;
                case TimelineKind::Translate:
                case TimelineKind::Scale: {
                    AllowKeys(k, {"time", "x", "y", "curve"});
                    // A missing axis takes the value that changes nothing: 1 for scale, 0 for
                    // movement.
                    float fallback = kind == TimelineKind::Scale ? 1.0f : 0.0f;
                    tl.values.push_back(Number(k, "x", fallback));
                    tl.values.push_back(Number(k, "y", fallback));
                    break;
                }
                case TimelineKind::Color: {
                    AllowKeys(k, {"time", "color", "curve"});
                    // A colour key has no default, so the fallback passed on the next line is
                    // never used.
                    if (!Find(k, "color")) Fail("missing \"color\"");
                    Color c = ColorValue(k, "color", {});
                    tl.values.insert(tl.values.end(), {c.r, c.g, c.b, c.a});
                    break;
                }
            }
            // The previous time is the last one stored, so this push must come after KeyTime has
            // compared the two. The first key has none and is checked only for being negative.
            tl.times.push_back(KeyTime(k, tl.times.empty() ? 0 : tl.times.back(), i));
            tl.curves.push_back(ReadCurve(k, a));
        }
        DataBuilder::Curves(a).push_back(std::move(tl));
    }

    void ReadBoneTimelines(const Json& anim, Animation& a) {
        const Json& list = List(anim, "bones", limits_.maxBones, "bone timelines");
        auto s = At("bones");
        // Keeps a bone to one entry per animation, so it gets at most one timeline of each kind.
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"bone", "rotate", "translate", "scale"});
            std::uint32_t bone = BoneRef(j, "bone");
            if (!seen.insert(bone).second) {
                auto sb = At("bone");
                Fail("bone " + Quoted(data_->Bones()[bone].name) + " is listed twice in this animation");
            }
            ReadCurveTimeline(j, "rotate", TimelineKind::Rotate, bone, a);
            ReadCurveTimeline(j, "translate", TimelineKind::Translate, bone, a);
            ReadCurveTimeline(j, "scale", TimelineKind::Scale, bone, a);
        }
    }

    void ReadSlotTimelines(const Json& anim, Animation& a) {
        const Json& list = List(anim, "slots", limits_.maxSlots, "slot timelines");
        auto s = At("slots");
        // As with bones, a slot may appear once per animation, so it has at most one colour and
        // one attachment timeline.
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& j = list[i];
            ExpectObject(j);
            AllowKeys(j, {"slot", "color", "attachment"});
            std::uint32_t slot = SlotRef(j, "slot");
            if (!seen.insert(slot).second) {
                auto ss = At("slot");
                Fail("slot " + Quoted(data_->Slots()[slot].name) + " is listed twice in this animation");
            }
            ReadCurveTimeline(j, "color", TimelineKind::Color, slot, a);
            ReadAttachmentTimeline(j, slot, a);
        }
    }

    // Attachment keys have no curve; each holds a time and a name. The name is stored as text and
    // not as a pointer, since the attachment it stands for depends on the skin in use.
    void ReadAttachmentTimeline(const Json& owner, std::uint32_t slot, Animation& a) {
        const Json& list = List(owner, "attachment", limits_.maxKeysPerTimeline, "keys");
        if (list.empty()) return;
        auto s = At("attachment");
        CountKeys(list.size());
        AttachmentTimeline tl;
        tl.slot = slot;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& k = list[i];
            ExpectObject(k);
            AllowKeys(k, {"time", "name"});
            // The name must be written out even to clear the slot. Null becomes an empty key,
            // which the skin check below lets through.
            if (!Find(k, "name")) Fail("missing \"name\" (use null to clear the slot)");
            std::string key = OptionalName(k, "name");
            if (!key.empty() && !AnySkinHas(slot, key)) {
                auto sn = At("name");
                Fail("no skin has attachment " + Quoted(key) + " for slot " + Quoted(data_->Slots()[slot].name));
            }
            tl.times.push_back(KeyTime(k, tl.times.empty() ? 0 : tl.times.back(), i));
            tl.keys.push_back(std::move(key));
        }
        DataBuilder::Attachments(a).push_back(std::move(tl));
    }

    void ReadEventKeys(const Json& anim, Animation& a) {
        // An animation has a single event list, so times must not go back even between keys of
        // different events.
        const Json& list = List(anim, "events", limits_.maxKeysPerTimeline, "keys");
        if (list.empty()) return;
        auto s = At("events");
        CountKeys(list.size());
        auto& keys = DataBuilder::Events(a);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto si = At(i);
            const Json& k = list[i];
            ExpectObject(k);
            AllowKeys(k, {"time", "name", "int", "float", "string"});
            std::string name = Name(k, "name");
            int e = Lookup(DataBuilder::EventIndex(*data_), name);
            if (e < 0) {
                auto sn = At("name");
                Fail("unknown event " + Quoted(name));
            }
            const EventData& event = data_->Events()[static_cast<std::size_t>(e)];
            EventKey key;
            key.time = KeyTime(k, keys.empty() ? 0 : keys.back().time, i);
            key.event = static_cast<std::uint32_t>(e);
            // A field the key leaves out takes the value from the event's own definition, so a
            // stored key is complete by itself.
            key.intValue = Integer(k, "int", event.intValue);
            key.floatValue = Number(k, "float", event.floatValue);
            key.stringValue = String(k, "string", event.stringValue);
            keys.push_back(std::move(key));
        }
    }

    static int Lookup(const std::map<std::string, std::uint32_t, std::less<>>& index, std::string_view name) {
        auto it = index.find(name);
        return it == index.end() ? -1 : static_cast<int>(it->second);
    }

    // Without a "mix" section the default mix stays as the data was built. Pairs are stored by
    // animation address, so the animations vector must not change once this has run.
    void ReadMix(const Json& root) {
        const Json* mix = Find(root, "mix");
        if (!mix) return;
        auto s = At("mix");
        ExpectObject(*mix);
        AllowKeys(*mix, {"default", "pairs"});
        DataBuilder::DefaultMix(*data_) = NonNegative(*mix, "default", 0);
        // Room for each ordered pair of animations, including an animation with itself.
        std::size_t cap = limits_.maxAnimations * limits_.maxAnimations;
        const Json& pairs = List(*mix, "pairs", cap, "mix pairs");
        auto sp = At("pairs");
        auto& mixes = DataBuilder::Mixes(*data_);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            auto si = At(i);
            const Json& j = pairs[i];
            ExpectObject(j);
            AllowKeys(j, {"from", "to", "duration"});
            const Animation* ends[2] = {};
            for (int e = 0; e < 2; ++e) {
                const char* key = e == 0 ? "from" : "to";
                std::string name = Name(j, key);
                ends[e] = data_->FindAnimation(name);
                if (!ends[e]) {
                    auto sk = At(key);
                    Fail("unknown animation " + Quoted(name));
                }
            }
            if (!Find(j, "duration")) Fail("missing \"duration\"");
            // Direction counts: walk to run and run to walk are two entries, while the same
            // direction listed twice fails.
            if (!mixes.emplace(std::pair{ends[0], ends[1]}, NonNegative(j, "duration", 0)).second)
                Fail("mix from " + Quoted(ends[0]->Name()) + " to " + Quoted(ends[1]->Name()) + " is listed twice");
        }
    }

    const LoadLimits& limits_;
    SkeletonData* data_ = nullptr;
    // Segments from the root to the value being read. Only Scope changes it, which keeps pushes
    // and pops balanced.
    std::vector<std::string> path_;
    // Maps an image path to its position in the data's images. It belongs to the loader, so
    // finished data finds images by position only.
    std::map<std::string, std::uint32_t, std::less<>> imageIndex_;
    std::size_t attachmentCount_ = 0;
    std::size_t keyCount_ = 0;
    float lastKeyTime_ = 0;
};

}  // namespace

DataResult LoadSkeletonData(std::string_view json, const LoadLimits& limits) {
    try {
        // The cheapest test comes first, so a text above the cap is not scanned at all.
        if (json.size() > limits.maxFileBytes)
            return LoadError{"", "document is " + std::to_string(json.size()) + " bytes, above the cap of " +
                                     std::to_string(limits.maxFileBytes)};
        // Bounds the number of values and the depth before memory is spent on a tree, and gives
        // syntax errors a path.
        if (auto error = Detail::CheckJsonShape(json, limits.maxJsonValues, limits.maxDepth)) return *error;
        // The shape is checked; the tree is read in the direct pass when it can be.
        Json root;
        // If the direct read returns false, the library parser takes over with exceptions off. Bad
        // text then yields a discarded value, which the next test turns into an error.
        if (!ReadJsonDirect(json, {.maxBytes = json.size(), .maxDepth = limits.maxDepth}, root))
            root = Json::parse(json.begin(), json.end(), nullptr, false);
        if (root.is_discarded()) return LoadError{"", "not valid JSON"};
        Loader loader(limits);
        return std::shared_ptr<const SkeletonData>(loader.Load(root));
    } catch (const Failure& f) {
        return f.error;
    } catch (const std::bad_alloc&) {
        // This handler has to precede the one for std::exception, which would match bad_alloc as
        // well.
        return LoadError{"", "out of memory while loading"};
    } catch (const std::exception& e) {
        return LoadError{"", std::string("could not load: ") + e.what()};
    } catch (...) {
        return LoadError{"", "could not load"};
    }
}

DataResult LoadSkeletonDataFile(const std::string& path, const LoadLimits& limits) {
    try {
        std::error_code ec;
        // The error_code form reports a missing file through ec instead of throwing.
        auto size = std::filesystem::file_size(path, ec);
        if (ec) return LoadError{"", "cannot read " + path + ": " + ec.message()};
        // Tested before the buffer is allocated. LoadSkeletonData applies the same cap again to
        // the text.
        if (size > limits.maxFileBytes)
            return LoadError{"", path + " is " + std::to_string(size) + " bytes, above the cap of " +
                                     std::to_string(limits.maxFileBytes)};
        std::ifstream in(path, std::ios::binary);
        std::string text(static_cast<std::size_t>(size), '\0');
        // read fails when it gets fewer than size bytes, so a file that shrank after it was
        // measured is an error and not a text padded with nulls.
        if (!in || !in.read(text.data(), static_cast<std::streamsize>(size)))
            return LoadError{"", "cannot read " + path};
        return LoadSkeletonData(text, limits);
    } catch (...) {
        return LoadError{"", "cannot read " + path};
    }
}

}  // namespace Brindlo::Engine::Skeletal
