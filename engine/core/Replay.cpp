/*
 * Records a run as one JSON object per line and plays it back. A header comes first, then
 * preference start values and input steps in the order they happened, then an end line with the
 * frame count. While recording, the preference wrapper and the engine's input observer feed the
 * same Recorder, which writes nothing after Finish. For playback, ReadRecording validates the
 * lines and the order of the steps, ReplayOptions adjusts the engine's options, and Prepare must
 * fill the preference store before Run applies each step at the frame count where it is due.
 */
#include "platform/host/Replay.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Input.h"
#include "platform/host/PrivateFiles.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/PreferenceStore.h"

namespace Brindlo::Engine {
namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view FileKind = "recording";
// Frame times are not recorded, so a replay advances by this fixed step however long the original
// frames took.
constexpr double ReplayFrameDelta = 1.0 / 60.0;
constexpr int LargestScreenSide = 100000;
// A day of play at 60 frames a second: a replay always ends, within minutes.
constexpr std::uint64_t MaxRecordedFrames = 24ull * 3600 * 60;
// Hours of windowed play with the pointer moving every frame stay far below these.
constexpr std::uintmax_t MaxRecordingBytes = 256u << 20;
constexpr JsonLimits LineLimits{1u << 20, 8};

// ---- names of the recorded values ---------------------------------------------------------

constexpr std::array<std::pair<Key, std::string_view>, 8> KeyNames{{{Key::Escape, "Escape"},
                                                                     {Key::Back, "Back"},
                                                                     {Key::Digit1, "Digit1"},
                                                                     {Key::Digit2, "Digit2"},
                                                                     {Key::Digit3, "Digit3"},
                                                                     {Key::Digit4, "Digit4"},
                                                                     {Key::Enter, "Enter"},
                                                                     {Key::Space, "Space"}}};
// These words are the file format: NameOf writes them and ValueNamed matches them on loading, so
// renaming one makes existing recordings unreadable.
constexpr std::array<std::pair<PointerPhase, std::string_view>, 3> PhaseNames{
    {{PointerPhase::Down, "down"}, {PointerPhase::Move, "move"}, {PointerPhase::Up, "up"}}};
constexpr std::array<std::pair<StartValue::Type, std::string_view>, 4> TypeNames{
    {{StartValue::Type::Int, "int"},
     {StartValue::Type::Float, "float"},
     {StartValue::Type::String, "string"},
     {StartValue::Type::Absent, "absent"}}};

// An enum value added later needs a row in its table too. Without one it is written as "?", which
// ValueNamed does not know, and the recording is then refused at that line.
template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (auto& [v, name] : names)
        if (v == value) return name;
    return "?";
}

template <class E, std::size_t N>
std::optional<E> ValueNamed(const std::array<std::pair<E, std::string_view>, N>& names, const nlohmann::json& j) {
    if (!j.is_string()) return std::nullopt;
    for (auto& [v, name] : names)
        if (name == j.get_ref<const std::string&>()) return v;
    return std::nullopt;
}

// ---- the content checksum -----------------------------------------------------------------

struct Fnv1a {
    std::uint64_t hash = 1469598103934665603ull;
    void Add(std::string_view bytes) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended and flip the upper bits of the hash. The multiplication is meant to wrap
        // modulo 2^64.
        for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
};

void HashFile(Fnv1a& digest, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 1 << 14> buffer;
    // The last block usually comes up short and puts the stream in a failed state, but gcount
    // still tells how many bytes arrived, so the second test keeps the tail. A file of 20000 bytes
    // is hashed as 16384 and then 3616. A file that cannot be opened adds nothing.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
        digest.Add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
}

// ---- the first value of every preference the run touches -----------------------------------

// Which type `key` is stored as: a getter of the stored type ignores its default.
StartValue Probe(const PreferenceStore& store, std::string_view key) {
    StartValue start{std::string(key), StartValue::Type::Absent, nullptr};
    if (!store.HasKey(key)) return start;
    // Asking twice with different defaults shows whether the answer was stored: equal answers come
    // from the store, while "a" and "b" mean that both were defaults. A key holding the int 7
    // fails this test, then answers 7 twice to GetInt. Float is what remains once the other two
    // are ruled out.
    if (std::string text = store.GetString(key, "a"); text == store.GetString(key, "b")) {
        start.type = StartValue::Type::String;
        start.value = text;
    } else if (int number = store.GetInt(key, 0); number == store.GetInt(key, 1)) {
        start.type = StartValue::Type::Int;
        start.value = number;
    } else {
        start.type = StartValue::Type::Float;
        start.value = store.GetFloat(key, 0);
    }
    return start;
}

