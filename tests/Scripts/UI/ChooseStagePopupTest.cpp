// The choice popup driven by real pointer input: press feedback, the choice,
// the input lock, the level's own choice and the outcome marks.
#include <gtest/gtest.h>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "Scripts/Utils.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/Scripts/UI/UiGameTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

using Engine::Ui::RectTransform;
using Engine::Ui::UiDriver;

constexpr float Small = Utils::CHOOSE_OPTION_SMALL_COEFFICIENT;
constexpr float Big = Utils::CHOOSE_OPTION_BIG_COEFFICIENT;

// Opens the popup with three options and lets its entrance end, so each test starts from unlocked
// buttons at full size. started counts the start events per clip, and its last entry stays 0.
class ChoicePopup : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load("Scenes/Choice"));
        popup = &game.Get<ChooseStagePopup>("UI/ChoosePopup");
        const char* names[] = {"Clips/Right", "Clips/Wrong", "Clips/Silent"};
        for (int i = 0; i < 3; ++i) {
            auto* clip = &game.Get<ClipController>(names[i]);
            // The silent option's clip has no start event.
            if (i < 2) clip->eventStartCall.AddListener([this, i] { ++started[i]; });
            // Kept in the fixture so that the reopening test can hand the same options to the
            // popup again, in another order.
            items.push_back(ChooseItem{Engine::Ref<ClipController>(clip), ""});
        }
        popup->OnInitListItemButton(items);
        game.t.Run(0.6);  // the popup's entrance
        // A hard stop, because Button indexes the list without a range check.
        ASSERT_EQ(popup->lstItemChoose.size(), 3u);
    }

    // Reads the popup's current list on each call, so after a reopening the same index gives the
    // new button.
    ItemChooseButton& Button(int i) { return *popup->lstItemChoose[static_cast<std::size_t>(i)]; }
    Engine::Vec2 Centre(int i) { return UiDriver::ScreenCenterOf(*Button(i).Owner().GetComponent<RectTransform>()); }
    float ScaleOf(int i) { return Button(i).Owner().LocalScale().x; }
    bool Dimmed(int i) { return Button(i).maskBlur->ActiveSelf(); }

    // Declared first and so destroyed last: the references in items are released while the engine
    // still exists.
    Testing::UiGame game;
    ChooseStagePopup* popup = nullptr;
    std::vector<ChooseItem> items;
    int started[3] = {0, 0, 0};
};

TEST_F(ChoicePopup, ButtonsAreBuiltInOrderWithTheirIdsAndNoMarks) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Button(i).ID, i);
        EXPECT_EQ(Button(i).Owner().Parent(), &popup->Owner());
        EXPECT_FALSE(Dimmed(i));
        EXPECT_FALSE(Button(i).SuccessCollect->ActiveSelf());
        EXPECT_FALSE(Button(i).FailCollect->ActiveSelf());
        EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);
    }
    EXPECT_FALSE(popup->IsLocked());
}

// A tap on button 0, or part of one, and the state expected after it. releaseOutside is read only
// when release is true.
struct PressCase {
    const char* name;
    bool release;         // pointer released at all
    bool releaseOutside;  // released away from the button: no click
    float scale;
    bool dimmed;
    bool chosen;
};

class PressFeedback : public ChoicePopup, public testing::WithParamInterface<PressCase> {};

