/*
 * Maps resource paths to files, loads JSON templates into object trees and reads picture sizes
 * from file headers. Every file access here starts from a path that Resolve has accepted.
 * LoadTemplate takes its text from a worker started by Prefetch or reads it itself, then builds a
 * tree to prove the template sound; the first Instantiate hands that very tree to the scene, and
 * later ones build their own. A worker writes only to its own PendingRead, while the maps and the
 * logging stay with the calling thread.
 */
#include "platform/engine/core/Resources.h"

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/TemplateBuilder.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"

namespace Brindlo::Engine {
namespace {
constexpr std::uintmax_t MaxTemplateBytes = Resources::TemplateLimits.maxBytes;
}

ObjectTemplate::ObjectTemplate(std::string path, Json root)
    : path_(std::move(path)), root_(std::make_unique<const Json>(std::move(root))) {}

ObjectTemplate::~ObjectTemplate() = default;

bool ObjectTemplate::RootHasComponent(std::string_view typeName) const {
    const Json& root = *root_;
    // The tree is const, and operator[] on a const object requires the key to exist, so contains
    // has to be asked first.
    if (!root.is_object() || !root.contains("components") || !root["components"].is_array()) return false;
    for (auto& c : root["components"])
        if (c.is_object() && c.contains("type") && c["type"].is_string() && c["type"].get<std::string>() == typeName)
            return true;
    return false;
}

// What reading a template's file came to: its tree, or why there is none.
struct Resources::TemplateText {
    // If found is set without a root, the file was read but no tree came of it. why then holds the
    // parse error, or stays empty if the read was told to stop.
    bool found = false;
    std::optional<Json> root;
    std::string why;
};

// A template being read on a worker. The worker only reads the file and parses it:
// nothing of the engine, no log; the main thread reports what it found.
struct Resources::PendingRead {
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool done = false;
    TemplateText text;
    std::jthread worker;  // last: stopped and joined before the rest goes

