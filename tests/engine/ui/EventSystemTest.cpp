// Pointer events through hit testing: who is on top, who gets the press, the
// click, the hover and the drag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "UiTestSupport.h"

namespace Brindlo::Engine::Ui {
namespace {
using Testing::PrintTo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

// Sends presses, moves and releases through the `ui` driver and checks which button, scroll view
// or slider reacts. Input is queued and handled in the next Frame, so a test first lines up its
// pointer steps, then runs a frame, then looks. Tracked buttons write their events into one shared
// journal in the order they fire, and Clicks picks the clicks out of it. Three tables cover what
// lies on top, what lets the pointer through and what swallows it; the scroll tests add their own
// scene on top of the same journal.
class UiEventsTest : public Testing::UiTest {
protected:
    // A button that writes "Name.event" for each of its events.
    Button& Tracked(SceneObject& parent, const std::string& name, Rect r) {
        Button& b = AddButton(parent, name, r);
        // The name is captured by value, since the parameter is gone by the time an event fires.
        // The journal is reached through `this`, so the button must not fire after the fixture has
        // ended.
        b.onClick.AddListener([this, name] { journal.push_back(name + ".click"); });
        b.onPointerDown.AddListener([this, name] { journal.push_back(name + ".down"); });
        b.onPointerUp.AddListener([this, name] { journal.push_back(name + ".up"); });
        b.onPointerEnter.AddListener([this, name] { journal.push_back(name + ".enter"); });
        b.onPointerExit.AddListener([this, name] { journal.push_back(name + ".exit"); });
        return b;
    }
    // Copies the clicks in the order they happened, for tests that don't care about the enter,
    // down, up and exit events around them.
    Journal Clicks() const {
        Journal out;
        for (auto& e : journal)
            if (e.ends_with(".click")) out.push_back(e);
        return out;
    }
    Journal journal;
};

// Two overlapping buttons, "Under" and "Over", arranged in different ways; a
// click on the overlap must reach "Over" only.
class UiStackingTest;
// Its function takes the fixture by reference before the class is defined, which is why the class
// is declared ahead of it.
struct StackCase {
    const char* name;
    std::function<void(UiStackingTest&)> build;
};

// The build functions are free lambdas and can't reach the protected helpers of the base fixtures,
// so the ones they use are made public here.
class UiStackingTest : public UiEventsTest, public ::testing::WithParamInterface<StackCase> {
public:
    using UiEventsTest::AddCanvas;
    using UiEventsTest::AddRect;
    using UiEventsTest::Tracked;
};

// In all four arrangements Under covers 0 to 200 and Over covers 100 to 300 on both axes, so the
// click at (150, 150) lies in both. The last two create Over before Under, so that it would lose
// by hierarchy order and can win by sorting order alone.
const StackCase StackCases[] = {
    {"LaterSiblingIsOnTop",
     [](UiStackingTest& t) {
         SceneObject& canvas = t.AddCanvas();
         t.Tracked(canvas, "Under", {0, 0, 200, 200});
         t.Tracked(canvas, "Over", {100, 100, 200, 200});
     }},
    {"ChildIsOverItsParent",
     [](UiStackingTest& t) {
         SceneObject& canvas = t.AddCanvas();
         Button& under = t.Tracked(canvas, "Under", {0, 0, 200, 200});
         // Placed relative to Under, whose corner is at (0, 0), so the screen rect is the same as
         // in the other arrangements.
         t.Tracked(under.Owner(), "Over", {100, 100, 200, 200});
     }},
    {"HigherCanvasOrderBeatsHierarchy",
     [](UiStackingTest& t) {
         SceneObject& popup = t.AddCanvas("Popup", 10);
         SceneObject& hud = t.AddCanvas("Hud", 0);
         t.Tracked(popup, "Over", {100, 100, 200, 200});
         t.Tracked(hud, "Under", {0, 0, 200, 200});
     }},
    {"NestedCanvasOverridingItsSorting",
     [](UiStackingTest& t) {
         SceneObject& canvas = t.AddCanvas();
         SceneObject& layer = t.AddRect(canvas, "Layer", {0, 0, 1000, 1000});
         auto& nested = layer.AddComponent<Canvas>();
         nested.overrideSorting = true;
         nested.sortingOrder = 3;
         t.Tracked(layer, "Over", {100, 100, 200, 200});
         t.Tracked(canvas, "Under", {0, 0, 200, 200});
     }},
};

// Asks three ways that have to agree: the click sent through a frame, the single object under the
// point, and the full list of hits.
TEST_P(UiStackingTest, TopMostTargetTakesTheClick) {
    GetParam().build(*this);
    ui.ClickAt({150, 150});
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("Over.click"));
    EXPECT_EQ(UiEventSystem::ObjectUnder(GetScene(), {150, 150})->Name(), "Over");
    auto all = RaycastAll(GetScene(), {150, 150});
    // Exactly the two buttons: the canvases and the Layer rect have no graphic and must not turn
    // up as hits.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].object->Name(), "Under") << "every target under the point, top first";
}

INSTANTIATE_TEST_SUITE_P(Arrangements, UiStackingTest, ::testing::ValuesIn(StackCases), Testing::CaseName{});

// Ways the top button stops being a target: the click then reaches the one below.
struct PassThroughCase {
    const char* name;
    std::function<void(Button& over)> apply;
};

// The apply functions run after both buttons exist and change Over or its parent, so Under keeps
// its full 300x300 and can take the click.
const PassThroughCase PassThroughCases[] = {
    {"GroupThatDoesNotBlockRaycasts", [](Button& b) { b.Owner().AddComponent<CanvasGroup>().blocksRaycasts = false; }},
    {"GraphicNotARaycastTarget", [](Button& b) { Testing::Need(b.targetGraphic.Get()).raycastTarget = false; }},
    {"GraphicDisabled", [](Button& b) { Testing::Need(b.targetGraphic.Get()).SetEnabled(false); }},
    {"ObjectInactive", [](Button& b) { b.Owner().SetActive(false); }},
    {"MaskedOut",
     [](Button& b) {
         // Its own parent clips it away from the point.
         SceneObject& holder = *b.Owner().Parent();
         // The holder is 120x120 and the click is at (200, 200). Over sticks out of the holder and
         // would be hit there, until the mask cuts it off at 120.
         holder.AddComponent<RectMask2D>();
     }},
};

class UiPassThroughTest : public UiEventsTest, public ::testing::WithParamInterface<PassThroughCase> {};

TEST_P(UiPassThroughTest, ClickReachesTheButtonBelow) {
    SceneObject& canvas = AddCanvas();
    Tracked(canvas, "Under", {0, 0, 300, 300});
    // Smaller than the button inside it, which matters to the mask case alone; the other cases
    // show that a parent's size does not clip without a mask.
    SceneObject& holder = AddRect(canvas, "Holder", {0, 0, 120, 120});
    Button& over = Tracked(holder, "Over", {0, 0, 300, 300});
    GetParam().apply(over);
    ui.ClickAt({200, 200});
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("Under.click"));
}

