// The content validator, run as a content author or CI runs it, and in-process
// for the finer chain rules.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"
#include "tools/validate/Validate.h"

namespace {

using Brindlo::Testing::CommandOutcome;
using Brindlo::Testing::RunCommand;

// Gets its result from the built tool, so exit codes and printed text are checked as a user meets
// them. The arguments are joined on with one space and no quoting, which lets one string carry
// several, as "one two" does in BadUsageExitsWithTwo.
CommandOutcome Validate(const std::string& arguments) {
    return RunCommand(std::string(KESTRUN_VALIDATE) + " " + arguments);
}

// Searches for start, then accepts a hit only if it opens a line and the same line holds fragment.
// A message that quotes another file's path in mid-line therefore doesn't count as a report about
// that file. start must not be empty, or the search position would stop advancing.
bool HasLine(const std::string& output, const std::string& start, const std::string& fragment) {
    std::size_t at = 0;
    while ((at = output.find(start, at)) != std::string::npos) {
        // The test for position 0 comes first because output[at - 1] would otherwise read before
        // the string.
        bool lineStart = at == 0 || output[at - 1] == '\n';
        // On a last line without a newline, end is npos; end - at is then still longer than the
        // rest, and substr cuts it to what is there.
        std::size_t end = output.find('\n', at);
        if (lineStart && output.substr(at, end - at).find(fragment) != std::string::npos) return true;
        at += start.size();
    }
    return false;
}

TEST(Validate, TheShippedContentIsClean) {
    CommandOutcome run = Validate(KESTRUN_RESOURCES);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The comma and space are part of the fragment so that a count ending in 0 can't pass: ", 10
    // errors" contains "0 errors" but not ", 0 errors".
    EXPECT_TRUE(HasLine(run.output, "kestrun-validate: ", ", 0 errors")) << run.output;
}

// Each level zooms out by 1 and shakes its world by 0.3: a picture the size of
// the fitted screen shows its edges, the kit's backdrop does not, unless the
// camera is moved far enough to one side.
TEST(Validate, ABackdropMustCoverEveryViewItsCameraShows) {
    CommandOutcome run = Validate((Brindlo::Testing::FixturesDir() / "coverage").string());
    struct Case {
        const char* file;
        // The result HasLine must give, not just a filter: a row with false fails as soon as a
        // line matches both its file and its text.
        bool uncovered;
        const char* says;
    };
    // The heights of Level1 show the sum: the backdrop reaches 11.40, zooming out by 1 makes the
    // camera size 12.40, and the shake of 0.3 brings the view to 12.70. Level3 has the same size
    // but a camera moved to x 3.00, so its backdrop falls short as well.
    const Case cases[] = {
        {"LevelNormal/Level1.json:/children/1/children/0/components/0/sprite: ", true,
         "the backdrop covers x -5.40..5.40, y -11.40..11.40 but the camera shows up to x -7.49..7.49, y -12.70..12.70"},
        {"LevelNormal/Level2.json:", false, ""},
        {"LevelNormal/Level3.json:/children/1/children/0/components/0/sprite: ", true, "camera size 12.40 at (3.00, 0.00)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasLine(run.output, c.file, c.says), c.uncovered) << c.file << "\n" << run.output;
    }
}

TEST(Validate, TheBrokenFolderReportsEachFaultWhereItIs) {
    // One run serves the whole table, so the faults must be reported together: the validator may
    // not stop at the first bad file or the first bad field.
    CommandOutcome run = Validate((Brindlo::Testing::FixturesDir() / "validate").string());
    // 1 means that the content has errors; 2 is kept for a wrong call of the tool, see
    // BadUsageExitsWithTwo.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    struct Fault {
        const char* at;  // file:/json/path:
        const char* says;
    };
    // Indexes in the paths count from 0, so /children/4/children/1 is the second child of the
    // fifth child. Inserting an object in a fixture shifts the paths of its later siblings. The
    // closing ": " pins the exact field: a row for lstChooseItem isn't satisfied by a line for
    // lstChooseItem/2/clipControl.
    const Fault faults[] = {
        // the registry's own load errors
        {"UI/Broken.json:/components/0/sprit: ", "no field \"sprit\""},
        {"UI/Broken.json:/components/0/sortingOrder: ", "expected a whole number"},
        {"UI/Broken.json:/children/0/components/0/goTarget/0: ", "no object \"Nowhere\""},
        {"UI/Broken.json:/children/0/components/0/CallBackEvent/0/method: ", "no bindable operation \"Explode\""},
        {"UI/Broken.json:/children/0/components/0/CallBackEvent/1/component: ", "has no ClipController"},
        // chains
        {"LevelNormal/Level1.json:/children/4/children/1/components/0/eventStartCall: ",
         "never reaches its OnEndClip: it stops at Stage1/Key/Hold (no CallBackEvent)"},
        {"LevelNormal/Level1.json:/children/4/children/2/components/0/eventStartCall: ",
         "it loops (Stage1/Rope/Pull -> Stage1/Rope/Back -> Stage1/Rope/Pull)"},
        {"LevelNormal/Level1.json:/children/4/children/3/children/3/components/0/CallBackEvent: ",
         "never fires: SoundIfExist without an audioClip"},
        {"LevelNormal/Level1.json:/children/4/children/3/children/0/components/0/CallBackEvent: ",
         "fires once per target (2 times)"},
        {"UI/Runaway.json:/children/1/components/0/CallBackEvent: ", "calls itself without time passing (Scroll -> Scroll)"},
        {"UI/Runaway.json:/children/2/components/0/CallBackEvent: ", "starts more runs every round than the last"},
        // kinds outside their tables load, and say so
        {"UI/Runaway.json:/children/3/components/0/actionType: ", "no action kind 99"},
        {"UI/Runaway.json:/components/0/clipType: ", "no clip type 9"},
        // stages
        {"LevelNormal/Level1.json:/children/4/components/0/lstChooseItem: ", "2 passing options"},
        {"LevelNormal/Level1.json:/children/4/components/0/lstChooseItem/2/clipControl: ",
         "\"Stage1/Fall\" is a StageIntro clip"},
        {"LevelNormal/Level1.json:/children/5/components/0/stageIntroClip: ", "the stage has no intro clip"},
        {"LevelNormal/Level1.json:/children/5/components/0/lstChooseItem: ", "the stage has no options"},
        {"LevelNormal/Level1.json:/children/5/components/0/id: ", "stage id 0 is \"Stage1\"'s too"},
        // animation and skin names
        {"LevelNormal/Level1.json:/children/4/children/0/children/0/components/0/nameAnim: ", "no animation \"wlak\""},
        {"LevelNormal/Level1.json:/children/4/children/3/children/1/components/0/nameSkin: ", "no skin \"Ghost\""},
        {"LevelNormal/Level1.json:/children/2/components/0/animationName: ", "no animation \"dance\""},
        {"LevelNormal/Level1.json:/children/1/components/0/lupins/0: ", "no skin \"Zeraz\""},
        // asset paths
        {"LevelNormal/Level1.json:/children/3/components/0/sprite: ", "no image file \"Art/door.svg\""},
        {"LevelNormal/Level1.json:/children/4/children/3/children/2/components/0/audioClip: ",
         "audio clip \"Sound/Boom\" was not found"},
        {"UI/Picker.json:/components/0/itemButton: ", "no template \"UI/Option\""},
        {"UI/Labels.json:/children/2/components/0/font: ", "expected \"display\", \"body\" or the resource path"},
        {"UI/Labels.json:/children/3/components/0/font: ", "no font file \"Fonts/Gone.ttf\""},
        {"UI/Sparkle.json:/components/0/sprites/1: ", "no image file \"Art/glint.svg\""},
        {"Skeletons/hero.json:/images/1/path: ", "no image file \"Skeletons/arm.svg\""},
        // records and the level count
        {"Skeletons/broken.json:/bones/1/parent: ", "unknown parent bone"},
        {"Settings/remote_config.json:/: ", "expected {\"parameters\""},
        {"0GameConfig/GameConfig.json:/levelCount: ", "levelCount is 2 but LevelNormal/ holds 1 level template"},
    };
    // Looks for each row on its own, so the order of the report is free and further lines don't
    // fail the test. A new fault in the fixtures needs its own row to be covered.
    for (const Fault& fault : faults) EXPECT_TRUE(HasLine(run.output, fault.at, fault.says)) << fault.at << fault.says;
    // The number is left out of the fragment, so the fixtures can gain faults without a change
    // here.
    EXPECT_TRUE(HasLine(run.output, "kestrun-validate: ", " errors")) << run.output;
}

// Each file of a fresh folder, nested as deep as a hostile file may be: reported, never a crash.
TEST(Validate, DeeplyNestedFilesAreReportedNotWalked) {
    // The brackets balance, so the text is well-formed JSON of 100000 nested arrays and its depth
    // is the one thing to complain about.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* file;
        std::string text;
        const char* says;
    };
    // The deep value sits inside an object in three rows and is the whole document in the last.
    // Files under different names are tried because their messages can differ: remote_config.json
    // puts its own words before "nested too deep".
    const Case cases[] = {
        {"UI/Deep.json", R"({"name": "Deep", "children": )" + deep + "}", "UI/Deep.json:/: nested too deep"},
        {"Settings/remote_config.json", R"({"parameters": {"aoa_start": )" + deep + "}}",
         "Settings/remote_config.json:/: the server's answer cannot be read: nested too deep"},
        {"Settings/services.json", R"({"local": )" + deep + "}", "Settings/services.json:/: nested too deep"},
        {"Settings/other.json", deep, "Settings/other.json:/: nested too deep"},
    };
    Brindlo::Testing::TempDir dir;
    for (const Case& c : cases) {
        // Three rows share Settings; create_directories accepts a folder that already exists.
        std::filesystem::create_directories((dir.Path() / c.file).parent_path());
        // The stream is a temporary that is closed at the end of the statement, so the text is on
        // disk before ValidateContent reads the folder.
        std::ofstream(dir.Path() / c.file) << c.text;
    }
    // Called in-process, so running out of stack would take down the test program itself. One call
    // covers all four files, which also shows that one deep file doesn't keep the others from
    // being reported.
    const auto report = Brindlo::Validate::ValidateContent(dir.Path());
    for (const Case& c : cases) {
        bool found = false;
        // Each error begins with its file and path, so starts_with ties the message to the right
        // file. Once found is true, later lines can't reset it.
        for (const auto& line : report.errors) found = found || line.starts_with(c.says);
        EXPECT_TRUE(found) << c.file;
    }
}

