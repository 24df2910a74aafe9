/*
 * Turns fixture files and inline JSON into skeleton data, and runtime logs and animation events
 * into plain strings a test can compare. A load error is recorded as a failure of the running
 * test, which then carries on with empty data instead of a null pointer.
 */
#include "SkeletonTestSupport.h"
#include "tests/support/Fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Brindlo::Engine::Skeletal::Testing {

std::string FixturePath(const std::string& name) {
    return (Brindlo::Testing::FixturesDir() / "skeletons" / name).string();
}

std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << FixturePath(name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const SkeletonData> LoadFixture(const std::string& name) {
    auto result = LoadSkeletonDataFile(FixturePath(name));
    if (!result) {
        ADD_FAILURE() << name << ": " << result.Error().path << ": " << result.Error().message;
        return SkeletonData::Empty();
    }
    return std::move(result).Value();
}

std::shared_ptr<const SkeletonData> LoadText(std::string_view json) {
    auto result = LoadSkeletonData(json);
    if (!result) {
        ADD_FAILURE() << result.Error().path << ": " << result.Error().message;
        return SkeletonData::Empty();
    }
    return std::move(result).Value();
}

LogCapture::LogCapture() {
    // The handler captures this, so the object must stay at one address while installed. The
    // handler it replaces is kept for the destructor, so nested captures must end in reverse
    // order.
    previous_ = SetLogHandler([this](LogLevel level, std::string_view message) {
        lines.emplace_back(level, std::string(message));
    });
}

LogCapture::~LogCapture() { SetLogHandler(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& [level, line] : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::string Describe(const AnimationEvent& e) {
    // Indexed by the number of the EventType, so the order must match the enum's.
    static const char* const names[] = {"start", "interrupt", "end", "dispose", "complete", "event"};
    std::string out = names[static_cast<int>(e.type)];
    // Only this type reads e.event; the others name the entry's animation, or "?" when it has
    // none.
    if (e.type == EventType::Event) return out + " " + e.event->name;
    const Animation* a = e.entry.GetAnimation();
    return out + " " + (a ? a->Name() : "?");
}

int EventRecorder::Count(std::string_view line) const {
    int n = 0;
    // Adds 1 for each exact match, so "start walk" does not count "start walking".
    for (const auto& l : log) n += l == line;
    return n;
}

}  // namespace Brindlo::Engine::Skeletal::Testing

namespace Brindlo::Engine::Skeletal {

void PrintTo(const TrackEntry& entry, std::ostream* out) {
    const Animation* a = entry.GetAnimation();
    *out << (a ? a->Name() : std::string("<none>")) << '#' << entry.Handle().index << '.' << entry.Handle().generation;
}

}  // namespace Brindlo::Engine::Skeletal
