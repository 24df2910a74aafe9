#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CoreTestSupport.h"
#include "Scripts/Events/ANuboEvent.h"
#include "platform/engine/core/Input.h"
#include "platform/host/TraceWriter.h"

namespace Brindlo::Engine {
namespace {
using Testing::TempDir;

enum class Side { Left = 0, Right = 2 };
struct Plain {};  // neither a number, a text nor an engine object
class Marker : public Component {};

class PickEvent : public Kestrun::ANuboEvent<int, float, bool, const std::string&, Side, Marker*, Ref<SceneObject>,
                                             const Plain&> {};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TraceWriterTest, WritesADispatchAndEachPreferenceWriteAsOneLine) {
    TempDir dir;
    const auto file = dir.Path() / "trace.jsonl";
    Engine engine(Testing::HeadlessOptions());
    std::string error;
    ASSERT_TRUE(StartTrace(engine, file, &error)) << error;

    SceneObject& menu = engine.GetScene().CreateObject("Menu");
    SceneObject& button = engine.GetScene().CreateObject("Button", &menu);
    auto& marker = button.AddComponent<Marker>();
    Ref<SceneObject> gone = &engine.GetScene().CreateObject("Gone");
    engine.GetScene().Destroy(*gone);
    engine.Frame(0.25);

    PickEvent pick;  // no listeners: a dispatch is traced all the same
    pick.Dispatch(3, 0.5f, true, "left", Side::Right, &marker, Ref<SceneObject>(&menu), Plain{});
    pick.Dispatch(-1, 0, false, "", Side::Left, nullptr, gone, Plain{});
    Kestrun::ANuboEvent<int> picked("Picked");  // one of several events of one class: its own name
    picked.Dispatch(4);
    engine.Prefs().SetString("Data", R"({"a":1})");
    engine.Prefs().SetInt("Count", 7);
    engine.Prefs().SetFloat("PosY", 0.5f);
    engine.Prefs().DeleteKey("Count");
    engine.DeviceId();  // engine bookkeeping differs per install and is left out

    EXPECT_EQ(ReadAll(file),
              R"({"frame":1,"time":0.25,"event":"PickEvent","payload":[3,0.5,true,"left",2,"Menu/Button","Menu",null]})"
              "\n"
              R"({"frame":1,"time":0.25,"event":"PickEvent","payload":[-1,0.0,false,"",0,null,null,null]})"
              "\n"
              R"({"frame":1,"time":0.25,"event":"Picked","payload":[4]})"
              "\n"
              R"({"frame":1,"time":0.25,"pref":"Data","value":"{\"a\":1}"})"
              "\n"
              R"({"frame":1,"time":0.25,"pref":"Count","value":7})"
              "\n"
              R"({"frame":1,"time":0.25,"pref":"PosY","value":0.5})"
              "\n"
              R"({"frame":1,"time":0.25,"pref":"Count","value":null})"
              "\n");
    EXPECT_EQ(engine.Prefs().GetString("Data"), R"({"a":1})") << "the traced store still stores";
}

TEST(TraceWriterTest, EventNamesLeaveOutNamespaces) {
    struct Case {
        const std::type_info& type;
        const char* name;
    };
    for (const Case& c : {Case{typeid(PickEvent), "PickEvent"},
                          Case{typeid(Kestrun::ANuboEvent<Marker*, const Plain&>), "ANuboEvent<Marker*, Plain const&>"},
                          Case{typeid(Kestrun::ANuboEvent<>), "ANuboEvent<>"}})
        EXPECT_EQ(TraceTypeName(c.type), c.name);
}

TEST(TraceWriterTest, AnUnwritableTraceIsRefusedWithTheReason) {
    Engine engine(Testing::HeadlessOptions());
    std::string error;
    EXPECT_FALSE(StartTrace(engine, "/no/such/folder/trace.jsonl", &error));
    EXPECT_NE(error.find("cannot write the trace /no/such/folder/trace.jsonl"), std::string::npos) << error;
    EXPECT_EQ(engine.TraceSink(), nullptr);
}

}  // namespace
}  // namespace Brindlo::Engine
