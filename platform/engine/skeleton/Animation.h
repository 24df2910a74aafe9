#pragma once
// Keyed animation data. Values are stored per timeline in flat arrays so sampling walks
// contiguous memory; everything here is immutable once the loader has built it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Brindlo::Engine::Skeletal {

namespace Detail { struct DataBuilder; }

enum class CurveType : std::uint8_t { Linear, Stepped, Bezier };

// Shape of the segment from one key to the next. A bezier is stored as a table of
// points sampled at load time (see Animation::BezierSamples).
struct Curve {
    CurveType type = CurveType::Linear;
    std::uint32_t samples = 0;  // bezier only: offset into Animation::BezierSamples()
};

inline constexpr int BezierSegments = 16;
inline constexpr int BezierFloats = 2 * (BezierSegments - 1);  // interior (x, y) points

enum class TimelineKind : std::uint8_t { Rotate, Translate, Scale, Color };

// Rotate: 1 value (degrees added to the setup rotation). Translate: 2 (added to the setup
// position). Scale: 2 (multiplying the setup scale). Color: 4 (r, g, b, a replacing the
// slot's setup colour).
struct CurveTimeline {
    TimelineKind kind = TimelineKind::Rotate;
    std::uint32_t target = 0;  // bone index, or slot index for Color
    std::uint32_t stride = 1;
    std::vector<float> times;   // non-decreasing, finite, >= 0
    std::vector<float> values;  // stride per key
    std::vector<Curve> curves;  // one per key: the segment towards the next key
};

// Keys name an attachment of the slot (looked up in the skeleton's skin, then the default
// skin); an empty key clears the slot.
struct AttachmentTimeline {
    std::uint32_t slot = 0;
    std::vector<float> times;
    std::vector<std::string> keys;
};

struct EventKey {
    float time = 0;
    std::uint32_t event = 0;  // index into SkeletonData::Events()
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Animation {
public:
    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    std::span<const CurveTimeline> CurveTimelines() const { return curves_; }
    std::span<const AttachmentTimeline> AttachmentTimelines() const { return attachments_; }
    std::span<const EventKey> EventKeys() const { return events_; }  // sorted by time
    std::span<const float> BezierSamples() const { return bezier_; }
    bool IsEmpty() const { return curves_.empty() && attachments_.empty() && events_.empty(); }

    // Writes timeline.stride values at `time` to out. Before the first key the first key
    // holds, after the last key the last one holds.
    void Sample(const CurveTimeline& timeline, float time, float* out) const;
    // Index of the key in force at `time` (the first key before it starts).
    static std::size_t KeyAt(std::span<const float> times, float time);

    // The animation SetEmptyAnimation plays: no timelines, duration 0.
    static const Animation& Empty();

private:
    friend struct Detail::DataBuilder;
    float CurveValue(const Curve& curve, float percent) const;

    std::string name_;
    float duration_ = 0;
    std::vector<CurveTimeline> curves_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<EventKey> events_;
    std::vector<float> bezier_;
};

}  // namespace Brindlo::Engine::Skeletal
