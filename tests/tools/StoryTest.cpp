// The story compiler: the shipped scripts make the committed templates, a script
// makes the chain and stage structure the game needs, resets put back what the
// level changes, and every fault is reported at its token.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"
#include "tools/story/Compiler.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Brindlo::Story::Compiled;
using Brindlo::Story::CompileScript;

const fs::path Resources = KESTRUN_RESOURCES;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A script in a scratch folder (beside a copy of the shipped Common.story),
// compiled against the shipped content.
class ScriptFolder {
public:
    ScriptFolder() { fs::copy_file(Resources / "Stories/Common.story", dir_.Path() / "Common.story"); }

    Compiled Compile(const std::string& text, const std::string& name = "Level9") {
        fs::path script = dir_.Path() / (name + ".story");
        WriteFile(script, text);
        return CompileScript(script, Resources);
    }
    fs::path Path() const { return dir_.Path(); }

private:
    Brindlo::Testing::TempDir dir_;
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (auto& line : lines) text += line + "\n";
    return text;
}

// Two stages in Level 1's art: the hero crosses on a plank, then lifts a ladder.
// The line numbers below are what the fault table counts on.
const std::string Base = R"(use Common
save her
art Art/Level1

cast
  Hero  hero  skin Zeraz  at -6,-3
  Girl  hero  skin Girl   at 2.6,3.6  scale 0.8  order 14

props
  Background  sprite bg  at 0,0  order 0
  Plank   at -1.6,-2.95  order 12  hidden
  Pole    at -2.6,-1.8   hidden
  Ladder  at 1.5,0.85    order 12  hidden

places
  gate  -4,-3

story intro
  wait 0.5

story action
  walk Hero to gate in 1
  + steps in 1

level intro
  anim Hero idle for 0.5
  + place Hero at gate

stage moat
  intro
    reset
    anim Hero wave
  pass Plank
    show Plank in 0.05
    walk Hero to 0.2,-3 in 2
  fail Pole
    show Pole in 0.3
    jump Hero Pole to -1.6,-3.7 height 2 in 0.9
    + sound Whoosh
    fade Hero to 0.3 in 0.6

stage wall
  intro
    reset
    + show Ladder
    anim Girl wave
  pass Ladder
    climb Hero to 1.5,3.2 in 2
  fail Spring
    move Ladder by 0.5,1 in 0.4
    + rotate Hero to 85 in 0.3
    anim Hero fail
    + jump Girl to 0,-3 height 1 in 0.5
)";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    if (at == std::string::npos) return "(not in the base script: " + from + ")";
    return text.replace(at, from.size(), to);
}

