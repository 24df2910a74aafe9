// The services' overlays in the window: where the ad card, the banner and the
// rating dialog go, what a tap on them does, and that the game underneath hears
// nothing while they cover it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "frontend/sdl/Frontend.h"
#include "frontend/sdl/Overlays.h"
#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "services/Overlays.h"

namespace {
using namespace Brindlo::Engine;
using namespace Brindlo::Frontend;
using Brindlo::Platform::AdFormat;
using Brindlo::Services::BannerView;
using Brindlo::Services::FullscreenAdView;

// Plays the ad service for these tests. A test puts an ad or banner up by setting the matching
// optional and takes it down by resetting it. RequestClose only counts, so the ad stays up after a
// close click until the test removes it.
class FakeAds : public Brindlo::Services::IAdOverlay {
public:
    std::optional<FullscreenAdView> fullscreen;
    std::optional<BannerView> banner;
    int closeRequests = 0;
    std::optional<FullscreenAdView> Fullscreen() const override { return fullscreen; }
    void RequestClose() override { ++closeRequests; }
    std::optional<BannerView> Banner() const override { return banner; }
};

// Works like FakeAds: Dismiss only counts and leaves sheet set, so a dialog stays up through a
// submit until the test resets it.
class FakeReview : public Brindlo::Services::IReviewOverlay {
public:
    std::optional<Brindlo::Services::ReviewOverlayView> sheet;
    int dismissals = 0;
    std::optional<Brindlo::Services::ReviewOverlayView> Requested() const override { return sheet; }
    void Dismiss() override { ++dismissals; }
};

// The default of five seconds keeps the close button enabled; pass 0 to get the ad whose time has
// run out.
FullscreenAdView Interstitial(double remaining = 5) {
    return {AdFormat::Interstitial, "00000000000000a1", "Local Demand", remaining};
}

// Shared edges count as inside, and there is no tolerance: a part that passes its panel's edge by
// a fraction of a pixel fails.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
// The comparisons are strict, so rectangles that merely touch do not overlap: spans 0..10 and
// 10..20 are neighbours.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
Vec2 CentreOf(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

TEST(OverlayLayout, FitsEveryScreenShape) {
    struct Screen { int w, h; };
    // Portrait, portrait at double size, landscape, and two screens too small for a card of fixed
    // size, so the layouts have to shrink with the screen.
    for (Screen s : {Screen{540, 960}, Screen{1080, 1920}, Screen{1920, 1080}, Screen{100, 200}, Screen{64, 64}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Rect screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        AdCardLayout card = LayoutAdCard(s.w, s.h);
        EXPECT_TRUE(Inside(card.panel, screen));
        for (const Rect& part : {card.close, card.badge, card.title, card.countdown, card.picture})
            EXPECT_TRUE(Inside(part, card.panel));
        EXPECT_FALSE(Overlap(card.close, card.badge));
        // A button collapsed to zero width could still pass the Inside check, so its size is
        // checked on its own.
        EXPECT_GT(card.close.width, 0);

        ReviewDialogLayout dialog = LayoutReviewDialog(s.w, s.h);
        EXPECT_TRUE(Inside(dialog.panel, screen));
        // The first and last star stand for the whole row here; the overlap check below takes the
        // first two as neighbours.
        for (const Rect& part : {dialog.notNow, dialog.submit, dialog.stars.front(), dialog.stars.back()})
            EXPECT_TRUE(Inside(part, dialog.panel));
        EXPECT_FALSE(Overlap(dialog.notNow, dialog.submit));
        EXPECT_FALSE(Overlap(dialog.stars[0], dialog.stars[1]));
    }
}

TEST(OverlayLayout, ADoubleDensityScreenGetsTheSameCardAtTwiceThePixels) {
    AdCardLayout normal = LayoutAdCard(540, 960), dense = LayoutAdCard(1080, 1920);
    // Position and size must both double. EXPECT_FLOAT_EQ allows only a few units in the last
    // place, so rounding to whole pixels at one of the sizes could break this.
    for (auto [a, b] : {std::pair{normal.panel, dense.panel}, std::pair{normal.close, dense.close},
                        std::pair{normal.countdown, dense.countdown}}) {
        EXPECT_FLOAT_EQ(b.x, 2 * a.x);
        EXPECT_FLOAT_EQ(b.y, 2 * a.y);
        EXPECT_FLOAT_EQ(b.width, 2 * a.width);
        EXPECT_FLOAT_EQ(b.height, 2 * a.height);
    }
}

TEST(OverlayText, CountdownRoundsUpToWholeSeconds) {
    // NaN compares false with everything, so a plain "remaining <= 0" test would let it through as
    // time left. The table expects it to read like zero.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { AdFormat format; double remaining; const char* text; bool closable; };
    // Fractions round up, so 4.01 shows 5 and 0.2 shows 1, and the text never counts "0 s". In
    // these rows the button is enabled just where the text still counts seconds; zero, negative
    // and NaN all disable it.
    for (Case c : {Case{AdFormat::Interstitial, 5.0, "Closes in 5 s", true},
                   Case{AdFormat::Interstitial, 4.01, "Closes in 5 s", true},
                   Case{AdFormat::AppOpen, 0.2, "Closes in 1 s", true},
                   Case{AdFormat::Interstitial, 0.0, "Closing", false},
                   Case{AdFormat::Interstitial, -3.0, "Closing", false},
                   Case{AdFormat::AppOpen, nan, "Closing", false},
                   Case{AdFormat::Rewarded, 14.2, "Reward in 15 s", true},
                   Case{AdFormat::Rewarded, 0.0, "Reward earned", false}}) {
        FullscreenAdView view{c.format, "unit", "net", c.remaining};
        EXPECT_EQ(CountdownText(view), c.text) << c.remaining;
        EXPECT_EQ(CloseEnabled(view), c.closable) << c.remaining;
    }
}

TEST(OverlayLayout, BannerLayoutTurnsIntoAYUpScreenRect) {
    // The local mediation's bottom strip on a 1080x1920 drawable: 50 dp at 3 px a dp.
    Rect bottom{0, 1770, 1080, 150};
    // The flip uses the rectangle's far edge: 1920 - 1770 - 150 = 0, so the bottom strip starts at
    // y 0. The top strip below gives 1920 - 0 - 150 = 1770.
    EXPECT_EQ(BannerToScreen(bottom, 1920), (Rect{0, 0, 1080, 150}));
    Rect top{0, 0, 1080, 150};
    EXPECT_EQ(BannerToScreen(top, 1920), (Rect{0, 1770, 1080, 150}));
    // A point has no height to subtract, so y 0 becomes the full 1920.
    EXPECT_EQ(ToTopLeft({10, 0}, 1920), (Vec2{10, 1920}));
}

// An engine without a window, with fake overlays the test puts up and takes down.
class Routing : public testing::Test {
protected:
    // The engine's screen, the layouts in the tests and the flip in At all use this size; they
    // must agree or taps miss their targets.
    static constexpr int W = 540, H = 960;
    // Members are built in the order they are declared: the fakes, the engine, then the overlays
    // that refer to it. The services are provided after overlays_ exists, so these tests need
    // Overlays to look them up later than in its constructor.
    Routing() : engine_(Options()), overlays_(engine_) {
        engine_.ProvideService<Brindlo::Services::IAdOverlay>(ads_);
        engine_.ProvideService<Brindlo::Services::IReviewOverlay>(review_);
    }
    // Static, so the initializer list can call it before the engine exists.
    static EngineOptions Options() {
        EngineOptions o;
        o.screenWidth = W;
        o.screenHeight = H;
        return o;
    }
    // Pointer events in top-left pixels, as the layouts are.
    std::optional<PointerEvent> At(PointerPhase phase, Vec2 topLeft) {
        // Route takes y up from the bottom: 100 from the top becomes 860 here. It returns the
        // event the game should hear, or nothing when an overlay kept it.
        return overlays_.Route({phase, {topLeft.x, static_cast<float>(H) - topLeft.y}, 0});
    }
    // Both results are stored before they are combined. Writing the two calls straight into the ||
    // would skip the release whenever the game heard the press, and leave a press open.
    bool Tap(Vec2 topLeft) {
        bool down = At(PointerPhase::Down, topLeft).has_value();
        bool up = At(PointerPhase::Up, topLeft).has_value();
        return down || up;  // whether the game heard any of it
    }

    // The fixture shares the fakes with the engine, so a test can change what an overlay shows and
    // read the counters after the services were provided.
    std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
    std::shared_ptr<FakeReview> review_ = std::make_shared<FakeReview>();
    Engine engine_;
    Overlays overlays_;
};

TEST_F(Routing, WithNothingUpTheGameGetsEveryEventAsItWas) {
    auto down = At(PointerPhase::Down, {100, 100});
    ASSERT_TRUE(down);
    // 960 - 100 = 860: the position passes through in the engine's y-up pixels, not turned back to
    // top-left.
    EXPECT_EQ(down->position, (Vec2{100, H - 100}));
    EXPECT_TRUE(At(PointerPhase::Move, {110, 100}));
    EXPECT_TRUE(At(PointerPhase::Up, {110, 100}));
    // False means the key was not taken and is left for the game.
    EXPECT_FALSE(overlays_.TakeKey({Key::Enter, true}));
}

TEST_F(Routing, TheCloseButtonClosesTheAdAndTheGameHearsNoTap) {
    ads_->fullscreen = Interstitial();
    AdCardLayout card = LayoutAdCard(W, H);
    // The card swallows a tap anywhere on it, but only the button asks for a close.
    EXPECT_FALSE(Tap(CentreOf(card.picture)));
    EXPECT_EQ(ads_->closeRequests, 0);
    EXPECT_FALSE(Tap(CentreOf(card.close)));
    EXPECT_EQ(ads_->closeRequests, 1);

    // A press that slides off the button is no click.
    EXPECT_FALSE(At(PointerPhase::Down, CentreOf(card.close)));
    // The fake ad is still up after the close request, so this second press meets the same card. A
    // click needs its release on the button too, hence the count stays at 1.
    EXPECT_FALSE(At(PointerPhase::Move, CentreOf(card.picture)));
    EXPECT_FALSE(At(PointerPhase::Up, CentreOf(card.picture)));
    EXPECT_EQ(ads_->closeRequests, 1);

    // With no time left the ad closes by itself; the button does nothing.
    ads_->fullscreen = Interstitial(0);
    // Disabled does not mean transparent: the tap is still kept from the game.
    EXPECT_FALSE(Tap(CentreOf(card.close)));
    EXPECT_EQ(ads_->closeRequests, 1);
}

TEST_F(Routing, KeysStayWithTheOverlayAndEscapeCloses) {
    ads_->fullscreen = Interstitial();
    // The overlay takes even a key it has no use for, so the game cannot act on it behind the ad.
    EXPECT_TRUE(overlays_.TakeKey({Key::Enter, true}));
    // Releases are taken as well but do nothing; closing happens on the press, so one keystroke
    // cannot ask twice.
    EXPECT_TRUE(overlays_.TakeKey({Key::Escape, false}));
    EXPECT_EQ(ads_->closeRequests, 0);
    // Back closes the ad just as Escape does.
    EXPECT_TRUE(overlays_.TakeKey({Key::Back, true}));
    EXPECT_EQ(ads_->closeRequests, 1);
}

TEST_F(Routing, APressTheGameHadEndsOffScreenWhenAnAdComesUp) {
    ASSERT_TRUE(At(PointerPhase::Down, {270, 480}));
    ads_->fullscreen = Interstitial();
    // Swallowing this release would leave the game with a press that never ends. It is passed on,
    // but moved off the screen so that it cannot count as a click on what lay under the finger.
    auto ended = At(PointerPhase::Up, {270, 480});
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->phase, PointerPhase::Up);
    EXPECT_FALSE((Rect{0, 0, W, H}).Contains(ended->position));

    // The same when the finger moves first; the later release is the overlay's.
    ads_->fullscreen.reset();
    ASSERT_TRUE(At(PointerPhase::Down, {270, 480}));
    ads_->fullscreen = Interstitial();
    // The move itself is turned into the release. From then on the press no longer belongs to the
    // game, so the real release must not reach it a second time.
    auto moved = At(PointerPhase::Move, {280, 480});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->phase, PointerPhase::Up);
    EXPECT_FALSE(At(PointerPhase::Up, {280, 480}));
}

TEST_F(Routing, TheBannerTakesTapsOnItsStripOnly) {
    // The strip is in top-left pixels, rows 885 to 960.
    ads_->banner = BannerView{"00000000000000c3", "Local Demand", {0, H - 75, W, 75}, Color{0.2f, 0.2f, 0.2f, 1}};
    // Row 950 lies on the strip; row 880 in the next check is five pixels above it and goes to the
    // game.
    EXPECT_FALSE(Tap({270, H - 10}));
    EXPECT_TRUE(Tap({270, H - 80}));
    EXPECT_EQ(ads_->closeRequests, 0);
}

TEST_F(Routing, TheRatingDialogSubmitsOnlyWithAStarAndForgetsItWhenGone) {
    review_->sheet = Brindlo::Services::ReviewOverlayView{3};
    ReviewDialogLayout dialog = LayoutReviewDialog(W, H);
    // With no star chosen the tap is taken but nothing is submitted, so the dialog is not
    // dismissed.
    EXPECT_FALSE(Tap(CentreOf(dialog.submit)));
    EXPECT_EQ(review_->dismissals, 0);
    // Stars are indexed from 0, so index 3 is the fourth star and the choice reads 4.
    EXPECT_FALSE(Tap(CentreOf(dialog.stars[3])));
    EXPECT_EQ(overlays_.ChosenStars(), 4);
    EXPECT_FALSE(Tap(CentreOf(dialog.submit)));
    EXPECT_EQ(review_->dismissals, 1);

    review_->sheet.reset();
    EXPECT_TRUE(Tap(CentreOf(dialog.submit)));  // nothing up: the game's tap
    // A choice must not outlive its dialog, or the next dialog could be submitted without a tap on
    // a star.
    EXPECT_EQ(overlays_.ChosenStars(), 0);

    review_->sheet = Brindlo::Services::ReviewOverlayView{3};
    // Declining needs no star, unlike submitting; the count goes from 1 to 2.
    EXPECT_FALSE(Tap(CentreOf(dialog.notNow)));
    EXPECT_EQ(review_->dismissals, 2);
}

// The overlays drawn by the window over a scene, checked pixel by pixel.
class OverlayPixels : public Routing {
protected:
    // SDL reads the driver name when its video starts, so this has to be set before the first
    // window opens. The offscreen driver needs no display.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // Opens a window of its own for each picture, at a size that need not match W and H; the
    // pixels are read before the window is destroyed on return.
    std::optional<Image> Shot(int width, int height) {
        WindowOptions w;
        w.width = width;
        w.height = height;
        w.hidden = true;
        w.vsync = false;
        std::string error;
        auto window = Window::Open(engine_, w, &error);
        EXPECT_TRUE(window) << error;
        // gtest's ASSERT macros need a function returning void, so a missing window is reported by
        // EXPECT and then handed to the caller as an empty result.
        if (!window) return std::nullopt;
        DrawList list;
        StepAndDraw(engine_, *window, list, 0);
        return window->ReadPixels();
    }
};

// Allows three steps of an 8-bit channel for rounding, and ignores alpha.
bool CloseTo(Color a, Color b) {
    auto close = [](float x, float y) { return std::abs(x - y) <= 3.0f / 255.0f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST_F(OverlayPixels, TheBannerCoversExactlyItsLayoutRows) {
    const Color grey{0.25f, 0.25f, 0.25f, 1};
    // Rows 180 to 199 from the top of a 200-row picture. The samples below take a row just inside
    // the strip, its last row, and one just above it.
    ads_->banner = BannerView{"unit", "", {0, 180, 100, 20}, grey};
    auto image = Shot(100, 200);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->height, 200);
    EXPECT_TRUE(CloseTo(image->At(2, 181), grey));
    EXPECT_TRUE(CloseTo(image->At(2, 199), grey));
    EXPECT_FALSE(CloseTo(image->At(2, 178), grey));
}

TEST_F(OverlayPixels, AnAdCardHidesTheGameAndShowsItsCountdownPill) {
    ads_->fullscreen = FullscreenAdView{AdFormat::Rewarded, "unit", "Local Demand", 12};
    auto image = Shot(270, 480);
    ASSERT_TRUE(image);
    const Color ink{0x3B / 255.0f, 0x2F / 255.0f, 0x4A / 255.0f, 1};
    const Color green{0x4D / 255.0f, 0xBF / 255.0f, 0x7A / 255.0f, 1};
    EXPECT_TRUE(CloseTo(image->At(1, 1), ink));  // the game's background is gone
    // Laid out from the picture's real size, so the sample point still fits if the drawable is not
    // 270 x 480.
    AdCardLayout card = LayoutAdCard(image->width, image->height);
    // Fourteen pixels in from the pill's left end, on its middle line, where the fill shows rather
    // than the countdown's letters.
    EXPECT_TRUE(CloseTo(image->At(static_cast<int>(card.countdown.x + 14), static_cast<int>(CentreOf(card.countdown).y)),
                     green));
}

}  // namespace