INSTANTIATE_TEST_SUITE_P(Ways, UiPassThroughTest, ::testing::ValuesIn(PassThroughCases), Testing::CaseName{});

struct LockCase {
    const char* name;
    std::function<void(Button& over)> apply;
};

// Unlike the cases above, these leave the button a target. It may be locked by its own flag, by a
// group on it, or by a group on its parent.
const LockCase LockCases[] = {
    {"ButtonNotInteractable", [](Button& b) { b.interactable = false; }},
    {"GroupNotInteractable", [](Button& b) { b.Owner().AddComponent<CanvasGroup>().interactable = false; }},
    {"ParentGroupNotInteractable",
     [](Button& b) { b.Owner().Parent()->AddComponent<CanvasGroup>().interactable = false; }},
};

class UiLockedTest : public UiEventsTest, public ::testing::WithParamInterface<LockCase> {};

// The journal has to stay empty for both buttons: Over gets no event, not even an enter, and Under
// gets none because Over still blocks the point. A locked button that let clicks through would
// trigger whatever lies behind it.
TEST_P(UiLockedTest, SwallowsThePointerButFiresNothing) {
    SceneObject& canvas = AddCanvas();
    Tracked(canvas, "Under", {0, 0, 300, 300});
    // Holds Over but not Under, so locking the parent's group can't be the reason why Under stays
    // silent.
    SceneObject& holder = AddRect(canvas, "Holder", {0, 0, 1000, 1000});
    Button& over = Tracked(holder, "Over", {0, 0, 300, 300});
    GetParam().apply(over);
    ui.ClickAt({100, 100});
    Frame();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(over.CurrentState(), SelectionState::Disabled);
}

