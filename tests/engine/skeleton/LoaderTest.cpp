/*
 * Checks the loader that turns a JSON document into SkeletonData. One group loads the fixture and
 * compares bones, slots, skins, keys, mix times, durations and sampled curves with known values.
 * Another starts from a small valid document, breaks one rule at a time and expects an error whose
 * path points at the offending value. The rest covers size caps, cut-off or altered input, and a
 * file that is not there. Loading reports failure through its result, which has to be tested
 * before its value or error is read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "SkeletonTestSupport.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using Json = nlohmann::json;
using namespace Testing;

TEST(SkeletonLoader, ReadsTheFixture) {
    auto data = LoadFixture();
    ASSERT_EQ(data->Bones().size(), 6u);
    // A bone without a parent has -1; the others hold the index of a bone listed earlier.
    EXPECT_EQ(data->Bones()[0].parent, -1);
    EXPECT_EQ(data->Bones()[data->FindBoneIndex("hand")].parent, data->FindBoneIndex("arm"));
    EXPECT_FLOAT_EQ(data->FindBone("torso")->rotation, 5);
    EXPECT_FLOAT_EQ(data->FindBone("hand")->scaleX, 2);

    const SlotData* head = data->FindSlot("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->bone, static_cast<std::uint32_t>(data->FindBoneIndex("head")));
    // Colours are stored as fractions: 0xCC is 204, and 204 / 255 is 0.8. A slot that names no
    // colour is white.
    EXPECT_NEAR(head->color.a, 0xCC / 255.0f, 1e-6);
    EXPECT_EQ(data->FindSlot("body")->color, Color::White());

    ASSERT_EQ(data->Skins().size(), 2u);
    EXPECT_EQ(data->Skins()[0].Name(), "default");
    const RegionAttachment* arm = data->DefaultSkin().Find(1, "arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(data->Images()[arm->image].path, "characters/hero.png");
    // Texture coordinates are pixels divided by the image's size. The region spans pixels 64 to 96
    // of 256 across, so u runs from 0.25 to 0.375, and 64 of 256 down, so v ends at 0.25.
    EXPECT_FLOAT_EQ(arm->u0, 64 / 256.0f);
    EXPECT_FLOAT_EQ(arm->v0, 0);
    EXPECT_FLOAT_EQ(arm->u1, 96 / 256.0f);
    EXPECT_FLOAT_EQ(arm->v1, 64 / 256.0f);
    EXPECT_EQ(data->FindSkin("zeraz")->Find(2, "head")->color, Color(1, 0x80 / 255.0f, 0x80 / 255.0f, 1));
    EXPECT_EQ(data->FindSkin("nobody"), nullptr);

    // Key overrides the event's default; the rest come from the event.
    const Animation* walk = data->FindAnimation("walk");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->EventKeys().size(), 2u);
    EXPECT_EQ(walk->EventKeys()[0].intValue, 1);
    EXPECT_EQ(walk->EventKeys()[1].intValue, 2);
    EXPECT_EQ(data->FindAnimation("shout")->EventKeys()[0].stringValue, "hey");

    // A mix pair has a direction: from idle to walk it is 0.4, while the way back has no pair of
    // its own and takes the default.
    EXPECT_FLOAT_EQ(data->MixDuration(data->FindAnimation("idle"), walk), 0.4f);
    EXPECT_FLOAT_EQ(data->MixDuration(walk, data->FindAnimation("idle")), 0.2f);
}

TEST(SkeletonLoader, DurationIsTheLastKeyUnlessTheFileSaysLonger) {
    auto data = LoadFixture();
    const struct {
        const char* animation;
        float duration;
    } cases[] = {
        {"walk", 1},     // last key
        {"long", 2},     // file gives more than the last key (1)
        {"blink", 0.4f}, // file gives more than the last key (0.2)
        {"pose", 0},     // single key at 0
        {"curves", 2},
    };
    for (const auto& c : cases) {
        const Animation* a = data->FindAnimation(c.animation);
        ASSERT_NE(a, nullptr) << c.animation;
        EXPECT_FLOAT_EQ(a->Duration(), c.duration) << c.animation;
    }
    // The file's duration can lengthen an animation but not cut off its keys: it says 0.5, the
    // last key is at 1, and 1 wins.
    auto shorter = LoadText(R"({"version":1,"bones":[{"name":"b"}],"animations":[{"name":"a","duration":0.5,
        "bones":[{"bone":"b","rotate":[{"time":0},{"time":1}]}]}]})");
    EXPECT_FLOAT_EQ(shorter->FindAnimation("a")->Duration(), 1);
}

TEST(SkeletonLoader, SamplesCurves) {
    auto data = LoadFixture();
    const Animation& curves = *data->FindAnimation("curves");
    // Timelines are picked by position, so this relies on "curves" having its translation first
    // and its scale second.
    const CurveTimeline& translate = curves.CurveTimelines()[0];
    const CurveTimeline& scale = curves.CurveTimelines()[1];

    // The reference ease for the bezier [0.25, 0, 0.75, 1], solved independently by
    // bisection on the cubic's x.
    auto ease = [](float x) {
        // One axis of a cubic bezier that runs from 0 to 1, with p1 and p2 as the inner control
        // points on that axis.
        auto bez = [](float t, float p1, float p2) {
            float u = 1 - t;
            return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
        };
        // Finds the t whose x matches, then evaluates y at that t. Halving works because x never
        // decreases while both control x values lie between 0 and 1. The curve is symmetric, so
        // the ease of 0.5 is 0.5, and the value halfway from 10 to 20 is 15.
        float lo = 0, hi = 1;
        for (int i = 0; i < 60; ++i) {
            float mid = (lo + hi) / 2;
            (bez(mid, 0.25f, 0.75f) < x ? lo : hi) = mid;
        }
        return bez((lo + hi) / 2, 0, 1);
    };

    const struct {
        const CurveTimeline* timeline;
        float time;
        float x, y;
        // Zero where a key's value is held, since nothing is calculated there; wider on the
        // bezier, where the loader's curve may be an approximation.
        float tolerance;
    } cases[] = {
        {&translate, 0.0f, 0, 0, 0},
        {&translate, 0.99f, 0, 0, 0},  // stepped: holds the first key up to the next
        {&translate, 1.0f, 10, 0, 0},
        {&translate, 1.25f, 10 + 10 * ease(0.25f), 0, 0.05f},
        {&translate, 1.5f, 15, 0, 0.01f},
        {&translate, 1.8f, 10 + 10 * ease(0.8f), 0, 0.05f},
        {&translate, 5.0f, 20, 0, 0},  // after the last key it holds
        {&scale, 0.5f, 2, 0.75f, 1e-5f},
        {&scale, -1.0f, 1, 1, 0},  // before the first key it holds
    };
    for (const auto& c : cases) {
        float v[2] = {};
        curves.Sample(*c.timeline, c.time, v);
        EXPECT_NEAR(v[0], c.x, c.tolerance) << "t=" << c.time;
        EXPECT_NEAR(v[1], c.y, c.tolerance) << "t=" << c.time;
    }
}

// A small valid document; each rejection case changes one thing in it.
Json BaseDocument() {
    // The rejection cases reach into this by position and expect paths with these indices, so
    // entries cannot be reordered or inserted freely. Attachment "b" is there for the animation's
    // attachment key, which would otherwise be an error of its own.
    return Json::parse(R"({
      "version": 1,
      "images": [{"path": "a.png", "width": 64, "height": 64}],
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
      "slots": [{"name": "s", "bone": "arm", "attachment": "a"}],
      "skins": [{"name": "default", "attachments": [
        {"slot": "s", "key": "a", "image": "a.png", "width": 10, "height": 10},
        {"slot": "s", "key": "b", "image": "a.png", "width": 10, "height": 10}]}],
      "events": [{"name": "e"}],
      "animations": [{"name": "go",
        "bones": [{"bone": "arm", "rotate": [{"time": 0}, {"time": 1, "angle": 90}]}],
        "slots": [{"slot": "s", "attachment": [{"time": 0, "name": "b"}]}],
        "events": [{"time": 0.5, "name": "e"}]}],
      "mix": {"default": 0.1, "pairs": [{"from": "go", "to": "go", "duration": 0.3}]}
    })");
}

// Each call parses a new copy, so one case's change cannot leak into the next.
std::string Edit(const std::function<void(Json&)>& edit) {
    Json d = BaseDocument();
    edit(d);
    return d.dump();
}

TEST(SkeletonLoader, AcceptsTheBaseDocumentAndEqualKeyTimes) {
    // The unedited document has to load; otherwise the rejection cases could fail for a reason
    // other than the one they introduce.
    LoadText(BaseDocument().dump());
    // Two keys at one time make an instant jump.
    LoadText(Edit([](Json& d) { d["animations"][0]["bones"][0]["rotate"][1]["time"] = 0; }));
}

TEST(SkeletonLoader, RejectsBadDocumentsWithAPathAndAMessage) {
    // Shared start of the paths for all cases that break the rotate timeline.
    const std::string rotateKeys = "/animations/0/bones/0/rotate";
    // A missing key is reported at the object that lacks it, so for "version" the path is empty.
    // The duplicate-key case is raw text because a Json object cannot hold one key twice. 1e999 is
    // too big even for a double and fails as JSON, while 1e39 parses but exceeds a float's range.
    // The rect case starts at 32 and is 40 wide, which ends at 72 in a 64 px image.
    const struct {
        const char* what;
        std::string document;
        // Where the loader stopped: keys and indices from the top of the document, as in a JSON
        // pointer. Empty means the document as a whole.
        std::string path;
        // Needs to be just a part of the message, so the wording around it may change.
        const char* message;
    } cases[] = {
        {"not JSON", "{\"version\": 1, \"bones\": [{\"name\": \"root\"", "/bones/0/name", "not valid JSON"},
        {"top level not an object", "[]", "", "expected an object"},
        {"duplicate key", R"({"version": 1, "bones": [{"name": "a", "x": 1, "x": 2}]})", "/bones/0/x",
         "duplicate key \"x\""},
        {"number too big for JSON", R"({"version": 1, "bones": [{"name": "a", "x": 1e999}]})", "/bones/0/x",
         "not valid JSON"},
        {"missing version", Edit([](Json& d) { d.erase("version"); }), "", "missing \"version\""},
        {"other version", Edit([](Json& d) { d["version"] = 2; }), "/version", "unsupported version"},
        {"unknown key", Edit([](Json& d) { d["colour"] = "red"; }), "/colour", "unknown key \"colour\""},
        {"parent after child", Edit([](Json& d) { std::swap(d["bones"][0], d["bones"][1]); }),
         "/bones/0/parent", "must be listed before"},
        {"own parent", Edit([](Json& d) { d["bones"][1]["parent"] = "arm"; }), "/bones/1/parent",
         "its own parent"},
        {"unknown parent", Edit([](Json& d) { d["bones"][1]["parent"] = "leg"; }), "/bones/1/parent",
         "unknown parent bone \"leg\""},
        {"duplicate bone", Edit([](Json& d) { d["bones"][1]["name"] = "root"; }), "/bones/1/name",
         "duplicate bone name \"root\""},
        {"empty name", Edit([](Json& d) { d["bones"][0]["name"] = ""; }), "/bones/0/name", "must not be empty"},
        {"name not a string", Edit([](Json& d) { d["bones"][0]["name"] = 7; }), "/bones/0/name",
         "expected a string"},
        {"number as string", Edit([](Json& d) { d["bones"][0]["x"] = "3"; }), "/bones/0/x", "expected a number"},
        {"out of float range", Edit([](Json& d) { d["bones"][0]["y"] = 1e39; }), "/bones/0/y", "out of range"},
        {"slot on unknown bone", Edit([](Json& d) { d["slots"][0]["bone"] = "leg"; }), "/slots/0/bone",
         "unknown bone \"leg\""},
        {"duplicate slot", Edit([](Json& d) { d["slots"].push_back(d["slots"][0]); }), "/slots/1/name",
         "duplicate slot name"},
        {"bad colour digit", Edit([](Json& d) { d["slots"][0]["color"] = "GG0000FF"; }), "/slots/0/color",
         "not hexadecimal"},
        {"bad colour length", Edit([](Json& d) { d["slots"][0]["color"] = "FFF"; }), "/slots/0/color",
         "\"RRGGBB\" or \"RRGGBBAA\""},
        {"colour as array", Edit([](Json& d) { d["slots"][0]["color"] = {1, 1, 1, 1}; }), "/slots/0/color",
         "expected a colour string"},
        {"setup attachment in no skin", Edit([](Json& d) { d["slots"][0]["attachment"] = "z"; }),
         "/slots/0/attachment", "no skin has attachment \"z\""},
        {"unknown image", Edit([](Json& d) { d["skins"][0]["attachments"][0]["image"] = "b.png"; }),
         "/skins/0/attachments/0/image", "unknown image \"b.png\""},
        {"rect outside image",
         Edit([](Json& d) { d["skins"][0]["attachments"][0]["rect"] = {32, 0, 40, 10}; }),
         "/skins/0/attachments/0/rect", "inside the 64x64 image"},
        {"negative size", Edit([](Json& d) { d["skins"][0]["attachments"][0]["width"] = -1; }),
         "/skins/0/attachments/0/width", "must not be negative"},
        {"duplicate attachment", Edit([](Json& d) { d["skins"][0]["attachments"][1]["key"] = "a"; }),
         "/skins/0/attachments/1/key", "duplicate attachment \"a\""},
        {"duplicate skin", Edit([](Json& d) { d["skins"].push_back({{"name", "default"}}); }), "/skins/1/name",
         "duplicate skin name"},
        {"duplicate animation", Edit([](Json& d) { d["animations"].push_back({{"name", "go"}}); }),
         "/animations/1/name", "duplicate animation name \"go\""},
        {"decreasing time",
         Edit([](Json& d) {
             // A reference, so that the edit reaches the document. Both times are positive, which
             // leaves their order as the one broken rule.
             auto& keys = d["animations"][0]["bones"][0]["rotate"];
             keys[0]["time"] = 0.5;
             keys[1]["time"] = 0.25;
         }),
         rotateKeys + "/1/time", "time goes back"},
        {"negative time", Edit([](Json& d) { d["animations"][0]["bones"][0]["rotate"][0]["time"] = -1; }),
         rotateKeys + "/0/time", "must not be negative"},
        {"unknown curve", Edit([](Json& d) { d["animations"][0]["bones"][0]["rotate"][0]["curve"] = "bouncy"; }),
         rotateKeys + "/0/curve", "unknown curve \"bouncy\""},
        {"bezier x out of range",
         Edit([](Json& d) { d["animations"][0]["bones"][0]["rotate"][0]["curve"] = {1.5, 0, 0.5, 1}; }),
         rotateKeys + "/0/curve/0", "between 0 and 1"},
        {"timeline on unknown bone", Edit([](Json& d) { d["animations"][0]["bones"][0]["bone"] = "leg"; }),
         "/animations/0/bones/0/bone", "unknown bone \"leg\""},
        {"bone animated twice",
         Edit([](Json& d) { d["animations"][0]["bones"].push_back(d["animations"][0]["bones"][0]); }),
         "/animations/0/bones/1/bone", "listed twice"},
        {"timeline on unknown slot", Edit([](Json& d) { d["animations"][0]["slots"][0]["slot"] = "t"; }),
         "/animations/0/slots/0/slot", "unknown slot \"t\""},
        {"keyed attachment in no skin",
         Edit([](Json& d) { d["animations"][0]["slots"][0]["attachment"][0]["name"] = "z"; }),
         "/animations/0/slots/0/attachment/0/name", "no skin has attachment \"z\""},
        {"unknown keyed event", Edit([](Json& d) { d["animations"][0]["events"][0]["name"] = "boom"; }),
         "/animations/0/events/0/name", "unknown event \"boom\""},
        {"event int not whole", Edit([](Json& d) { d["events"][0]["int"] = 1.5; }), "/events/0/int",
         "expected a whole number"},
        {"mix to unknown animation", Edit([](Json& d) { d["mix"]["pairs"][0]["to"] = "run"; }),
         "/mix/pairs/0/to", "unknown animation \"run\""},
        {"mix pair twice", Edit([](Json& d) { d["mix"]["pairs"].push_back(d["mix"]["pairs"][0]); }),
         "/mix/pairs/1", "listed twice"},
        {"negative default mix", Edit([](Json& d) { d["mix"]["default"] = -0.1; }), "/mix/default",
         "must not be negative"},
    };
    for (const auto& c : cases) {
        auto result = LoadSkeletonData(c.document);
        // Stops here if the document was accepted, since there would be no error to read below.
        ASSERT_FALSE(result.Ok()) << c.what;
        EXPECT_EQ(result.Error().path, c.path) << c.what << ": " << result.Error().message;
        EXPECT_NE(result.Error().message.find(c.message), std::string::npos)
            << c.what << ": got \"" << result.Error().message << "\"";
    }
}

// "b7" and the like. (Appending keeps GCC 12's -Wrestrict false alarm on
// "literal" + std::string&& quiet in optimised builds.)
std::string BoneName(int i) {
    std::string name = "b";
    name += std::to_string(i);
    return name;
}

TEST(SkeletonLoader, EnforcesCaps) {
    // Builds a document with n bones and nothing else, valid apart from the cap under test.
    auto bones = [](int n) {
        Json d = {{"version", 1}, {"bones", Json::array()}};
        for (int i = 0; i < n; ++i) d["bones"].push_back({{"name", BoneName(i)}});
        return d;
    };
    // Gives each bone one rotate timeline with keys at 0, 1, 2 and so on. The times rise, so the
    // number of keys is the sole thing that can be refused.
    auto keys = [&](int timelines, int perTimeline) {
        Json d = bones(timelines);
        Json anim = {{"name", "a"}, {"bones", Json::array()}};
        for (int t = 0; t < timelines; ++t) {
            Json k = Json::array();
            for (int i = 0; i < perTimeline; ++i) k.push_back({{"time", i}});
            anim["bones"].push_back({{"bone", BoneName(t)}, {"rotate", k}});
        }
        d["animations"] = {anim};
        return d;
    };
    // Wraps an empty array 40 times, well beyond the cap of 32 levels used below.
    Json deep = Json::array();
    for (int i = 0; i < 40; ++i) deep = Json::array({deep});
    std::string tooDeep = "/bones";  // root object + 31 arrays fill the 32 levels
    // "/bones" is already the first array at level 2, so 31 further steps lead to the array at
    // level 33, the first one over the cap.
    for (int i = 0; i < 31; ++i) tooDeep += "/0";

    // Keys are counted across timelines: three with 4 keys run up 4, 8, 12 and pass 10 in the
    // third, hence bones/2. For JSON values, dump() sorts the keys and puts "bones" before
    // "version": the root and the array make 2, each bone adds an object and a name, so 49 bones
    // reach exactly 100 and the object of bones/49 is one too many.
    const struct {
        const char* what;
        std::string document;
        // Each case lowers a single cap and leaves the others at their defaults, so no other cap
        // can be what trips.
        LoadLimits limits;
        std::string path;
        const char* message;
    } cases[] = {
        {"file size", bones(1).dump(), {.maxFileBytes = 10}, "", "above the cap of 10"},
        {"bones", bones(5).dump(), {.maxBones = 4}, "/bones", "too many bones: 5 (cap 4)"},
        {"json values", bones(50).dump(), {.maxJsonValues = 100}, "/bones/49", "more than 100 JSON values"},
        {"depth", Json{{"version", 1}, {"bones", deep}}.dump(), {.maxDepth = 32}, tooDeep, "nested deeper than 32"},
        {"keys per timeline", keys(1, 6).dump(), {.maxKeysPerTimeline = 5}, "/animations/0/bones/0/rotate",
         "too many keys: 6 (cap 5)"},
        {"keys over all", keys(3, 4).dump(), {.maxKeys = 10}, "/animations/0/bones/2/rotate",
         "over all animations (cap 10)"},
        {"name length", bones(1).dump(), {.maxNameLength = 1}, "/bones/0/name", "longer than 1 characters"},
    };
    for (const auto& c : cases) {
        auto result = LoadSkeletonData(c.document, c.limits);
        ASSERT_FALSE(result.Ok()) << c.what;
        EXPECT_EQ(result.Error().path, c.path) << c.what << ": " << result.Error().message;
        EXPECT_NE(result.Error().message.find(c.message), std::string::npos)
            << c.what << ": got \"" << result.Error().message << "\"";
    }
}

// Every truncation and a sweep of byte flips of a real file must come back as an
// error or a valid data, never a crash (the fuzzer goes much further).
TEST(SkeletonLoader, SurvivesTruncationAndCorruption) {
    const std::string text = ReadFixture("hero.json");
    // With an empty text both loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(text.empty());
    // Tries lengths 0, 5, 10 and so on, short of the full text. A cut has to reach into the JSON
    // object to be an error: a prefix that lacks no more than trailing whitespace is still
    // complete.
    for (std::size_t n = 0; n < text.size(); n += 5) {
        auto result = LoadSkeletonData(std::string_view(text).substr(0, n));
        EXPECT_FALSE(result.Ok()) << "prefix of " << n << " bytes loaded";
    }
    for (std::size_t i = 0; i < text.size(); i += 7) {
        std::string corrupt = text;
        // The mask is not zero, so the byte is certain to change.
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
        auto result = LoadSkeletonData(corrupt);
        // Both outcomes are fine, because a changed letter inside a name can leave a valid
        // document. Data that does load must still have at least one bone.
        if (result) {
            EXPECT_FALSE(result.Value()->Bones().empty());
        }
    }
}

// A file that cannot be opened comes back as a failed result like any other load error, so callers
// have one way to handle both.
TEST(SkeletonLoader, ReportsUnreadableFiles) {
    auto result = LoadSkeletonDataFile(FixturePath("no-such-file.json"));
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().message.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace Brindlo::Engine::Skeletal
