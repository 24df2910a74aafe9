// UI built from content: the registry knows every UI type, a template with a
// canvas, an image and a button loads, and the driver clicks that button
// through hit testing, firing the binding the content set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Engine::Ui {
namespace {
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests build a UI from content, drive it through the same events a pointer would cause, and
// check what reaches the game's side. Content creates the probe component, so a test cannot hand
// it anything directly; this file-wide pointer leads its calls into the vector of the running
// fixture. A click is queued by the driver, and Frame() must run before its effect shows in that
// vector. The remaining tests check type registration and the errors reported for bad content.
std::vector<std::string>* plays = nullptr;

class MenuProbe : public Component {
public:
    // There is no null check, so this may run only while a fixture lives.
    void Play(const std::string& level) { plays->push_back(level); }
    // The string is the name content uses to reach the method; no C++ code here calls Play.
    static void Describe(TypeBuilder<MenuProbe>& t) { t.Method("Play", &MenuProbe::Play); }
};

class UiTemplateTest : public Testing::UiTest {
protected:
    // The base class has already built the engine and registered the UI types. The probe type has
    // to be added before a test loads the menu, whose button ends up calling it.
    UiTemplateTest() : Testing::UiTest(720, 1280) {
        engine.Types().Register<MenuProbe>("MenuProbe");
        plays = &played;
    }
    // The vector is destroyed before the base class's engine, so the pointer is cleared first and
    // never refers to a dead vector.
    ~UiTemplateTest() override { plays = nullptr; }

    // Null means that the template did not load or could not be instantiated; callers assert on it
    // before going on.
    SceneObject* LoadMenu() {
        auto menu = engine.GetResources().LoadTemplate("ui/Menu");
        return menu ? engine.GetResources().Instantiate(*menu) : nullptr;
    }
    std::vector<std::string> played;
};

TEST_F(UiTemplateTest, EveryUiTypeIsRegisteredWithItsFields) {
    struct Expect {
        const char* type;
        // Only presence is checked, so a field missing from this table does not fail the test. An
        // empty list, as for RectMask2D, still checks that the type is known and can be created.
        std::vector<const char*> fields;
    };
    const Expect expected[] = {
        {"RectTransform", {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}},
        {"Canvas", {"renderMode", "sortingOrder", "overrideSorting"}},
        {"CanvasScaler", {"uiScaleMode", "referenceResolution", "matchWidthOrHeight", "referencePixelsPerUnit"}},
        {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"}},
        {"RectMask2D", {}},
        {"Image", {"sprite", "color", "raycastTarget", "imageType", "fillMethod", "fillOrigin", "fillAmount",
                   "fillClockwise", "preserveAspect"}},
        {"Text", {"text", "font", "fontSize", "color", "alignment", "raycastTarget", "wrap", "bestFit", "minFontSize",
                  "outlineWidth", "outlineColor", "shadowOffset", "shadowColor"}},
        {"Button", {"interactable", "transition", "targetGraphic", "normalColor", "pressedColor", "onClick",
                    "onPointerDown", "onPointerUp", "onPointerEnter", "onPointerExit"}},
        {"Slider", {"value", "minValue", "maxValue", "wholeNumbers", "direction", "fillRect", "handleRect",
                    "interactable", "onValueChanged"}},
        {"ScrollRect", {"content", "viewport", "vertical", "verticalNormalizedPosition", "onValueChanged"}},
        {"GridLayoutGroup", {"padding", "cellSize", "spacing", "constraint", "constraintCount", "childAlignment"}},
        {"ContentSizeFitter", {"horizontalFit", "verticalFit"}},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.type);
        const TypeInfo* type = engine.Types().Find(e.type);
        // A missing type ends the test, because the next lines dereference it. Missing fields are
        // only expectations, so one run lists them all.
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->create) << "content can add it";
        for (const char* field : e.fields) EXPECT_NE(type->FindField(field), nullptr) << field;
    }
    RegisterUiTypes(engine.Types());  // a second registration changes nothing
    // Lookup by name and by C++ type must still lead to the same entry after the second
    // registration.
    EXPECT_EQ(engine.Types().Find("Image"), engine.Types().Find(typeid(Image)));
}