TEST(Validate, BadUsageExitsWithTwo) {
    // A folder that doesn't exist, one argument too many and an unknown option: all three must end
    // in the usage text rather than in a report with errors.
    for (const char* arguments : {"/no/such/folder", "one two", "--frobnicate"}) {
        CommandOutcome run = Validate(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("usage: kestrun-validate"), std::string::npos) << run.output;
    }
}

// The clip "Scene" with its actions, in UI/Clip.json of a fresh folder beside a
// clip "Other"; the errors about "Scene" and its actions.
std::vector<std::string> ClipErrors(const std::string& actions, const std::string& startCall) {
    Brindlo::Testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "UI");
    // Both parameters are pasted between brackets, so each must be a comma-separated list of JSON
    // objects or empty. "Other" is child 0 and "Scene" child 1, and the filter below relies on
    // that order.
    std::ofstream(dir.Path() / "UI" / "Clip.json")
        << R"({ "name": "Clip", "children": [
             { "name": "Other", "components": [ { "type": "ClipController" } ] },
             { "name": "Scene", "components": [ { "type": "ClipController", "clipType": "Pass", "eventStartCall": [)"
        << startCall << R"(] } ], "children": [)" << actions << "] } ] }";
    std::vector<std::string> errors;
    // Keeps the lines under /children/1/, which is "Scene" and its actions. What is said about
    // "Other" or the root is dropped, so a case can demand an empty list.
    for (auto& line : Brindlo::Validate::ValidateContent(dir.Path()).errors)
        if (line.starts_with("UI/Clip.json:/children/1/")) errors.push_back(line);
    return errors;
}

std::string Start(const char* action) {
    // Targets are paths from the clip down, so "Lead" becomes "Scene/Lead". The result is one
    // entry for eventStartCall or for a CallBackEvent.
    return std::string(R"({ "target": "Scene/)") + action +
           R"(", "component": "ActionController", "method": "OnAction" })";
}

