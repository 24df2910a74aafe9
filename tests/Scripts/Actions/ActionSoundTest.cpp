// The sound actions, heard through the headless mixer's ledger.
#include <gtest/gtest.h>

#include "Scripts/Framework/SoundController.h"
#include "platform/engine/audio/Audio.h"
#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::NullMixer;
using Ending = NullMixer::Ending;

// The sound controller is loaded before the level, and one frame runs before any test body, so the
// main theme is already playing when a test starts its actions.
class SoundLevel {
public:
    explicit SoundLevel(const std::string& actions) {
        w.AddSoundController();
        w.Load(LevelWith(actions));
        w.Frame();
    }
    // The ledger keeps sounds that have ended, so this counts every play of the clip. Playing()
    // below sees only those still sounding.
    std::vector<NullMixer::Sound> Sounds(std::string_view clip) { return NullMixer::Of(w.engine())->SoundsOf(clip); }
    std::vector<NullMixer::Sound> Playing(std::string_view clip) {
        std::vector<NullMixer::Sound> out;
        for (auto& s : NullMixer::Of(w.engine())->Playing())
            if (s.clip == clip) out.push_back(s);
        return out;
    }
    // Sound starts and ends are compared with unscaled time, not with the game time that the
    // probes record.
    double RealNow() { return w.engine().Time().unscaledTime; }

    ActionWorld w;
};

// The fields are spliced in before a comma, so they must not be empty or end in one. Every action
// made here calls the same End probe, so a test with two actions counts both of them there.
std::string Sound(const std::string& name, const std::string& fields) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "ActionController", )" + fields +
           R"(, "CallBackEvent": [ )" + ToProbe("End") + " ] } ] }";
}

TEST(ActionSound, SoundIfExistPlaysAfterTheDelayAndIsCutWhenTheActionEnds) {
    // The delay of 0.5 s and the length of 1 s put the cut at 1.5 s, half way through a clip of 3
    // s.
    SoundLevel s(Sound("Act", R"("actionType": "SoundIfExist", "audioClip": "Music/storm", "timeDelay": 0.5, "timeAction": 1, "valueFloatTo": 0.8)"));
    const double start = s.RealNow();
    s.w.Action("Level/Act").OnAction();
    s.w.Run(0.4);
    EXPECT_TRUE(s.Sounds("Music/storm").empty());
    // This brings the run to 1.6 s, just past the cut.
    s.w.Run(1.2);
    auto sounds = s.Sounds("Music/storm");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].bus, Engine::AudioBus::Effects);
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.8f);
    // Starts and stops fall on frames, so times may be off by a frame and a little rounding.
    EXPECT_NEAR(sounds[0].start - start, 0.5, 1.5 * Frame);
    EXPECT_EQ(sounds[0].ending, Ending::Stopped) << "cut, not played out (it lasts 3 s)";
    EXPECT_NEAR(sounds[0].end - start, 1.5, 1.5 * Frame);
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 1);
}

TEST(ActionSound, SoundIfExistWithoutLengthIsStartedAndCutOnTheNextFrame) {
    // With neither delay nor length, start and cut fall in the same frame. The ledger still shows
    // the play, which a check of what is playing would miss.
    SoundLevel s(Sound("Act", R"("actionType": "SoundIfExist", "audioClip": "Music/storm", "valueFloatTo": 1)"));
    s.w.Action("Level/Act").OnAction();
    EXPECT_TRUE(s.Sounds("Music/storm").empty());
    s.w.Frame();
    auto sounds = s.Sounds("Music/storm");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].ending, Ending::Stopped);
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 1);
}

TEST(ActionSound, ACountedRepeatPlaysExactlyItsCountThenStopsItselfUntilReset) {
    // The plays share the timeAction: 2 s over 4 plays gives one every 0.5 s.
    SoundLevel s(Sound("Act", R"("actionType": "SoundRepeat", "audioClip": "Sounds/pop", "countLoop": 4, "timeAction": 2, "valueFloatTo": 0.5)"));
    ActionController& action = s.w.Action("Level/Act");
    action.OnAction();
    s.w.Run(3);
    auto plays = s.Sounds("Sounds/pop");
    ASSERT_EQ(plays.size(), 4u);
    for (std::size_t i = 1; i < plays.size(); ++i) EXPECT_NEAR(plays[i].start - plays[i - 1].start, 0.5, 1.5 * Frame);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 1);
    // A repeat that has used up its count leaves itself stopped, so the next OnAction is ignored
    // until ResetAction.
    EXPECT_TRUE(action.hasStopped);

    action.OnAction();
    s.w.Run(3);
    EXPECT_EQ(s.Sounds("Sounds/pop").size(), 4u) << "stopped until reset";
    action.ResetAction();
    action.OnAction();
    s.w.Run(3);
    // The ledger still holds the first 4 plays, so a full second round makes 8.
    EXPECT_EQ(s.Sounds("Sounds/pop").size(), 8u);
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 2);
}