TEST_F(UiTemplateTest, MenuLoadsAndItsButtonClicksThroughTheDriver) {
    // Capturing starts before the load, so the error count at the end covers both loading and
    // clicking.
    LogCapture log;
    SceneObject* menu = LoadMenu();
    ASSERT_NE(menu, nullptr) << log.Text();
    Button* play = UiDriver::FindButton(GetScene(), "Play");
    ASSERT_NE(play, nullptr);
    // A bare name and a full path from the root find the same button.
    EXPECT_EQ(UiDriver::FindButton(GetScene(), "Menu/Panel/Play"), play);
    EXPECT_EQ(UiDriver::FindButton(GetScene(), "Label"), nullptr) << "no button there";

    // 720x1280 against 1080x1920: two thirds of a pixel per unit. The panel sits
    // 200 units up from the bottom centre, the button in its middle.
    RectTransform& rect = *play->Owner().GetComponent<RectTransform>();
    // In canvas units the button is at 340, 275 and measures 400 by 150; times 2/3 that gives
    // 226.67, 183.33, 266.67 and 100 pixels.
    Testing::ExpectRectNear(rect.ScreenRect(), {226.6667f, 183.3333f, 266.6667f, 100}, 1e-2f);
    Vec2 centre = UiDriver::ScreenCenterOf(rect);
    EXPECT_NEAR(centre.x, 360, 1e-2f);
    EXPECT_NEAR(centre.y, 233.3333f, 1e-2f);
    EXPECT_EQ(UiEventSystem::ObjectUnder(GetScene(), centre), &play->Owner()) << "the label lets the pointer through";

    DrawList list = Testing::DrawScene(GetScene());
    // The lines below index up to 2, so a wrong count must stop here. With equal sorting the
    // stable sort keeps hierarchy order, parents before children, which puts the label last.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[2].text, "Play");
    EXPECT_EQ(list.commands[2].alignment, TextAlignment::Center);
    // Font size scales with the canvas as well: 64 units become about 42.67 pixels.
    EXPECT_NEAR(list.commands[2].fontSize, 64 * 2.0f / 3, 1e-3f);
    EXPECT_NEAR(list.commands[1].vertices[0].color.a, 0.9f, 1e-5f) << "the panel's group fades the button";
    for (const auto& c : list.commands) EXPECT_EQ(c.sortingOrder, 2);

    // True means only that a reachable point was found and the click queued.
    ASSERT_TRUE(ui.ClickButton("Play"));
    EXPECT_THAT(played, IsEmpty()) << "lands on the next frame";
    Frame();
    // One frame carries the whole click, and the binding fires exactly once with its argument from
    // content.
    EXPECT_THAT(played, ElementsAre("level1"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Text();
}

TEST_F(UiTemplateTest, DriverWillNotClickWhatAPersonCouldNotReach) {
    ASSERT_NE(LoadMenu(), nullptr);
    Button* play = UiDriver::FindButton(GetScene(), "Play");
    ASSERT_NE(play, nullptr);

    // A popup covering the centre only: the driver finds another point of the button.
    SceneObject& popup = GetScene().CreateObject("Popup");
    // Order 10 puts the popup above the menu, whose canvas has order 2.
    popup.AddComponent<Canvas>().sortingOrder = 10;
    SceneObject& badge = GetScene().CreateObject("Badge", &popup);
    auto& badgeRect = badge.AddComponent<RectTransform>();
    badgeRect.anchorMin = badgeRect.anchorMax = badgeRect.pivot = {0, 0};
    // The popup has no scaler, so its units are pixels. The badge spans 340 to 380 across and 213
    // to 253 up, which hides the button's centre at 360, 233.33 but leaves most of its 267 by 100
    // pixels free.
    badgeRect.anchoredPosition = {340, 213};
    badgeRect.sizeDelta = {40, 40};
    badge.AddComponent<Image>();
    ASSERT_TRUE(ui.Click(play->Owner()));
    Frame();
    EXPECT_THAT(played, ElementsAre("level1"));

    // Covered whole: nothing is queued.
    badgeRect.anchoredPosition = {0, 0};
    badgeRect.sizeDelta = {720, 1280};
    EXPECT_FALSE(ui.Click(play->Owner()));
    // With the badge gone as well, nothing covers the button, so the refusal below comes from the
    // button being inactive.
    play->Owner().SetActive(false);
    badge.SetActive(false);
    EXPECT_FALSE(ui.Click(play->Owner()));
    EXPECT_FALSE(ui.ClickButton("NoSuchButton"));
    // A frame has to pass, or a click queued by mistake would go unnoticed.
    Frame();
    EXPECT_THAT(played, ElementsAre("level1"));
}

TEST_F(UiTemplateTest, TextFontIsARoleOrAFontFile) {
    struct Case {
        // Raw JSON, so strings carry their own quotes while null and 3 stand bare. Role names are
        // case-sensitive, and a path counts as a font file by its extension: "Display" and
        // "Fonts/Round" are both refused.
        const char* value;              // the JSON of "font"
        std::optional<TextFont> font;   // none: the loader reports the field
    };
    const Case cases[] = {
        {R"("display")", TextFont{FontRole::Display, {}}},
        {R"("body")", TextFont{}},
        {R"("")", TextFont{}},
        {"null", TextFont{}},
        {R"("Fonts/Round.ttf")", TextFont{FontRole::Body, "Fonts/Round.ttf"}},
        {R"("Fonts/Round.otf")", TextFont{FontRole::Body, "Fonts/Round.otf"}},
        {R"("Display")", std::nullopt},
        {R"("Fonts/Round")", std::nullopt},
        {"3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string json = R"({"name": "L", "components": [{"type": "Text", "font": )";
        // The value is spliced in, and the tail closes the component, the array and the object.
        auto label = Resources::Parse("Label", json + c.value + "}]}");
        ASSERT_NE(label, nullptr);
        auto errors = engine.GetResources().Check(*label);
        if (!c.font) {
            // Exactly one error is required, which also guards the index below.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], ::testing::HasSubstr("/components/0/font: expected \"display\", \"body\""));
            // A refused label is never instantiated.
            continue;
        }
        EXPECT_THAT(errors, IsEmpty());
        SceneObject* object = engine.GetResources().Instantiate(*label);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetComponent<Text>()->font, *c.font);
    }
}

TEST_F(UiTemplateTest, BadUiContentIsReportedWithItsPath) {
    // Each component holds one mistake: three unknown enum names, and an unknown key inside a
    // nested object, whose path therefore goes one level deeper.
    auto bad = Resources::Parse("BadMenu", R"({"name": "M", "components": [
        {"type": "Canvas", "renderMode": "WorldSpace"},
        {"type": "Image", "fillMethod": "Radial90"},
        {"type": "Text", "alignment": "Middle"},
        {"type": "GridLayoutGroup", "padding": {"left": 1, "inside": 2}}]})");
    ASSERT_NE(bad, nullptr);
    auto errors = engine.GetResources().Check(*bad);
    std::string all;
    // Joining the messages lets each path be found whatever the order in which errors are
    // reported.
    for (auto& e : errors) all += e + "\n";
    EXPECT_THAT(all, ::testing::HasSubstr("/components/0/renderMode"));
    EXPECT_THAT(all, ::testing::HasSubstr("/components/1/fillMethod"));
    EXPECT_THAT(all, ::testing::HasSubstr("/components/2/alignment"));
    EXPECT_THAT(all, ::testing::HasSubstr("/components/3/padding/inside"));
}

}  // namespace
}  // namespace Brindlo::Engine::Ui