// The object at "Stage1/Pole" below the root; "" is the root.
const Json* Child(const Json& root, const std::string& path) {
    const Json* at = &root;
    std::stringstream names(path);
    std::string name;
    while (std::getline(names, name, '/')) {
        const Json* next = nullptr;
        if (auto children = at->find("children"); children != at->end())
            for (const Json& child : *children)
                if (child["name"] == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

const Json& Component(const Json& root, const std::string& path) {
    static const Json none = Json::object();
    const Json* object = Child(root, path);
    return object ? object->at("components").at(0) : none;
}

// "Stage1/Intro/S2a.OnAction" for each binding of a bound event.
std::vector<std::string> Calls(const Json& event) {
    std::vector<std::string> calls;
    for (const Json& b : event) calls.push_back(b["target"].get<std::string>() + "." + b["method"].get<std::string>());
    return calls;
}

using Calls_ = std::vector<std::string>;

TEST(Story, TheCommittedTemplatesAreWhatTheScriptsMake) {
    auto scripts = Brindlo::Story::LevelScripts(Resources);
    ASSERT_FALSE(scripts.empty());
    for (const fs::path& script : scripts) {
        Compiled compiled = CompileScript(script, Resources);
        ASSERT_TRUE(compiled.errors.empty()) << Lines(compiled.errors);
        EXPECT_EQ(compiled.text, ReadFile(Resources / compiled.templateFile))
            << compiled.templateFile << " is not what " << script.filename().string()
            << " makes: run kestrun-story (or ninja kestrun_story_refresh) and commit the template";
    }
}

TEST(Story, AClipIsAChainOfSteps) {
    ScriptFolder folder;
    Compiled compiled = folder.Compile(Base);
    ASSERT_TRUE(compiled.errors.empty()) << Lines(compiled.errors);
    Json t = Json::parse(compiled.text);

    // The lead of a step starts the whole next step; the others end their branch.
    EXPECT_EQ(Calls(Component(t, "Stage1/Pole")["eventStartCall"]), Calls_{"Stage1/Pole/S1a.OnAction"});
    EXPECT_EQ(Calls(Component(t, "Stage1/Pole/S1a")["CallBackEvent"]),
              (Calls_{"Stage1/Pole/S2a.OnAction", "Stage1/Pole/S2b.OnAction"}));
    EXPECT_EQ(Calls(Component(t, "Stage1/Pole/S2a")["CallBackEvent"]), Calls_{"Stage1/Pole/S3a.OnAction"});
    EXPECT_FALSE(Component(t, "Stage1/Pole/S2b").contains("CallBackEvent"));
    EXPECT_EQ(Component(t, "Stage1/Pole/S2b")["actionType"], "SoundIfExist");
    EXPECT_EQ(Component(t, "Stage1/Pole/S2b")["timeAction"], 0.7);  // the whole sound
    EXPECT_EQ(Calls(Component(t, "Stage1/Pole/S3a")["CallBackEvent"]), Calls_{"Stage1/Pole.OnEndClip"});
    EXPECT_EQ(Component(t, "Stage1/Pole/S2a")["goTarget"], (Json{"World/Hero", "World/Pole"}));

    // The story hands over to the level intro, which starts the first stage.
    EXPECT_EQ(Calls(Component(t, "Story/StoryAction/S1a")["CallBackEvent"]),
              (Calls_{"Story/StoryAction.OnEndClip", "Story/LevelIntro.OnPlayClip"}));
    EXPECT_EQ(Calls(Component(t, "Story/LevelIntro")["eventStartCall"]),
              (Calls_{"Stage1.OnStartStage", "Story/LevelIntro/S1a.OnAction", "Story/LevelIntro/S1b.OnAction"}));
    EXPECT_EQ(Calls(Component(t, "Story/StoryAction")["eventStartCall"]),
              (Calls_{"Story/StoryAction/S1a.OnAction", "Story/StoryAction/S1b.OnAction"}));

    // Stages: the first is started by the level intro, later ones start their own
    // intro; right options lead on, the last one wins.
    EXPECT_FALSE(Component(t, "Stage1").contains("eventStartClip"));
    EXPECT_EQ(Calls(Component(t, "Stage2")["eventStartClip"]), Calls_{"Stage2.StartIntroClip"});
    EXPECT_EQ(Component(t, "Stage1/Plank")["nextStage"], "Stage2");
    EXPECT_FALSE(Component(t, "Stage2/Ladder").contains("nextStage"));
    EXPECT_EQ(Component(t, "Stage2/Spring")["isSaveHim"], false);
    EXPECT_EQ(Component(t, "Stage2")["lstChooseItem"][1],
              (Json{{"clipControl", "Stage2/Spring"}, {"spriteItem", "Art/Level1/opt_spring.svg"}}));
    EXPECT_EQ(Component(t, "Cast")["lstAnimation"], (Json{"World/Hero", "World/Girl"}));
    EXPECT_EQ(Component(t, "Cast")["lupins"], Json{"World/Hero"});
    EXPECT_EQ(Component(t, "")["countStageShowInLevel"], 2);
}

TEST(Story, AResetPutsBackWhatTheLevelsClipsChange) {
    ScriptFolder folder;
    Compiled compiled = folder.Compile(Base);
    ASSERT_TRUE(compiled.errors.empty()) << Lines(compiled.errors);
    Json t = Json::parse(compiled.text);
    const Json& intro = *Child(t, "Stage2/Intro");

    std::map<std::string, Json> step1;  // "Init World/Hero" -> the action
    for (const Json& action : intro["children"]) {
        std::string name = action["name"];
        if (!name.starts_with("S1")) continue;
        const Json& c = action["components"][0];
        std::string key = c["actionType"].get<std::string>();
        if (c.contains("goTarget")) key += " " + c["goTarget"].dump();
        if (c.contains("animationGO")) key += " " + c["animationGO"].get<std::string>();
        step1[key] = c;
    }
    // Where the right answers left things (the plank walk: the hero at 0.2,-3),
    // not where the fail left them: a continue replays this intro.
    ASSERT_TRUE(step1.count("Init [\"World/Hero\"]")) << intro.dump(1);
    EXPECT_EQ(step1["Init [\"World/Hero\"]"]["valueVectorTo"], (Json{0.2, -3.0, 0.0}));
    EXPECT_EQ(step1["Init [\"World/Hero\"]"]["valueVectorTo3"], (Json{0.0, 0.0, 0.0}));  // the fail turned him
    EXPECT_EQ(step1["Init [\"World/Ladder\"]"]["valueVectorTo"], (Json{1.5, 0.85, 0.0}));
    EXPECT_EQ(step1["Init [\"World/Pole\"]"]["valueVectorTo"], (Json{-2.6, -1.8, 0.0}));
    EXPECT_EQ(step1["Init [\"World/Girl\"]"]["valueVectorTo2"], (Json{0.8, 0.8, 1.0}));  // her own scale
    EXPECT_EQ(step1["FadeSkeleton World/Hero"]["valueFloatTo"], 1.0);
    EXPECT_EQ(step1["Anim World/Hero"]["nameAnim"], "idle");
    EXPECT_EQ(step1["Anim World/Girl"]["nameAnim"], "idle");
    // The plank stays (the first stage put it there); the pole goes. The ladder is
    // shown by the step itself, so the reset leaves it to the step.
    EXPECT_EQ(step1["Active [\"World/Pole\"]"]["valueBoolTo"], false);
    EXPECT_EQ(step1["Active [\"World/Plank\"]"]["valueBoolTo"], true);
    EXPECT_EQ(step1["Active [\"World/Ladder\"]"]["valueBoolTo"], true);
    EXPECT_EQ(step1.size(), 10u) << intro.dump(1);
    // The reset leads with an Init (one target: it calls back once).
    EXPECT_EQ(intro["children"][0]["components"][0]["actionType"], "Init");
    EXPECT_TRUE(intro["children"][0]["components"][0].contains("CallBackEvent"));
}

// A skin is named after the character it dresses as ("Girl"); when the level also
// has a character or prop of that name, the statement still reads the one dressed.
TEST(Story, ASkinMayShareItsNameWithAnObject) {
    ScriptFolder folder;
    Compiled compiled = folder.Compile(Replace(Base, "    anim Hero wave\n", "    anim Hero wave\n    + skin Hero Girl\n"));
    ASSERT_TRUE(compiled.errors.empty()) << Lines(compiled.errors);
    Json t = Json::parse(compiled.text);
    const Json& skin = Component(t, "Stage1/Intro/S2b");
    EXPECT_EQ(skin["actionType"], "ChangeSkinAnim") << Child(t, "Stage1/Intro")->dump(1);
    EXPECT_EQ(skin["animationGO"], "World/Hero");
    EXPECT_EQ(skin["nameSkin"], "Girl");
}

// A step is not limited to the alphabet: after S2z comes S2aa, and the lead of the
// step before starts every one of them.
TEST(Story, AStepMayHoldMoreActionsThanLetters) {
    std::string beside;
    for (int i = 0; i < 28; ++i) beside += "    + sound Whoosh after " + std::to_string(i * 0.1).substr(0, 3) + "\n";
    ScriptFolder folder;
    Compiled compiled = folder.Compile(Replace(Base, "    anim Hero wave\n", "    anim Hero wave\n" + beside));
    ASSERT_TRUE(compiled.errors.empty()) << Lines(compiled.errors);
    Json t = Json::parse(compiled.text);
    const Calls_ starts = Calls(Component(t, "Stage1/Intro/S1a")["CallBackEvent"]);
    ASSERT_EQ(starts.size(), 29u);
    EXPECT_EQ(starts[25], "Stage1/Intro/S2z.OnAction");
    EXPECT_EQ(starts[26], "Stage1/Intro/S2aa.OnAction");
    EXPECT_EQ(starts[28], "Stage1/Intro/S2ac.OnAction");
    EXPECT_EQ(Component(t, "Stage1/Intro/S2ac")["actionType"], "SoundIfExist");
}

TEST(Story, SnippetsStandForTheirLines) {
    ScriptFolder folder;
    const std::string snippet = R"(
snippet rejoice $who
  anim $who general/win7
  + sound Cheer
  anim $who idle for 0.2
)";
    Compiled compiled = folder.Compile(Replace(Base, "    climb Hero to 1.5,3.2 in 2\n",
                                               "    climb Hero to 1.5,3.2 in 2 speed 0.5\n    rejoice Hero\n") +
                                       snippet);
    ASSERT_TRUE(compiled.errors.empty()) << Lines(compiled.errors);
    Json t = Json::parse(compiled.text);
    // Words after a snippet's pattern go to its first line.
    EXPECT_EQ(Component(t, "Stage2/Ladder/S1a")["timeScaleAnim"], 0.5);
    EXPECT_EQ(Component(t, "Stage2/Ladder/S2a")["nameAnim"], "general/win7");
    EXPECT_EQ(Component(t, "Stage2/Ladder/S2b")["audioClip"], "Sound/Cheer");
    EXPECT_EQ(Component(t, "Stage2/Ladder/S3a")["nameAnim"], "idle");

    compiled = folder.Compile(Replace(Base, "    anim Hero fail\n", "    anim Hero fail\n    + rejoice Hero\n") + snippet);
    ASSERT_EQ(compiled.errors.size(), 1u) << Lines(compiled.errors);
    EXPECT_EQ(compiled.errors[0].substr(compiled.errors[0].find("Level9.story:")),
              "Level9.story:53:5: the snippet \"rejoice\" has several steps: it cannot run beside a step with \"+\"");
}

// Each fault at the line and column of the word that is wrong.
TEST(Story, FaultsPointAtTheirToken) {
    struct Edit {
        const char* from;
        const char* to;
    };
    struct Case {
        std::vector<Edit> edits;  // on the base script
        const char* at;           // "line:column"
        const char* says;         // a part of the message
    } cases[] = {
        // words
        {{{"walk Hero to 0.2,-3 in 2", "wlak Hero to 0.2,-3 in 2"}}, "35:5", "no action or snippet \"wlak\""},
        {{{"show Plank in 0.05", "show Plnak in 0.05"}}, "34:10", "no object \"Plnak\" in the world"},
        {{{"show Pole in 0.3", "show Pole inn 0.3"}}, "37:15", "\"inn\" is not a word of \"show\"; expected one of: in"},
        {{{"show Pole in 0.3", "show Pole in"}}, "37:18", "expected a value after \"in\""},
        {{{"show Pole in 0.3", "show Pole in -1"}}, "37:18", "expected a number of 0 or more after \"in\""},
        {{{"height 2 in 0.9", "height 2 in 0.9 ease Wobbly"}}, "38:54", "no ease \"Wobbly\""},
        {{{"jump Hero Pole to -1.6,-3.7", "jump Hero Pole to riverbank"}}, "38:23", "(places: gate)"},
        {{{"move Ladder by 0.5,1", "move Ladder 0.5,1"}}, "50:17", "expected \"to\" (a place or x,y) or \"by\""},
        {{{"fade Hero to 0.3 in 0.6", "fade Hero Pole to 0.3 in 0.6"}}, "40:10", "a character fades on its own"},
        {{{"anim Hero fail", "anim Plank fail"}}, "52:10", "\"Plank\" is a prop, not a character"},
        {{{"anim Hero fail", "anim Hero fail once"}}, "52:20", "\"once\" is not a word of \"anim\""},
        {{{"+ sound Whoosh", "+ sound Whosh"}}, "39:13", "no sound \"Sound/Whosh\""},
        {{{"walk Hero to gate in 1\n", "walk Hero to gate\n"}}, "22:21", "expected \"in\" here: the snippet reads"},
        // steps
        {{{"    show Pole in 0.3\n", "    sound Thud\n"}}, "37:5", "a sound cannot lead a step"},
        {{{"    show Pole in 0.3\n", "    + show Pole in 0.3\n"}}, "37:5", "there is no step above it"},
        {{{"    anim Hero wave\n", "    anim Hero wave\n    reset\n"}}, "33:5", "\"reset\" leads the first step"},
        {{{"  wait 0.5\n", "  reset\n"}}, "19:3", "\"reset\" puts the scene back at the start of a stage intro"},
        {{{"    reset\n    anim Hero wave\n", "    anim Hero wave\n"}}, "31:5", "a stage intro starts with \"reset\""},
        // stages and options
        {{{"  pass Ladder\n", "  fail Ladder\n"}}, "42:1", "stage 2 has no right option (pass)"},
        {{{"  fail Spring\n", "  pass Spring\n"}}, "49:8", "stage 2 has a second right option"},
        {{{"  fail Pole\n    show Pole in 0.3\n    jump Hero Pole to -1.6,-3.7 height 2 in 0.9\n"
           "    + sound Whoosh\n    fade Hero to 0.3 in 0.6\n",
           "  fail Pole\n"}},
         "36:3", "the clip has no steps"},
        {{{"  pass Plank\n", "  pass Plank next 7\n"}}, "33:19", "no stage 7 to go on to"},
        {{{"  pass Plank\n", "  pass Plank next moat\n"}}, "33:19", "a right option cannot lead to its own stage"},
        {{{"  pass Ladder\n", "  pass Ladder next moat\n"}}, "29:1", "the level is never won: its right options go round (stages 1 -> 2 -> 1)"},
        {{{"  pass Plank\n", "  pass Plank next 3\n"}, {"    anim Hero fail\n", "    anim Hero fail\nstage roof\n  intro\n    reset\n  pass Key\n    wait 1\n"}},
         "42:1", "stage 2 is never reached: no right option leads to it"},
        // the world
        {{{"  Pole    at -2.6,-1.8   hidden", "  Pole    at -2.6;-1.8   hidden"}}, "12:14", "expected x,y, found"},
        {{{"  Pole    at -2.6,-1.8   hidden", "  pole    at -2.6,-1.8   hidden"}}, "12:3", "expected an object's name"},
        {{{"  Pole    at -2.6,-1.8   hidden", " Pole    at -2.6,-1.8   hidden"}}, "12:2", "this indentation matches no block"},
        {{{"use Common\n", "  use Common\n"}}, "1:3", "the first line is indented"},
        {{{"use Common\n", "use Commons\n"}}, "1:5", "cannot read"},
        // what the validator finds in the template, at the line that wrote it
        {{{"anim Hero wave", "anim Hero wvae"}}, "32:15", "no animation \"wvae\" in \"Skeletons/hero\""},
        {{{"art Art/Level1", "art Art/Level8"}}, "11:3", "no image file \"Art/Level8/plank.svg\""},
        {{{"skin Girl   at 2.6", "skin Ghost  at 2.6"}}, "7:3", "skin"},
    };
    ScriptFolder folder;
    for (const Case& c : cases) {
        std::string script = Base;
        for (const Edit& e : c.edits) script = Replace(script, e.from, e.to);
        Compiled compiled = folder.Compile(script);
        std::string want = (folder.Path() / "Level9.story").generic_string() + ":" + c.at + ": ";
        bool found = false;
        for (const std::string& line : compiled.errors)
            found = found || (line.starts_with(want) && line.find(c.says) != std::string::npos);
        EXPECT_TRUE(found) << c.edits.front().to << "\nwanted " << c.at << ": ..." << c.says << "\ngot:\n" << Lines(compiled.errors);
        EXPECT_TRUE(compiled.text.empty()) << c.edits.front().to;
    }
}

// The example in docs/content.md is a level that compiles, so the reference cannot
// drift from the compiler.
TEST(Story, TheDocumentedExampleCompiles) {
    const std::string doc = ReadFile(fs::path(KESTRUN_DOCS) / "content.md");
    const std::string open = "```story\n";
    std::size_t start = doc.find(open);
    ASSERT_NE(start, std::string::npos) << "docs/content.md has no ```story example";
    start += open.size();
    std::size_t end = doc.find("```", start);
    ASSERT_NE(end, std::string::npos);
    ScriptFolder folder;
    Compiled compiled = folder.Compile(doc.substr(start, end - start), "Example");
    EXPECT_TRUE(compiled.errors.empty()) << Lines(compiled.errors);
    EXPECT_FALSE(compiled.text.empty());
}

TEST(Story, TheCommandChecksWritesAndRefuses) {
    using Brindlo::Testing::RunCommand;
    const std::string story = KESTRUN_STORY;
    auto checked = RunCommand(story + " --check --resources " + Resources.string());
    EXPECT_EQ(checked.exitCode, 0) << checked.output;

    ScriptFolder folder;
    WriteFile(folder.Path() / "Level9.story", Base);
    auto printed = RunCommand(story + " --resources " + Resources.string() + " --out - " +
                              (folder.Path() / "Level9.story").string());
    EXPECT_EQ(printed.exitCode, 0) << printed.output;
    EXPECT_TRUE(Json::accept(printed.output)) << printed.output;

    WriteFile(folder.Path() / "Level9.story", Replace(Base, "wait 0.5", "wait"));
    auto broken = RunCommand(story + " --resources " + Resources.string() + " --out - " +
                             (folder.Path() / "Level9.story").string());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("Level9.story:19:8: expected a pause in seconds"), std::string::npos)
        << broken.output;

    EXPECT_EQ(RunCommand(story + " --frobnicate").exitCode, 2);
    EXPECT_EQ(RunCommand(story + " --resources " + (folder.Path() / "nowhere").string()).exitCode, 2);
}

}  // namespace