// An action of the clip "Scene" with its fields as JSON.
std::string ActionWith(const char* name, const std::string& fields, const std::string& callBack) {
    // fields lands between two commas that are already in the text, so it needs at least one field
    // and no comma at either end.
    return std::string(R"({ "name": ")") + name + R"(", "components": [ { "type": "ActionController", )" + fields +
           R"(, "CallBackEvent": [)" + callBack + "] } ] }";
}

std::string Action(const char* name, const char* kind, const std::string& callBack) {
    // The fixed 0.5 s matters to the runaway cases: an action made here lets time pass. Cases that
    // need another duration, or none, go through ActionWith.
    return ActionWith(name, std::string(R"("actionType": ")") + kind + R"(", "timeAction": 0.5)", callBack);
}

// Like Start but with a free choice of method, which the case needs that binds an action to its
// own InvokeCallBack.
std::string Call(const char* action, const char* method) {
    return std::string(R"({ "target": "Scene/)") + action + R"(", "component": "ActionController", "method": ")" +
           method + R"(" })";
}

TEST(Validate, ChainsAreFollowedThroughEveryBranch) {
    // A clip counts as ended only when a chain gets to its own OnEndClip. This entry is therefore
    // in each case meant to be clean, and in the runaway cases too, so that the loop is what gets
    // reported.
    const std::string endScene = R"({ "target": "Scene", "component": "ClipController", "method": "OnEndClip" })";
    const std::string endOther = R"({ "target": "Other", "component": "ClipController", "method": "OnEndClip" })";
    const std::string invokeQuiet =
        R"({ "target": "Scene/Quiet", "component": "ActionController", "method": "InvokeCallBack" })";
    const std::string replayScene = R"({ "target": "Scene", "component": "ClipController", "method": "OnPlayClip" })";
    // Although timeAction is 1, the cases below expect a loop through this action to be reported
    // as running "without time passing".
    const std::string endless = R"("actionType": "BgLoop", "goCamera": "Scene", "valueIntTo": -1, "timeAction": 1)";
    struct Case {
        const char* what;
        std::string actions, startCall;
        std::vector<std::string> errors;  // fragments of the lines reported; none for a clean clip
    };
    // The last two rows are about growth. "Twice" starts itself two times, so 1 run becomes 2,
    // then 4, then 8. "Pose" does the same through its two targets: it calls back once for each,
    // each call starts "Step", and each "Step" starts "Pose" again. The 0.5 s of "Step" doesn't
    // excuse it. "Tick" starts itself just once per round, stays at 1 run and is accepted.
    const Case cases[] = {
        {"a side branch may stop while the lead ends the clip",
         Action("Lead", "Move", endScene) + "," + Action("Side", "Active", ""),
         Start("Lead") + "," + Start("Side"), {}},
        {"InvokeCallBack fires a callback even of an action that never calls back itself",
         Action("Lead", "Move", invokeQuiet) + "," + Action("Quiet", "None", endScene), Start("Lead"), {}},
        {"a clip that starts nothing never ends", Action("Lead", "Move", endScene), "",
         {"/children/1/components/0/eventStartCall: starts no action"}},
        {"ending another clip is not ending this one", Action("Lead", "Move", endOther), Start("Lead"),
         {"it stops at Scene/Lead (its CallBackEvent starts no further action); it ends \"Other\" instead"}},
        {"a kind number outside the table loads, and the chain stops at it",
         ActionWith("Odd", R"("actionType": 99)", endScene), Start("Odd"),
         {"/children/1/children/0/components/0/actionType: no action kind 99: the action does nothing",
          "it stops at Scene/Odd (actionType 99 is no action kind: it does nothing)"}},
        // Runaways may reach the clip's end and still take the game down.
        {"a loop with time passing is no runaway", Action("Tick", "Active", Start("Tick") + "," + endScene),
         Start("Tick"), {}},
        {"an endless background that starts itself",
         ActionWith("Loop", endless, Start("Loop") + "," + endScene), Start("Loop"),
         {"/children/1/children/0/components/0/CallBackEvent: calls itself without time passing "
          "(Scene/Loop -> Scene/Loop)"}},
        {"a callback bound to its own InvokeCallBack",
         Action("Echo", "Active", Call("Echo", "InvokeCallBack") + "," + endScene), Start("Echo"),
         {"calls itself without time passing (Scene/Echo (InvokeCallBack) -> Scene/Echo (InvokeCallBack))"}},
        {"a background that plays its clip again", ActionWith("Loop", endless, replayScene + "," + endScene),
         Start("Loop"),
         {"/children/1/components/0/eventStartCall: calls itself without time passing "
          "(Scene (OnPlayClip) -> Scene/Loop -> Scene (OnPlayClip))"}},
        {"an action of 0 s that starts itself twice",
         ActionWith("Twice", R"("actionType": "Active")", Start("Twice") + "," + Start("Twice") + "," + endScene),
         Start("Twice"),
         {"/children/1/children/0/components/0/CallBackEvent: starts more runs every round than the last: "
          "Scene/Twice starts 2 runs that come back to it (Scene/Twice -> Scene/Twice)"}},
        {"a round through an Init that calls back once per target",
         ActionWith("Pose", R"("actionType": "Init", "goTarget": ["Scene", "Other"])", Start("Step")) + "," +
             Action("Step", "Move", Start("Pose") + "," + endScene),
         Start("Pose"), {"Scene/Pose starts 2 runs that come back to it (Scene/Pose -> Scene/Step -> Scene/Pose)"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so the errors of one can't leak into the next.
        std::vector<std::string> errors = ClipErrors(c.actions, c.startCall);
        std::string all;
        for (auto& e : errors) all += e + "\n";
        // An empty list is a demand for no errors about "Scene" at all, not a case left unchecked.
        if (c.errors.empty()) {
            EXPECT_TRUE(errors.empty()) << c.what << "\n" << all;
        }
        // Fragments are sought in the joined text, so their order is free and additional errors
        // are tolerated.
        for (const std::string& error : c.errors) EXPECT_NE(all.find(error), std::string::npos) << c.what << "\n" << all;
    }
}

TEST(Validate, ContentCannotForgeLinesOfTheReport) {
    Brindlo::Testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "UI");
    // In a raw string \n stays a backslash and an n. The JSON parser is what turns it into a real
    // newline inside the target name, and printed as it is, the rest would look like a report line
    // about UI/Other.json.
    std::ofstream(dir.Path() / "UI" / "Forged.json")
        << R"({ "name": "Forged", "components": [ { "type": "ActionController",
             "goTarget": ["x\nUI/Other.json:/: forged"] } ] })";
    auto report = Brindlo::Validate::ValidateContent(dir.Path());
    std::string all;
    for (auto& line : report.errors) {
        // Whoever reads the report line by line, HasLine included, relies on one error being one
        // line.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        all += line + "\n";
    }
    // This is a raw string too, so \x0a is expected as four visible characters, still within the
    // line about UI/Forged.json.
    EXPECT_NE(all.find(R"(UI/Forged.json:/components/0/goTarget/0: no object "x\x0aUI/Other.json:/: forged")"),
              std::string::npos) << all;
}

}  // namespace