TEST(ActionSound, AnEndlessRepeatLoopsPastItsCallbackUntilAStopActionTargetsIt) {
    // For an endless repeat timeAction only sets when the callback fires, not how long the sound
    // goes on.
    SoundLevel s(Sound("Act", R"("actionType": "SoundRepeat", "audioClip": "Sounds/hum", "countLoop": -1, "timeAction": 0.25, "valueFloatTo": 1)") +
                 ",\n" + Sound("Stop", R"("actionType": "StopAction", "targetAction": "Act", "timeDelay": 3)"));
    s.w.Action("Level/Act").OnAction();
    s.w.Action("Level/Stop").OnAction();
    s.w.Run(1);
    // Stop reports to the same probe, so this count has to be read before its delay of 3 s is
    // over.
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 1) << "the chain went on at 0.25 s";
    // The clock is now at 2.9 s, just short of the stop. The next run of 0.2 s passes it.
    s.w.Run(1.9);
    auto plays = s.Sounds("Sounds/hum");
    ASSERT_GE(plays.size(), 5u);
    for (std::size_t i = 1; i < plays.size(); ++i)
        EXPECT_NEAR(plays[i].start, plays[i - 1].end, 2 * Frame) << "each play starts as the last one ends";
    s.w.Run(0.2);
    const std::size_t atStop = s.Sounds("Sounds/hum").size();
    s.w.Run(2);
    EXPECT_EQ(s.Sounds("Sounds/hum").size(), atStop);
    EXPECT_TRUE(s.Playing("Sounds/hum").empty());
}

TEST(ActionSound, ARepeatWithoutAUsableCountPlaysNothingButCallsBack) {
    // A count of 0 is neither a number of plays nor the -1 of an endless repeat.
    SoundLevel s(Sound("Act", R"("actionType": "SoundRepeat", "audioClip": "Sounds/pop", "countLoop": 0, "timeAction": 0.5)"));
    s.w.Action("Level/Act").OnAction();
    s.w.Run(1);
    EXPECT_TRUE(s.Sounds("Sounds/pop").empty());
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 1);
    // Unlike a counted repeat, this one may be started again without a reset.
    EXPECT_FALSE(s.w.Action("Level/Act").hasStopped);
}

TEST(ActionSound, BackgroundMusicChangesAndReturnsToTheMainTheme) {
    SoundLevel s(Sound("Storm", R"("actionType": "PlaySoundBg", "audioClip": "Music/storm", "valueFloatTo": 0.6)") + ",\n" +
                 Sound("Back", R"("actionType": "ReturnSoundBg", "timeAction": 0.5)"));
    // The theme plays before any action has run, so the controller itself started it.
    ASSERT_EQ(s.Playing("Music/theme").size(), 1u);
    s.w.Action("Level/Storm").OnAction();
    s.w.Frame();
    auto storm = s.Playing("Music/storm");
    ASSERT_EQ(storm.size(), 1u);
    EXPECT_EQ(storm[0].bus, Engine::AudioBus::Music);
    EXPECT_FLOAT_EQ(storm[0].volume, 0.6f);
    EXPECT_TRUE(s.Playing("Music/theme").empty());

    s.w.Action("Level/Back").OnAction();
    s.w.Run(1);
    auto theme = s.Playing("Music/theme");
    ASSERT_EQ(theme.size(), 1u);
    // No action here sets 0.7: returning restores the theme's own volume and not the 0.6 given for
    // the storm.
    EXPECT_FLOAT_EQ(theme[0].volume, 0.7f);
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 2);
}

TEST(ActionSound, ReturningWhileTheThemePlaysOnlySetsItsVolume) {
    SoundLevel s(Sound("Quiet", R"("actionType": "PlaySoundBg", "audioClip": "Music/theme", "valueFloatTo": 0.2)") + ",\n" +
                 Sound("Back", R"("actionType": "ReturnSoundBg")"));
    s.w.Action("Level/Quiet").OnAction();
    s.w.Frame();
    s.w.Action("Level/Back").OnAction();
    s.w.Frame();
    auto theme = s.Sounds("Music/theme");
    // This counts ended plays too, so a single entry proves that neither action restarted the
    // clip.
    ASSERT_EQ(theme.size(), 1u) << "never restarted";
    EXPECT_FLOAT_EQ(theme[0].lastVolume, 0.7f);
}

TEST(ActionSound, SwitchedOffEffectsAreSilentButTheChainGoesOn) {
    SoundLevel s(Sound("Act", R"("actionType": "SoundIfExist", "audioClip": "Sounds/pop", "timeAction": 0.25)"));
    // The controller exists only once the level helper has loaded it, so the switch has to come
    // after that.
    SoundController::instance->TurnSound(false);
    s.w.Action("Level/Act").OnAction();
    s.w.Run(0.5);
    EXPECT_TRUE(s.Sounds("Sounds/pop").empty());
    EXPECT_EQ(s.w.Probe("Level/End").Count(), 1);
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