INSTANTIATE_TEST_SUITE_P(Ways, UiLockedTest, ::testing::ValuesIn(LockCases), Testing::CaseName{});

TEST_F(UiEventsTest, GroupThatIgnoresParentsIsInteractableUnderALockedOne) {
    SceneObject& canvas = AddCanvas();
    SceneObject& locked = AddRect(canvas, "Locked", {0, 0, 1000, 1000});
    locked.AddComponent<CanvasGroup>().interactable = false;
    SceneObject& free = AddRect(locked, "Free", {0, 0, 1000, 1000});
    // Stops the search for groups here, so the locked one above no longer counts for the button.
    free.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    Tracked(free, "Ok", {0, 0, 100, 100});
    ui.ClickAt({50, 50});
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("Ok.click"));
}

TEST_F(UiEventsTest, ClickNeedsTheReleaseOnThePressedTarget) {
    SceneObject& canvas = AddCanvas();
    Tracked(canvas, "A", {0, 0, 100, 100});
    Tracked(canvas, "B", {200, 0, 100, 100});

    ui.PressAt({50, 50});
    ui.ReleaseAt({250, 50});  // slid off onto another button
    ui.PressAt({500, 500});   // nothing there
    ui.ReleaseAt({50, 50});
    Frame();
    EXPECT_THAT(Clicks(), IsEmpty());
    // The press on A brings its enter and down. Sliding to B gives A.exit and B.enter, and A, as
    // the pressed button, gets the up. The press at (500, 500) gives B.exit and hits nothing, so
    // the release over A gives an enter but neither an up nor a click.
    EXPECT_THAT(journal, ElementsAre("A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit", "A.enter"));

    journal.clear();
    ui.PressAt({50, 50});
    ui.MoveTo({400, 400});  // out and back while held: still a click
    ui.MoveTo({60, 60});
    // What counts is where the pointer is let go, not the way it took, so the trip to (400, 400)
    // does not cancel the click.
    ui.ReleaseAt({60, 60});
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("A.click"));
}

TEST_F(UiEventsTest, ClickLandsOnTheNextFrameAndOnlyOnce) {
    SceneObject& canvas = AddCanvas();
    Tracked(canvas, "A", {0, 0, 100, 100});
    ui.ClickAt({50, 50});
    EXPECT_THAT(journal, IsEmpty()) << "queued, not delivered";
    Frame();
    // A second frame with no new input would show up a click that stayed in the queue.
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("A.click"));
}

TEST_F(UiEventsTest, EnterAndExitFollowWhatIsUnderThePointer) {
    SceneObject& canvas = AddCanvas();
    Button& a = Tracked(canvas, "A", {0, 0, 100, 100});
    Text& label = AddRect(a.Owner(), "Label", {10, 10, 50, 20}).AddComponent<Text>();
    label.text = "A";
    Tracked(canvas, "B", {200, 0, 100, 100});

    ui.MoveTo({50, 50});
    ui.MoveTo({20, 20});  // onto the label inside A: still inside A
    ui.MoveTo({250, 50});
    ui.MoveTo({600, 600});
    // One frame works through all four moves in order; taking just the last position would lose
    // the enter and exit of both buttons.
    Frame();
    EXPECT_THAT(journal, ElementsAre("A.enter", "A.exit", "B.enter", "B.exit"));
    EXPECT_FALSE(events.IsPointerOverUi());
}