// Tells the recorder what each key held when the run first read it; a key the run
// writes first needs nothing, as the replay writes it the same way.
class CapturingPreferenceStore final : public PreferenceStore {
public:
    CapturingPreferenceStore(std::unique_ptr<PreferenceStore> inner, std::shared_ptr<Recorder> recorder)
        : inner_(std::move(inner)), recorder_(std::move(recorder)) {}

    bool SetString(std::string_view k, std::string_view v) override {
        // Marks the key as seen before writing, so that a later read does not report the run's own
        // value as the one it started with.
        Touched(k);
        return inner_->SetString(k, v);
    }
    bool SetInt(std::string_view k, int v) override {
        Touched(k);
        return inner_->SetInt(k, v);
    }
    bool SetFloat(std::string_view k, float v) override {
        Touched(k);
        return inner_->SetFloat(k, v);
    }
    bool DeleteKey(std::string_view k) override {
        Touched(k);
        return inner_->DeleteKey(k);
    }
    std::string GetString(std::string_view k, std::string_view d) const override {
        Capture(k);
        return inner_->GetString(k, d);
    }
    int GetInt(std::string_view k, int d) const override {
        Capture(k);
        return inner_->GetInt(k, d);
    }
    float GetFloat(std::string_view k, float d) const override {
        Capture(k);
        return inner_->GetFloat(k, d);
    }
    bool HasKey(std::string_view k) const override {
        // Asking whether a key exists counts as a read, since the run can branch on the answer. A
        // missing key is then recorded as absent.
        Capture(k);
        return inner_->HasKey(k);
    }
    // Metadata bypasses the capture in both directions, so it leaves no start values in the
    // recording.
    std::optional<std::string> ReadMeta(std::string_view k) const override { return inner_->ReadMeta(k); }
    bool WriteMeta(std::string_view k, std::string_view v) override { return inner_->WriteMeta(k, v); }
    bool Commit() override { return inner_->Commit(); }

private:
    // emplace tells whether the key was new, so this is true only at the first contact with a key,
    // be it a read or a write.
    bool Touched(std::string_view key) const { return seen_.emplace(key).second; }
    void Capture(std::string_view key) const {
        // The probe goes to inner_ directly; through this wrapper's own getters it would come back
        // into Capture.
        if (Touched(key)) recorder_->OnStartValue(Probe(*inner_, key));
    }

    std::unique_ptr<PreferenceStore> inner_;
    std::shared_ptr<Recorder> recorder_;
    // Mutable because the const getters have to note the keys they read.
    mutable std::set<std::string, std::less<>> seen_;
};

// ---- reading a recording ------------------------------------------------------------------