    void Finish() {
        std::lock_guard lock(mutex);
        // The worker fills text without the lock. Setting done under it is what makes the finished
        // text visible to Take, so nothing may be written to text afterwards.
        done = true;
        doneSignal.notify_all();
    }
    bool Done() {
        std::lock_guard lock(mutex);
        return done;
    }
    TemplateText Take() {
        std::unique_lock lock(mutex);
        // The condition covers a worker that finished before the wait began, as well as spurious
        // wake-ups.
        doneSignal.wait(lock, [this] { return done; });
        // The text is moved out, so this works once per read; LoadTemplate erases the entry right
        // after.
        return std::move(text);
    }
};

Resources::Resources(std::filesystem::path root, Engine& engine) : root_(std::move(root)), engine_(&engine) {}

// Trees never instantiated go with the resources: detached, nothing in them ever ran.
// Reads still going are told to stop and waited for, first.
Resources::~Resources() { pending_.clear(); }

void Resources::ReadTemplate(const Resources& resources, const std::string& file, TemplateText& into,
                             const std::stop_token& stop) {
    auto text = resources.ReadText(file);
    if (!text) return;
    into.found = true;
    Json tree;
    // A text refused here is not lost yet: if the general reader below accepts it, its tree is
    // used.
    if (ReadJsonDirect(*text, TemplateLimits, tree, stop)) {
        into.root = std::move(tree);
        return;
    }
    // A stopped read also ends up here, and parsing the text a second time would only delay the
    // destructor that waits for it.
    if (stop.stop_requested()) return;
    into.root = ParseJsonText(*text, TemplateLimits, &into.why);  // the general reader, for the reason
}

void Resources::Prefetch(std::string_view path) {
    std::string key(path);
    if (cache_.contains(key) || pending_.contains(key)) return;
    auto read = std::make_unique<PendingRead>();
    // The worker holds a plain pointer to the PendingRead. It stays valid when the unique_ptr
    // moves into the map below, since only the pointer moves. The file name is built here, before
    // key is moved from.
    read->worker = std::jthread([this, file = key + ".json", read = read.get()](std::stop_token stop) {
        ReadTemplate(*this, file, read->text, stop);
        read->Finish();
    });
    pending_.emplace(std::move(key), std::move(read));
}

bool Resources::IsBeingRead(std::string_view path) const {
    auto it = pending_.find(std::string(path));
    // False both for a path never prefetched and for a finished read, so false does not mean that
    // the template is loaded.
    return it != pending_.end() && !it->second->Done();
}

std::optional<std::filesystem::path> Resources::ImageCacheFolder() const {
    const auto& dataDir = engine_->Options().dataDir;
    if (dataDir.empty()) return std::nullopt;
    return dataDir / "cache" / "images";
}

bool Resources::IsImageCacheName(std::string_view name) {
    constexpr std::size_t HashDigits = 16;
    // Sixteen hash digits plus four characters of extension make 20. Checking the length first
    // keeps both substr calls in range, and the digit test leaves no room for a folder separator.
    if (name.size() != HashDigits + 4) return false;
    for (char c : name.substr(0, HashDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    auto extension = name.substr(HashDigits);
    return extension == ".png" || extension == ".jpg";
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view resourcePath) const {
    if (resourcePath.starts_with("cache:")) {  // the cache root; only its picture folder so far
        if (!resourcePath.starts_with(ImageCachePrefix)) return std::nullopt;
        auto name = resourcePath.substr(ImageCachePrefix.size());
        auto folder = ImageCacheFolder();
        if (!folder || !IsImageCacheName(name)) return std::nullopt;
        return *folder / name;
    }
    // Only relative paths with forward slashes are accepted. A zero byte is refused because the
    // system would end the file name there and open something other than what was checked.
    if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find('\\') != std::string_view::npos ||
        resourcePath.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path relative(resourcePath);
    // Compared part by part, so ui/../x.json is refused while ui/a..b.png is fine.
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
    // The size is checked before reading, so an oversized file is never pulled into memory.
    auto size = std::filesystem::file_size(*file, ec);
    if (ec || size > MaxTemplateBytes) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    // For an empty file this marks `text` as failed but not `in`, so the result is an empty string
    // and not the nullopt of a missing file.
    text << in.rdbuf();
    if (!in && !in.eof()) return std::nullopt;
    return text.str();
}

std::shared_ptr<const ObjectTemplate> Resources::Parse(std::string_view name, std::string_view text,
                                                       std::string* error) {
    std::string why;
    // Only the JSON is checked here. Nothing is built or cached, so faults in the content show up
    // in Check or Instantiate.
    auto root = ParseJsonText(text, TemplateLimits, &why);
    if (!root) {
        if (error) *error = std::string(name) + ":/: " + why;
        return nullptr;
    }
    return std::make_shared<ObjectTemplate>(std::string(name), std::move(*root));
}

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
    std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::string file = key + ".json";
    TemplateText text;
    if (auto pending = pending_.find(key); pending != pending_.end()) {
        // Waits if the worker is still busy. The entry is erased whatever the outcome, so a failed
        // template is read again at the next request.
        text = pending->second->Take();
        pending_.erase(pending);
    } else {
        ReadTemplate(*this, file, text, {});
    }
    if (!text.found) {
        Log::ContentError(file, "/", "no such template");
        return nullptr;
    }
    if (!text.root) {
        Log::ContentError(file, "/", text.why);
        return nullptr;
    }
    auto result = std::make_shared<ObjectTemplate>(key, std::move(*text.root));
    LoadContext ctx(file, engine_);
    // The template is cached only after a full build without errors. A failure is logged and
    // leaves no cache entry, so the next call tries again.
    auto tree = TemplateBuilder(*engine_, ctx).Build(result->Root());
    if (!tree || ctx.HasErrors()) {
        for (auto& e : ctx.Errors()) Log::Write(LogLevel::Error, LogChannel::Content, e);
        return nullptr;
    }
    cache_[key] = result;
    // The raw pointer works as a key because cache_ holds the same template and keeps its address
    // in use.
    checkedTrees_[result.get()] = std::move(tree);
    return result;
}

std::vector<std::string> Resources::Check(const ObjectTemplate& objectTemplate) const {
    LoadContext ctx(objectTemplate.Path() + ".json", engine_);
    // The tree is built only for the errors it raises and is dropped on return.
    auto tree = TemplateBuilder(*engine_, ctx).Build(objectTemplate.Root());
    return ctx.Errors();
}

SceneObject* Resources::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    if (auto checked = checkedTrees_.find(&objectTemplate); checked != checkedTrees_.end()) {
        std::unique_ptr<SceneObject> tree = std::move(checked->second);
        // The entry goes before Adopt runs, so an Instantiate of the same template from within it
        // would build a new tree and not find an emptied one.
        checkedTrees_.erase(checked);
        return &engine_->GetScene().Adopt(std::move(tree), parent);
    }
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

constexpr std::uint32_t MaxImageSide = 16384;
// A JPEG's frame header may sit behind large metadata blocks.
constexpr std::size_t MaxJpegHeadBytes = 1u << 20;

// The caller has to make sure that at + count lies within bytes, and count may be at most 4. The
// bytes 00 00 02 80 give 0x280, which is 640.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | std::uint8_t(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::optional<Vec2> CheckedSize(std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0 || w > MaxImageSide || h > MaxImageSide) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

bool IsJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

std::optional<Vec2> PngSize(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The size ends at byte 24: 8 of signature, 4 of chunk length, 4 of chunk type, then 4 each
    // for width and height. IHDR must be the first chunk.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return CheckedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsFrameMarker(std::uint8_t marker) {
    // SOF0-SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first frame header, which holds the size.
std::optional<Vec2> JpegSize(std::string_view bytes) {
    if (!IsJpeg(bytes)) return std::nullopt;
    // Skips the two-byte start marker FF D8.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (std::uint8_t(bytes[at]) != 0xFF) return std::nullopt;
        std::uint8_t marker = std::uint8_t(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // segments without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or scan data before any frame
        std::uint32_t length = BigEndian(bytes, at + 2, 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        if (IsFrameMarker(marker)) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            // The header stores height before width, hence offset 7 for the first argument and 5
            // for the second.
            return CheckedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // The length leaves out the marker's two bytes: a segment at 2 with length 16 puts the
        // next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::string ReadHead(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    std::string head(limit, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts the buffer to what was read; a missing file gives an empty string.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// Reads the attributes of an svg root tag without a regex engine: a size lookup
// happens for every picture a level shows.
class SvgTagReader {
public:
    explicit SvgTagReader(std::string_view tag) : tag_(tag) {}

    // The number of the first `name="<number>[px]"` whose name starts a word; 0 if none.
    float Length(std::string_view name) const {
        for (std::size_t at = tag_.find(name); at != std::string_view::npos; at = tag_.find(name, at + 1)) {
            // Skips a match inside a longer word, such as the end of "linewidth".
            if (at > 0 && IsWordChar(tag_[at - 1])) continue;
            Cursor c{tag_, at + name.size()};
            if (!c.OpenValue()) continue;
            std::string_view number = c.Run(IsDigitOrDot);
            c.SkipSpaces();
            c.Take("px");
            // An unknown unit fails here: for width="100%" the quote does not follow the number,
            // the search goes on, and a final 0 sends SvgSize to the viewBox.
            if (!number.empty() && c.CloseValue()) return ToFloat(number);
        }
        return 0.0f;
    }

    // Width and height of the first well formed `viewBox="x y width height"`.
    std::optional<Vec2> ViewBoxSize() const {
        constexpr std::string_view name = "viewBox";
        for (std::size_t at = tag_.find(name); at != std::string_view::npos; at = tag_.find(name, at + 1)) {
            Cursor c{tag_, at + name.size()};
            // The first two numbers are the origin, which may be negative and is not used; "0 0 24
            // 12" gives 24 by 12.
            if (!c.OpenValue() || c.Run(IsSignedNumberChar).empty() || c.Run(IsSeparator).empty() ||
                c.Run(IsSignedNumberChar).empty() || c.Run(IsSeparator).empty())
                continue;
            std::string_view width = c.Run(IsDigitOrDot);
            if (width.empty() || c.Run(IsSeparator).empty()) continue;
            std::string_view height = c.Run(IsDigitOrDot);
            c.SkipSpaces();
            if (!height.empty() && c.CloseValue()) return Vec2{ToFloat(width), ToFloat(height)};
        }
        return std::nullopt;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsWordChar(char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static bool IsDigitOrDot(char c) { return IsDigit(c) || c == '.'; }
    static bool IsSignedNumberChar(char c) { return IsDigitOrDot(c) || c == '-'; }
    static bool IsSeparator(char c) { return c == ' ' || c == ','; }
    // strtof needs a terminated string, which a view into the tag is not, hence the copy.
    static float ToFloat(std::string_view number) { return std::strtof(std::string(number).c_str(), nullptr); }

    struct Cursor {
        std::string_view text;
        std::size_t at;

        bool Take(std::string_view what) {
            // substr throws if `at` lies past the end, but `at` only moves over matched text and
            // so reaches the end at most.
            if (text.substr(at, what.size()) != what) return false;
            at += what.size();
            return true;
        }
        std::string_view Run(bool (*member)(char)) {
            const std::size_t start = at;
            while (at < text.size() && member(text[at])) ++at;
            return text.substr(start, at - start);
        }
        void SkipSpaces() { Run(IsSpace); }
        // `= "` with any spaces around, up to the value's first character.
        bool OpenValue() {
            SkipSpaces();
            if (!Take("=")) return false;
            SkipSpaces();
            if (!Take("\"")) return false;
            SkipSpaces();
            return true;
        }
        // Trailing spaces, then the closing quote.
        bool CloseValue() {
            SkipSpaces();
            return Take("\"");
        }
    };

    std::string_view tag_;
};

std::optional<Vec2> SvgSize(std::string_view text) {
    auto root = text.find("<svg");
    if (root == std::string_view::npos) return std::nullopt;
    auto end = text.find('>', root);
    // If the head was cut off before the closing bracket, the attributes up to the cut are still
    // searched.
    SvgTagReader tag(text.substr(root, end == std::string_view::npos ? std::string_view::npos : end - root));
    float w = tag.Length("width"), h = tag.Length("height");
    // If either side is missing or zero, both are taken from the viewBox, so the proportions stay
    // consistent.
    if (w <= 0 || h <= 0) {
        auto viewBox = tag.ViewBoxSize();
        if (!viewBox) return std::nullopt;
        w = viewBox->x;
        h = viewBox->y;
    }
    if (w <= 0 || h <= 0 || w > MaxImageSide || h > MaxImageSide) return std::nullopt;
    return Vec2{w, h};
}

}  // namespace

std::optional<Vec2> Resources::ImageSize(std::string_view resourcePath) {
    std::string key(resourcePath);
    if (auto it = imageSizes_.find(key); it != imageSizes_.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = Resolve(resourcePath)) {
        std::string head = ReadHead(*file, 4096);
        if (resourcePath.ends_with(".svg")) {
            size = SvgSize(head);
        } else {
            size = ImageHeaderSize(head);
            // A larger read is worth it only if the first one filled its 4096 bytes; a shorter
            // head was already the whole file.
            if (!size && IsJpeg(head) && head.size() == 4096) size = JpegSize(ReadHead(*file, MaxJpegHeadBytes));
        }
    }
    // Failures are stored too, so a picture without a usable size is not opened again at each
    // lookup.
    imageSizes_[key] = size;
    return size;
}

std::string Resources::PictureFault(std::string_view resourcePath) {
    auto file = Resolve(resourcePath);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return "no such picture";
    const auto bytes = std::filesystem::file_size(*file, ec);
    const bool svg = resourcePath.ends_with(".svg");
    const auto maxBytes = svg ? MaxSvgBytes : MaxPictureBytes;
    if (ec || bytes > maxBytes)
        return "the file is " + std::to_string(bytes) + " bytes, more than " + std::to_string(maxBytes);
    auto size = ImageSize(resourcePath);
    if (!size) return svg ? "an SVG without a usable size" : "not a PNG or JPEG picture with a usable size";
    // Each side may be within its own limit while the area is too large: 8192 x 4096 is twice 4096
    // x 4096. SVG files have no pixel count to limit.
    if (!svg && static_cast<double>(size->x) * size->y > MaxPicturePixels)
        return std::to_string(static_cast<long>(size->x)) + " x " + std::to_string(static_cast<long>(size->y)) +
               " pixels, more than 4096 x 4096";
    return {};
}

std::optional<Vec2> Resources::ImageHeaderSize(std::string_view bytes) {
    return IsJpeg(bytes) ? JpegSize(bytes) : PngSize(bytes);
}

}  // namespace Brindlo::Engine