TEST_F(UiEventsTest, HoverAndPressShowAsTints) {
    SceneObject& canvas = AddCanvas();
    Button& a = Tracked(canvas, "A", {0, 0, 100, 100});
    a.fadeDuration = 0.1f;
    a.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    a.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    Graphic& image = Testing::Need(a.targetGraphic.Get());
    Frame();
    EXPECT_EQ(image.Tint(), Color::White());
    ui.MoveTo({50, 50});
    Frame();
    // The state changes on the frame that handles the move, while the tint needs the 0.1 s of the
    // fade to get there.
    EXPECT_EQ(a.CurrentState(), SelectionState::Highlighted);
    Frame(10);
    EXPECT_NEAR(image.Tint().r, 0.9f, 1e-5f);
    ui.PressAt({50, 50});
    Frame(10);
    EXPECT_EQ(a.CurrentState(), SelectionState::Pressed);
    EXPECT_NEAR(image.Tint().r, 0.5f, 1e-5f);
    // With a time scale of 0 the fade can finish just because it runs on real time. The pointer is
    // still over A after the release, so it goes back to the highlighted 0.9, not to white.
    engine.SetTimeScale(0);  // a paused game still shows the release
    ui.ReleaseAt({50, 50});
    Frame(10);
    EXPECT_NEAR(image.Tint().r, 0.9f, 1e-5f);
}

TEST_F(UiEventsTest, PointersAreTrackedApart) {
    SceneObject& canvas = AddCanvas();
    Tracked(canvas, "A", {0, 0, 100, 100});
    Tracked(canvas, "B", {200, 0, 100, 100});
    ui.PressAt({50, 50}, 0);
    ui.PressAt({250, 50}, 1);
    ui.ReleaseAt({250, 50}, 1);
    ui.ReleaseAt({50, 50}, 0);
    Frame();
    // The clicks come in the order of the releases: pointer 1 lets go first, so B is first, and
    // pointer 0 still has its press on A.
    EXPECT_THAT(Clicks(), ElementsAre("B.click", "A.click"));
}

TEST_F(UiEventsTest, AFailingListenerIsLoggedAndTheFrameGoesOn) {
    SceneObject& canvas = AddCanvas();
    Button& a = Tracked(canvas, "A", {0, 0, 100, 100});
    // Added after the journal's own listener. The exception must not reach the frame or keep the
    // release and click that follow from being delivered.
    a.onPointerDown.AddListener([] { throw std::runtime_error("boom"); });
    LogCapture log;
    ui.ClickAt({50, 50});
    Frame();
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_THAT(Clicks(), ElementsAre("A.click"));
}

TEST_F(UiEventsTest, ListenerMayTearTheUiDownMidClick) {
    SceneObject& canvas = AddCanvas();
    Button& a = Tracked(canvas, "A", {0, 0, 100, 100});
    // Runs in the middle of the event system's work: it hides and destroys the button being
    // clicked and resets the system. Neither `canvas` nor `a` may be touched after the first
    // frame.
    a.onClick.AddListener([this, &canvas] {
        canvas.SetActive(false);
        GetScene().Destroy(canvas);
        events.Reset();
    });
    ui.ClickAt({50, 50});
    // Already queued when the first click tears the UI down, so it has to find nothing to hit
    // instead of the destroyed button.
    ui.ClickAt({50, 50});
    Frame();
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("A.click"));
    // The hovered object must be forgotten, or it would point at something destroyed.
    EXPECT_EQ(events.Hovered(), nullptr);
}

// ---- drags --------------------------------------------------------------------

// A 300x200 viewport at (100, 100) holding a 300x800 list, with a button on it.
class UiScrollTest : public UiEventsTest {
protected:
    // Builds the scene the scroll tests share. The content hangs from the top of the viewport at y
    // = 300 and reaches down to -500; its item fills y from 200 to 300, so presses at (200, 250)
    // land on it.
    void SetUp() override {
        SceneObject& canvas = AddCanvas();
        SceneObject& view = AddRect(canvas, "Scroll", {100, 100, 300, 200});
        view.AddComponent<Image>();  // takes the pointer between items
        view.AddComponent<RectMask2D>();
        scroll = &view.AddComponent<ScrollRect>();
        SceneObject& list = AddRect(view, "Content", {0, 0, 300, 800});
        content = &Testing::Need(list.GetComponent<RectTransform>());
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        // Anchors stretched sideways make the 0 mean the full width of the viewport, while the
        // anchors meet at the top, so 800 is the real height.
        content->sizeDelta = {0, 800};
        scroll->content = content;
        item = &Tracked(list, "Item", {0, 700, 300, 100});  // the top row
        Frame();
    }
    // The content's upper edge in screen pixels. It rises as the view scrolls down, from 300 at
    // position 1 to 900 at position 0.
    float ContentTop() const { return content->ScreenRect().y + content->ScreenRect().height; }