class LineError {
public:
    // Messages carry neither file name nor line number: ReadRecording catches the error and puts
    // both in front.
    explicit LineError(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The reference points into `line`, so it is valid only while that object lives and stays
// unchanged.
const nlohmann::json& Member(const nlohmann::json& line, const char* name) {
    auto it = line.find(name);
    if (it == line.end()) throw LineError(std::string("missing \"") + name + "\"");
    return *it;
}

std::uint64_t Count(const nlohmann::json& line, const char* name) {
    const auto& j = Member(line, name);
    // The library keeps parsed non-negative integers as unsigned, and the second test also admits
    // a signed value that is not negative. Both -1 and 1.0 are refused, the latter because it is
    // stored as a float.
    if (!j.is_number_unsigned() && !(j.is_number_integer() && j.get<std::int64_t>() >= 0))
        throw LineError(std::string("\"") + name + "\" is not a count");
    return j.get<std::uint64_t>();
}

std::uint64_t Frame(const nlohmann::json& line, const char* name) {
    const std::uint64_t frame = Count(line, name);
    // The limit is 24 * 3600 * 60 = 5184000, and that frame itself still passes. Both step frames
    // and the end frame come through here, which bounds the loop in Run.
    if (frame > MaxRecordedFrames)
        throw LineError(std::string("\"") + name + "\" is frame " + std::to_string(frame) + ", past the longest run (" +
                        std::to_string(MaxRecordedFrames) + " frames, a day)");
    return frame;
}

nlohmann::json ParseLine(const std::string& text) {
    std::string why;
    auto line = ParseJsonText(text, LineLimits, &why);
    if (!line) throw LineError("not a JSON object: " + why);
    // A line such as [1] is valid JSON but has no named members, and the readers look everything
    // up by name.
    if (!line->is_object()) throw LineError("not a JSON object");
    return std::move(*line);
}

int Integer(const nlohmann::json& line, const char* name, int low, int high) {
    const auto& j = Member(line, name);
    // Both bounds are inclusive and are compared in 64 bits before the value is narrowed to int,
    // so a pointer id of 2147483648 is refused instead of wrapping to a negative one.
    if (!j.is_number_integer() || j.get<std::int64_t>() < low || j.get<std::int64_t>() > high)
        throw LineError(std::string("\"") + name + "\" is not a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high));
    return j.get<int>();
}

double Number(const nlohmann::json& line, const char* name) {
    const auto& j = Member(line, name);
    if (!j.is_number() || !std::isfinite(j.get<double>()))
        throw LineError(std::string("\"") + name + "\" is not a number");
    return j.get<double>();
}

bool Flag(const nlohmann::json& line, const char* name) {
    const auto& j = Member(line, name);
    if (!j.is_boolean()) throw LineError(std::string("\"") + name + "\" is not true or false");
    return j.get<bool>();
}

const std::string& Text(const nlohmann::json& line, const char* name) {
    const auto& j = Member(line, name);
    if (!j.is_string()) throw LineError(std::string("\"") + name + "\" is not a text");
    return j.get_ref<const std::string&>();
}

RecordingHeader ReadHeader(const nlohmann::json& line) {
    // ReadRecording passes a null value when the first line does not parse. The object test has to
    // come first, because value() throws on anything that is not an object.
    if (!line.is_object() || line.value("kestrun", "") != FileKind) throw LineError("not a Kestrun recording");
    // The version is checked before the other members, so a file in another format is reported as
    // such and not as one with a missing or mistyped member.
    const auto& version = Member(line, "version");
    if (!version.is_number_integer() || version.get<std::int64_t>() != RecordingFormatVersion)
        throw LineError("recorded in format version " + version.dump() + "; this build plays version " +
                        std::to_string(RecordingFormatVersion));
    RecordingHeader header;
    header.seed = Count(line, "seed");
    header.content = Text(line, "content");
    header.wallStart = Number(line, "wallStart");
    header.offline = Flag(line, "offline");
    // Settings are copied whole and only checked to be an object; what they contain is left to
    // whoever uses the header.
    header.settings = Member(line, "settings");
    if (!header.settings.is_object()) throw LineError("\"settings\" is not an object");
    return header;
}

StartValue ReadStartValue(const nlohmann::json& line) {
    StartValue start;
    start.key = Text(line, "start");
    auto type = ValueNamed(TypeNames, Member(line, "type"));
    if (!type) throw LineError("\"type\" is not int, float, string or absent");
    start.type = *type;
    // The type decides how the value is checked, so it has to be known first. An absent key has no
    // "value" member, just as OnStartValue writes none, and start.value stays as constructed.
    switch (start.type) {
        case StartValue::Type::Int: start.value = Integer(line, "value", INT_MIN, INT_MAX); break;
        case StartValue::Type::Float: {
            const double value = Number(line, "value");
            // A stored float is a float: a larger number would not survive the replay's store.
            if (std::abs(value) > std::numeric_limits<float>::max()) throw LineError("\"value\" is not a float");
            start.value = value;
            break;
        }
        case StartValue::Type::String: start.value = Text(line, "value"); break;
        case StartValue::Type::Absent: break;
    }
    return start;
}

RecordedStep ReadStep(const nlohmann::json& line) {
    RecordedStep step;
    step.frame = Frame(line, "frame");
    // The first kind found in this order decides: a line with both "pointer" and "key" is read as
    // a pointer step and its key is ignored.
    if (line.contains("pointer")) {
        auto phase = ValueNamed(PhaseNames, line["pointer"]);
        if (!phase) throw LineError("\"pointer\" is not down, move or up");
        step.kind = RecordedStep::Kind::Pointer;
        step.pointer = {*phase, Vec2(static_cast<float>(Number(line, "x")), static_cast<float>(Number(line, "y"))),
                        Integer(line, "id", INT_MIN, INT_MAX)};
    } else if (line.contains("key")) {
        auto key = ValueNamed(KeyNames, line["key"]);
        if (!key) throw LineError("\"key\" names no key");
        step.kind = RecordedStep::Kind::Key;
        step.key = {*key, Flag(line, "down")};
    } else if (line.contains("focus")) {
        step.kind = RecordedStep::Kind::Focus;
        step.focus = Flag(line, "focus");
    } else if (line.contains("screen")) {
        const auto& size = line["screen"];
        if (!size.is_array() || size.size() != 2) throw LineError("\"screen\" is not [width, height]");
        // Integer looks its values up by name, so the two array items are put under names first.
        // Those names are the ones that show up in its error message.
        nlohmann::json sides{{"w", size[0]}, {"h", size[1]}};
        step.kind = RecordedStep::Kind::Screen;
        // Sides start at 1, so [0, 720] is refused and a replay never sets an empty screen.
        step.width = Integer(sides, "w", 1, LargestScreenSide);
        step.height = Integer(sides, "h", 1, LargestScreenSide);
    } else if (line.contains("action")) {
        step.kind = RecordedStep::Kind::Action;
        step.action = Text(line, "action");
        if (step.action.empty()) throw LineError("\"action\" is empty");
    } else {
        throw LineError("a frame line without pointer, key, focus, screen or action");
    }
    return step;
}

// Pointer and key events are the steps that must be queued before their frame runs; DueAfter and
// CheckOrder both depend on this split.
bool IsInput(const RecordedStep& step) {
    return step.kind == RecordedStep::Kind::Pointer || step.kind == RecordedStep::Kind::Key;
}

// The frame count at which a replay applies the step: input goes in before the frame
// that handled it, a focus or size change right after the frame it followed.
std::uint64_t DueAfter(const RecordedStep& step) { return IsInput(step) ? step.frame - 1 : step.frame; }

void CheckOrder(const RecordedStep& step, std::uint64_t& lastDue) {
    // This has to come before DueAfter, which would subtract 1 from 0 and wrap to the largest
    // 64-bit value, making the step look like the latest of all.
    if (IsInput(step) && step.frame == 0) throw LineError("input in frame 0, before the first frame");
    // Order goes by the due count, not the frame number. A focus change in frame 5 and a key in
    // frame 6 are both due at 5, so they may come either way round, but a key in frame 5 is due at
    // 4 and may not follow that focus change.
    if (DueAfter(step) < lastDue) throw LineError("frame " + std::to_string(step.frame) + " is out of order");
    lastDue = DueAfter(step);
}

// Reads the lines after the header into `recording`; true once the end marker is read.
bool ReadBody(std::istream& in, Recording& recording, int& lineNumber) {
    std::string text;
    std::uint64_t lastDue = 0;
    bool ended = false;
    while (std::getline(in, text)) {
        // Counted before parsing, through a reference, so that the number is right when an error
        // leaves this function by exception.
        ++lineNumber;
        // getline gives no extra empty line for the newline that closes the file, so a finished
        // recording does not trip this. An added blank line does.
        if (ended) throw LineError("a line after the end marker");
        const auto line = ParseLine(text);
        if (line.contains("end")) {
            recording.endFrame = Frame(line, "end");
            if (recording.endFrame < lastDue) throw LineError("the end comes before the last recorded frame");
            ended = true;
        } else if (line.contains("start")) {
            // Start lines may lie between steps, because a run can read a key for the first time
            // late. Keeping them in a list of their own lets Prepare store them all before the
            // first frame.
            recording.startValues.push_back(ReadStartValue(line));
        } else {
            RecordedStep step = ReadStep(line);
            CheckOrder(step, lastDue);
            recording.steps.push_back(step);
        }
    }
    return ended;
}

// ---- writing ------------------------------------------------------------------------------

OrderedJson StepLine(std::uint64_t frame) {
    // The ordered JSON type keeps members in the order they are added, so "frame" leads the line
    // and the details follow.
    OrderedJson line;
    line["frame"] = frame;
    return line;
}

}  // namespace

std::string ContentChecksum(const std::filesystem::path& resources) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Paths are kept relative to the resource folder, so that the same content gives the same
    // checksum wherever the folder lies. A folder that cannot be opened yields no files.
    for (auto it = std::filesystem::recursive_directory_iterator(resources, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(resources));
    // Directory iteration has no defined order, and the hash depends on order, so the files are
    // sorted first.
    std::sort(files.begin(), files.end());
    Fnv1a digest;
    for (const auto& file : files) {
        digest.Add(file.generic_string());
        // The zero byte separates name from content, and another one closes the content. Without
        // them a file "a" holding "bc" and a file "ab" holding "c" would feed the same bytes. The
        // explicit length is needed, since "\0" taken as a C string is empty.
        digest.Add(std::string_view("\0", 1));
        HashFile(digest, resources / file);
        digest.Add(std::string_view("\0", 1));
    }
    // Sixteen hex digits and the terminator; the format pads with leading zeros, so the text has
    // the same length for any hash.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest.hash));
    return hex;
}

std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the recording " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::error_code ec;
    // Checked before any line is read. If the size cannot be determined, the load goes on and the
    // limits per line still hold.
    if (auto size = std::filesystem::file_size(file, ec); !ec && size > MaxRecordingBytes) {
        if (error) *error = file.string() + ": larger than " + std::to_string(MaxRecordingBytes) + " bytes; not a recording";
        return std::nullopt;
    }
    return ReadRecording(in, file.string(), error);
}

std::optional<Recording> ReadRecording(std::istream& in, const std::string& name, std::string* error) {
    // Lets each failure path set the message, if the caller wants one, and return an empty result
    // in one expression.
    auto fail = [&](const std::string& message) -> std::optional<Recording> {
        if (error) *error = message;
        return std::nullopt;
    };
    Recording recording;
    int lineNumber = 1;
    try {
        std::string first;
        std::getline(in, first);
        // A first line that does not parse becomes a null value, so that an unrelated file gets
        // ReadHeader's plain "not a Kestrun recording" and not a JSON syntax error.
        recording.header = ReadHeader(ParseJsonText(first, LineLimits).value_or(nlohmann::json()));
        // A file without an end line is refused even if its lines are all valid, because Run needs
        // the frame at which to stop.
        if (!ReadBody(in, recording, lineNumber))
            return fail(name + ": the recording has no end marker: the run that wrote it was cut short");
    } catch (const LineError& e) {
        return fail(name + ":" + std::to_string(lineNumber) + ": " + e.Message());
    } catch (const nlohmann::json::exception& e) {
        // The library throws its own exceptions when a member has an unexpected type, such as a
        // number under "kestrun" in the header. They get the same file and line prefix.
        return fail(name + ":" + std::to_string(lineNumber) + ": " + e.what());
    }
    return recording;
}

std::shared_ptr<Recorder> Recorder::Start(Engine& engine, const std::filesystem::path& file,
                                          const RecordingHeader& header, std::string* error) {
    // Owner-only, as the saved data it is made of.
    PrivateFiles::MakeFile(file);
    // Truncating an existing file keeps its permissions, so the mode set just before still
    // applies.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    auto recorder = std::shared_ptr<Recorder>(new Recorder(std::move(out)));
    OrderedJson line;
    line["kestrun"] = FileKind;
    line["version"] = RecordingFormatVersion;
    line["seed"] = header.seed;
    line["content"] = header.content;
    line["wallStart"] = header.wallStart;
    line["offline"] = header.offline;
    line["settings"] = header.settings;
    // The header has to be written before the two hooks below are installed, as either may start
    // sending lines and the reader expects the header first.
    recorder->Write(line);
    // The wrapper shares ownership of the recorder, so the recorder lives at least as long as the
    // engine keeps the wrapped store.
    engine.WrapPrefs([&](std::unique_ptr<PreferenceStore> inner) {
        return std::make_unique<CapturingPreferenceStore>(std::move(inner), recorder);
    });
    engine.SetInputObserver(recorder);
    return recorder;
}

void Recorder::Finish(std::uint64_t frameCount) {
    // A second call does nothing. The flag also silences the On methods, which keeps the end line
    // last, as ReadBody requires.
    if (finished_) return;
    finished_ = true;
    OrderedJson line;
    line["end"] = frameCount;
    Write(line);
}

void Recorder::OnFrameInput(std::uint64_t frame, const InputQueue& input) {
    if (finished_) return;
    // Pointer events are written before keys. Both kinds in one frame share a due count, so the
    // replay queues them in this order; the order between a pointer event and a key within a frame
    // is not kept.
    for (const PointerEvent& e : input.Pointers()) {
        auto line = StepLine(frame);
        line["pointer"] = NameOf(PhaseNames, e.phase);
        line["x"] = e.position.x;
        line["y"] = e.position.y;
        line["id"] = e.pointerId;
        Write(line);
    }
    for (const KeyEvent& e : input.Keys()) {
        auto line = StepLine(frame);
        line["key"] = NameOf(KeyNames, e.key);
        line["down"] = e.down;
        Write(line);
    }
}

void Recorder::OnFocus(std::uint64_t frame, bool hasFocus) {
    if (finished_) return;
    auto line = StepLine(frame);
    line["focus"] = hasFocus;
    Write(line);
}

void Recorder::OnScreenSize(std::uint64_t frame, int width, int height) {
    if (finished_) return;
    auto line = StepLine(frame);
    // Two numbers in braces become a JSON array, the [width, height] form that ReadStep expects.
    line["screen"] = {width, height};
    Write(line);
}

void Recorder::OnAction(std::uint64_t frame, std::string_view name) {
    if (finished_) return;
    auto line = StepLine(frame);
    line["action"] = name;
    Write(line);
}

void Recorder::OnStartValue(const StartValue& value) {
    if (finished_) return;
    OrderedJson line;
    line["start"] = value.key;
    line["type"] = NameOf(TypeNames, value.type);
    // Probe leaves the value null for an absent key, so the member is left out rather than written
    // as null.
    if (value.type != StartValue::Type::Absent) line["value"] = value.value;
    Write(line);
}

void Recorder::Write(const OrderedJson& line) {
    // An indent of -1 keeps the object on one line, which the reader depends on, and newlines
    // inside texts are escaped. Invalid UTF-8 would make dump throw; with `replace` it is written
    // as the replacement character. Flushing per line means little is lost if the process dies.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

EngineOptions ReplayOptions(const Recording& recording, EngineOptions options) {
    // Prepare writes nothing for absent keys, so it relies on a store that starts empty and not on
    // one loaded from saved data. The header's content, wallStart and settings are not applied
    // here.
    options.dataDir.clear();
    options.seed = recording.header.seed;
    options.offline = recording.header.offline;
    return options;
}

void Replayer::Apply(Engine& engine, const RecordedStep& step) {
    switch (step.kind) {
        // Input is only queued here and waits for the Frame call that follows in Run, while the
        // other kinds call the engine or a handler directly.
        case RecordedStep::Kind::Pointer: engine.Input().QueuePointer(step.pointer); break;
        case RecordedStep::Kind::Key: engine.Input().QueueKey(step.key); break;
        case RecordedStep::Kind::Focus: engine.SetFocus(step.focus); break;
        case RecordedStep::Kind::Screen: engine.SetScreenSize(step.width, step.height); break;
        case RecordedStep::Kind::Action:
            // An action with no handler under its name is passed over without an error.
            if (auto it = actions_.find(step.action); it != actions_.end()) it->second();
            break;
    }
}

void Replayer::Prepare(Engine& engine) {
    PreferenceStore& store = engine.Prefs();
    // Each value goes back through the setter of its recorded type, because the getter of another
    // type would return its default.
    for (const StartValue& start : recording_.startValues) {
        switch (start.type) {
            case StartValue::Type::Int: store.SetInt(start.key, start.value.get<int>()); break;
            case StartValue::Type::Float: store.SetFloat(start.key, start.value.get<float>()); break;
            case StartValue::Type::String: store.SetString(start.key, start.value.get<std::string>()); break;
            case StartValue::Type::Absent: break;  // the store starts empty
        }
    }
    // A window sizes the screen when it opens, before the game starts.
    const auto& steps = recording_.steps;
    // Stops at the first step that is not a screen size in frame 0. next_ stays there, so Run
    // continues from it and applies nothing twice.
    for (; next_ < steps.size() && steps[next_].kind == RecordedStep::Kind::Screen && steps[next_].frame == 0; ++next_)
        Apply(engine, steps[next_]);
}

void Replayer::Run(Engine& engine) {
    const auto& steps = recording_.steps;
    // Relies on Frame advancing frameCount. Steps due at endFrame itself are not applied, since no
    // further frame is run.
    while (engine.Time().frameCount < recording_.endFrame) {
        const std::uint64_t after = engine.Time().frameCount;
        // With frameCount at 4, this applies a focus change from frame 4 and a key from frame 5,
        // both due at 4; the Frame call below then handles the key as frame 5.
        for (; next_ < steps.size() && DueAfter(steps[next_]) <= after; ++next_) Apply(engine, steps[next_]);
        engine.Frame(ReplayFrameDelta);
    }
}

}  // namespace Brindlo::Engine