TEST_P(PressFeedback, ScalesAndDims) {
    const auto& c = GetParam();
    game.ui.PressAt(Centre(0));
    // Long enough for the shrink to finish, so the held case can expect the final Small. The 0.3 s
    // below covers the growth and the choice that follows it.
    game.t.Run(0.2);
    if (c.release) {
        game.ui.ReleaseAt(c.releaseOutside ? Engine::Vec2{5, 1900} : Centre(0));
        game.t.Run(0.3);
    }
    EXPECT_NEAR(ScaleOf(0), c.scale, 1e-4);
    EXPECT_EQ(Dimmed(0), c.dimmed);
    EXPECT_EQ(popup->IsLocked(), c.chosen);
    EXPECT_EQ(started[0], c.chosen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, PressFeedback,
                         testing::Values(PressCase{"held", false, false, Small, true, false},
                                         PressCase{"releasedOutside", true, true, 1.0f, false, false},
                                         PressCase{"tapped", true, false, Big, false, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ChoicePopup, TapLocksAtOnceThenStartsTheClipAndDimsTheOthers) {
    game.ui.ClickAt(Centre(1));
    // One frame delivers the click. The lock is then on while the clip has yet to start, which
    // leaves a gap that a second tap could otherwise use.
    game.t.Frame();
    EXPECT_TRUE(popup->IsLocked());  // from the tap, before the grow animation ends
    EXPECT_EQ(started[1], 0);
    game.t.Run(0.3);
    EXPECT_EQ(started[1], 1);
    EXPECT_TRUE(popup->isClick);
    EXPECT_NEAR(ScaleOf(1), Big, 1e-4);
    EXPECT_FALSE(Dimmed(1));
    for (int other : {0, 2}) {
        EXPECT_NEAR(ScaleOf(other), Small, 1e-4);
        EXPECT_TRUE(Dimmed(other));
    }
}

// The parameter is the time in seconds between the first tap's frame and the press on another
// button.
class SecondTap : public ChoicePopup, public testing::WithParamInterface<double> {};

TEST_P(SecondTap, DuringTheLockDoesNothing) {
    game.ui.ClickAt(Centre(1));
    game.t.Frame();
    game.t.Run(GetParam());
    // A full tap on button 0, held for 0.2 s and released on the button. Without the lock it would
    // end in a second choice.
    game.ui.PressAt(Centre(0));
    game.t.Run(0.2);
    game.ui.ReleaseAt(Centre(0));
    game.t.Run(0.5);
    EXPECT_EQ(started[0], 0);
    EXPECT_EQ(started[1], 1);
    // Still dimmed by the first choice: the release did not restore it.
    EXPECT_NEAR(ScaleOf(0), Small, 1e-4);
    EXPECT_TRUE(Dimmed(0));
    EXPECT_NEAR(ScaleOf(1), Big, 1e-4);
}

// Inside the grow animation (before the choice is handled), and after it.
INSTANTIATE_TEST_SUITE_P(Gaps, SecondTap, testing::Values(0.0, 0.05, 0.5));

TEST_F(ChoicePopup, ChooseOptionTakesTheButtonsPath) {
    // No pointer takes part, and the lock is checked before any frame runs, so ChooseOption has to
    // set it within the call.
    popup->ChooseOption(0);
    EXPECT_TRUE(popup->IsLocked());
    game.t.Run(0.3);
    EXPECT_EQ(started[0], 1);
    EXPECT_NEAR(ScaleOf(0), Big, 1e-4);
    EXPECT_TRUE(Dimmed(1));
}

TEST_F(ChoicePopup, OptionWithoutStartEventIsStillChosen) {
    // With no event to count, the choice shows only in isClick and in the dimmed neighbours.
    popup->ChooseOption(2);
    game.t.Run(0.3);
    EXPECT_TRUE(popup->isClick);
    EXPECT_TRUE(Dimmed(0));
    EXPECT_TRUE(Dimmed(1));
    EXPECT_EQ(started[0] + started[1], 0);
}

TEST_F(ChoicePopup, DisabledClicksStillAllowTheLevelsOwnChoice) {
    popup->DisableClick();
    game.ui.ClickAt(Centre(0));
    game.t.Run(0.3);
    EXPECT_EQ(started[0], 0);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);

    popup->OnPlayPassClip(0);
    game.t.Run(0.3);
    EXPECT_EQ(started[0], 1);
    EXPECT_NEAR(ScaleOf(0), Big, 1e-4);
    EXPECT_NEAR(ScaleOf(1), Small, 1e-4);
    EXPECT_NEAR(ScaleOf(2), Small, 1e-4);
}

// id is what the signal carries, marked the button expected to show it. For id 7 marked is -1,
// which equals no index, so the loop expects the marks to be off on all three buttons.
struct OutcomeCase {
    const char* name;
    bool success;
    int id;
    int marked;  // button with the mark, -1 for none
};

class Outcome : public ChoicePopup, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcome, MarksTheMatchingButtonAndClosesASecondLater) {
    const auto& c = GetParam();
    popup->ChooseOption(0);
    game.t.Run(0.3);
    if (c.success)
        Signals::Get<ChooseSuccessItem>().Dispatch(c.id);
    else
        Signals::Get<ChooseFailItem>().Dispatch(c.id);
    // No frame runs after the dispatch, so the marks must be set within it. The fail case sends 1
    // after option 0 was chosen: the mark follows the signal's id, not the choice.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Button(i).SuccessCollect->ActiveSelf(), c.success && i == c.marked) << i;
        EXPECT_EQ(Button(i).FailCollect->ActiveSelf(), !c.success && i == c.marked) << i;
    }
    // The two checks come 0.9 s and 1.1 s after the signal, on either side of the one-second
    // delay.
    game.t.Run(0.9);
    EXPECT_TRUE(popup->IsOpening());
    game.t.Run(0.2);
    EXPECT_FALSE(popup->IsOpening());
}

INSTANTIATE_TEST_SUITE_P(Marks, Outcome,
                         testing::Values(OutcomeCase{"success", true, 0, 0}, OutcomeCase{"fail", false, 1, 1},
                                         OutcomeCase{"unknownId", true, 7, -1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ChoicePopup, ReopeningReplacesTheButtonsAndClearsTheLock) {
    popup->ChooseOption(0);
    game.t.Run(0.3);
    Signals::Get<ChooseSuccessItem>().Dispatch(0);
    // A copy of the references, which turn empty once the old buttons are destroyed.
    auto old = popup->lstItemChoose;
    // Two options instead of three, and swapped: the button in place 0 is expected to carry ID 1,
    // so the ID is not the place in the list.
    popup->OnInitListItemButton({items[1], items[0]});
    game.t.Run(1.5);  // longer than the close the outcome asked for
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_FALSE(popup->IsLocked());
    for (auto& button : old) EXPECT_FALSE(button) << "the previous stage's buttons are gone";
    ASSERT_EQ(popup->lstItemChoose.size(), 2u);
    EXPECT_EQ(Button(0).ID, 1);
    EXPECT_FALSE(Button(1).SuccessCollect->ActiveSelf());
    EXPECT_EQ(popup->Owner().ChildCount(), 2u);
}

}  // namespace
}  // namespace Brindlo::Kestrun