    // The scene owns what these three point at; they are set in SetUp and borrowed for the length
    // of one test.
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* item = nullptr;
};

TEST_F(UiScrollTest, PositionMapsTopAndBottomAndIsClamped) {
    struct Case {
        // The value written, the value read back after clamping, and the y of the content's top.
        // For 0.5 that is 300 + (1 - 0.5) * 600 = 600.
        float set, expected, top;
    };
    // Viewport top at 300; the list overflows by 600.
    for (Case c : {Case{1, 1, 300}, Case{0, 0, 900}, Case{0.5f, 0.5f, 600}, Case{1.5f, 1, 300}, Case{-2, 0, 900}}) {
        SCOPED_TRACE(c.set);
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), c.expected);
        EXPECT_NEAR(ContentTop(), c.top, 1e-3f);
    }
    scroll->verticalNormalizedPosition = 7;  // written directly: clamped where used
    EXPECT_NEAR(ContentTop(), 300, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 600);
}

TEST_F(UiScrollTest, ContentShorterThanTheViewportStaysAtTheTop) {
    content->sizeDelta = {0, 150};
    scroll->SetVerticalNormalizedPosition(0);
    // 150 - 200 is negative and has to be taken as 0, or position 0 would pull the short content
    // away from the top.
    EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 0);
    EXPECT_NEAR(ContentTop(), 300, 1e-3f);
}

TEST_F(UiScrollTest, DragFromAButtonScrollsAndCancelsItsClick) {
    ui.DragFromTo({200, 250}, {200, 400});  // finger up 150: show what is lower
    Frame();
    EXPECT_THAT(Clicks(), IsEmpty());
    // The button still gets its up, so it is not left looking pressed, but the drag has taken the
    // click away.
    EXPECT_THAT(journal, ElementsAre("Item.enter", "Item.down", "Item.up", "Item.exit"));
    // 150 of the 600 pixels of overflow is a quarter, taken off the starting 1.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-5f);
    EXPECT_NEAR(ContentTop(), 450, 1e-3f) << "the content moved with the finger";
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(UiScrollTest, DragPastTheEndStopsThere) {
    // Starts below the item, where the viewport's own Image takes the press. The drag is 1880
    // pixels long for 600 of overflow.
    ui.DragFromTo({200, 120}, {200, 2000}, 20);
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    ui.DragFromTo({200, 280}, {200, -3000}, 20);
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(UiScrollTest, SmallWobbleIsStillAClickAndItemsOutsideTheViewAreNotHit) {
    ui.PressAt({200, 250});
    // About 6 pixels from the press, which is still too short to count as a drag.
    ui.MoveTo({204, 255});
    ui.ReleaseAt({204, 255});
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("Item.click"));

    scroll->SetVerticalNormalizedPosition(0);  // the item is now far above the viewport
    // The item now lies at y 800 to 900, and the viewport ends at 300. Click reports false when
    // the object can't be hit.
    EXPECT_FALSE(ui.Click(item->Owner()));
}

TEST_F(UiEventsTest, SliderFollowsThePointer) {
    SceneObject& canvas = AddCanvas();
    SceneObject& sliderObject = AddRect(canvas, "Volume", {100, 100, 200, 20});
    sliderObject.AddComponent<Image>();
    SceneObject& area = AddRect(sliderObject, "FillArea", {0, 0, 200, 20});
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.fillRect = AddRect(area, "Fill", {0, 0, 0, 0}).GetComponent<RectTransform>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    int changes = 0;
    slider.onValueChanged.AddListener([&] { ++changes; });

    ui.DragFromTo({150, 110}, {260, 110}, 4);
    Frame();
    // The pointer ends 160 pixels along the 200 wide area: 0.8 * 10 = 8.
    EXPECT_FLOAT_EQ(slider.value, 8);
    EXPECT_GT(changes, 1);

    slider.interactable = false;
    // Would set the value to 20 / 200 * 10 = 1 if the slider still took input.
    ui.ClickAt({120, 110});
    Frame();
    EXPECT_FLOAT_EQ(slider.value, 8);
}

}  // namespace
}  // namespace Brindlo::Engine::Ui
