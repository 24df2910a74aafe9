// The rating, settings and coming-soon popups.
#include <gtest/gtest.h>

#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/RatingPopup.h"
#include "Scripts/UI/Popup/SettingPopup.h"
#include "tests/Scripts/Popups/PopupTestSupport.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Kestrun {
namespace {

class RatingPopupTest : public PopupScene {
protected:
    void SetUp() override {
        // The review request itself is left out here: ReviewClient's request
        // routine crashes at its first wait (see the disabled test below).
        Start(PopupSceneOptions::WithoutReview());
        popup = Load<RatingPopup>("RatingPopup");
        ASSERT_TRUE(popup);
    }
    int FilledStars() const {
        int n = 0;
        for (auto& star : popup->ListButton) n += star->Child(0).ActiveSelf() ? 1 : 0;
        return n;
    }
    RatingPopup* popup = nullptr;
};

class RatingMark : public PopupScene {};

TEST_F(RatingMark, OpeningMarksTheRatingAsShownForGood) {
    // Both engines below start on this one directory, so what the first stores the second can
    // read.
    Testing::TempDir data;
    Start(PopupSceneOptions::OnData(data.Path()));
    ASSERT_FALSE(SectionSettings::HasRate());
    auto* popup = Load<RatingPopup>("RatingPopup");
    ASSERT_TRUE(popup);
    popup->OnOpen();
    EXPECT_TRUE(SectionSettings::HasRate());
    EXPECT_TRUE(popup->ContentGO->ActiveSelf());
    EXPECT_FALSE(popup->ContentGoThankyou->ActiveSelf());
    EXPECT_EQ(popup->Owner().GetComponent<Engine::Ui::Canvas>()->sortingOrder, 6);
    // Opening alone must have stored the mark: nothing is rated and the popup is not closed before
    // the engine goes away.
    t.reset();  // the player leaves without rating
    Start(PopupSceneOptions::OnData(data.Path()));
    EXPECT_TRUE(SectionSettings::HasRate());
}

// `star` is the zero-based index tapped and `filled` the number of stars lit, so a tap on 2 lights
// 0, 1 and 2, three in all.
struct StarCase {
    int star;
    int filled;
};

class RatingStars : public RatingPopupTest, public testing::WithParamInterface<StarCase> {};

TEST_P(RatingStars, StarsFillUpToTheTapThenTheThankYouShowsAndCloses) {
    const StarCase& c = GetParam();
    popup->OnOpen();
    Run(1);
    popup->OnRating(c.star);
    // After a tap on 0, 2 or 3 this would light all five stars if it were accepted; after a tap on
    // 4 it makes no visible difference.
    popup->OnRating(4);  // a second tap changes nothing
    EXPECT_EQ(FilledStars(), c.filled);
    // The checks at 0.45 s and 0.85 s after the tap enclose the moment when the rating panel gives
    // way to the thank-you.
    Run(0.45);
    EXPECT_TRUE(popup->ContentGO->ActiveSelf());
    Run(0.4);  // the rating panel has faded out
    EXPECT_FALSE(popup->ContentGO->ActiveSelf());
    EXPECT_TRUE(popup->ContentGoThankyou->ActiveSelf());
    EXPECT_TRUE(popup->IsOpening());
    Run(0.75 + 1.0 + 0.3);  // fade-in, a second, fade-out
    EXPECT_FALSE(popup->IsOpening());
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingStars,
                         testing::Values(StarCase{0, 1}, StarCase{2, 3}, StarCase{3, 4}, StarCase{4, 5}),
                         [](const auto& param) { return "Star" + std::to_string(param.param.star); });

class RatingReview : public PopupScene {};

TEST_F(RatingReview, OnlyTheTopTwoStarsAskTheStoreForAReview) {
    // Indexes are zero-based: 3, the fourth star, asks for no review, and 4, the fifth, asks for
    // one.
    for (auto [star, reviews] : {std::pair{3, 0}, std::pair{4, 1}}) {
        // Each pass gets a new engine, and Start also makes a new FakeReview, so the request count
        // begins at zero.
        Start();
        auto* popup = Load<RatingPopup>("RatingPopup");
        ASSERT_TRUE(popup);
        popup->OnOpen();
        popup->OnRating(star);
        // The request goes out between 0.45 s and 0.55 s after the tap, not at the tap itself.
        Run(0.45);
        EXPECT_EQ(review->requests, 0);
        Run(0.1);
        EXPECT_EQ(review->requests, reviews) << star;
        t.reset();
    }
}

class SettingPopupTest : public PopupScene {
protected:
    SettingPopup* Open() {
        auto* popup = Load<SettingPopup>("SettingPopup");
        EXPECT_TRUE(popup);
        if (popup) popup->OnOpen();
        return popup;
    }
};

TEST_F(SettingPopupTest, SwitchesAreStoredAtOnceAndSurviveARestartOfTheProcess) {
    Testing::TempDir data;
    struct Toggle {
        bool sound, music;  // which switches are tapped
    };
    // The passes share one data directory, so each begins with what the last one stored. Sound
    // flips in the first and third pass, music in the second and third, which takes each switch
    // both ways and back to its first value.
    for (Toggle toggle : {Toggle{true, false}, Toggle{false, true}, Toggle{true, true}}) {
        bool soundWas, musicWas;
        {
            Start(PopupSceneOptions::OnData(data.Path()));
            SettingPopup* popup = Open();
            ASSERT_TRUE(popup);
            soundWas = SectionSettings::SoundEnable();
            musicWas = SectionSettings::MusicEnable();
            EXPECT_EQ(popup->soundEnableObj->ActiveSelf(), soundWas);
            EXPECT_EQ(popup->musicEnableObj->ActiveSelf(), musicWas);
            if (toggle.sound) popup->OnSoundButtonClick();
            if (toggle.music) popup->OnMusicButtonClick();
            // `!=` acts as an exclusive or: a tapped switch must hold the opposite of its old
            // value, an untapped one the same. With sound on and tapped, true != true gives false.
            EXPECT_EQ(SectionSettings::SoundEnable(), soundWas != toggle.sound);
            EXPECT_EQ(SectionSettings::MusicEnable(), musicWas != toggle.music);
            EXPECT_EQ(popup->soundEnableObj->ActiveSelf(), soundWas != toggle.sound);
            EXPECT_EQ(popup->musicEnableObj->ActiveSelf(), musicWas != toggle.music);
            t.reset();  // the process ends right after the tap
        }
        Start(PopupSceneOptions::OnData(data.Path()));
        EXPECT_EQ(SectionSettings::SoundEnable(), soundWas != toggle.sound);
        EXPECT_EQ(SectionSettings::MusicEnable(), musicWas != toggle.music);
        SettingPopup* again = Open();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->soundEnableObj->ActiveSelf(), soundWas != toggle.sound);
        t.reset();
    }
}

TEST_F(SettingPopupTest, ClosingFadesOutAndAReopeningMeanwhileStaysOpen) {
    Start();
    SettingPopup* popup = Open();
    ASSERT_TRUE(popup);
    Run(0.3);
    popup->OnClose();
    // The popup still counts as open while it fades: 0.1 s after the closing it is open, at 0.3 s
    // it no longer is.
    Run(0.1);
    EXPECT_TRUE(popup->IsOpening());
    Run(0.2);
    EXPECT_FALSE(popup->IsOpening());

    // No time passes between these three calls. The closing above took less than 0.3 s, so within
    // 0.5 s a fade left over from the middle call would have hidden the popup.
    popup->OnOpen();
    popup->OnClose();
    popup->OnOpen();
    Run(0.5);
    EXPECT_TRUE(popup->IsOpening());
}

class ComingSoonTest : public PopupScene {};

TEST_F(ComingSoonTest, ClosingTakesThePlayerBackToTheFirstLevel) {
    Start();
    GameManager::instance->currentState = GameState::GamePlay;
    GamePlayController::instance->SelectLevel(1);
    t->Frame();
    auto* popup = Load<ComingSoonPopup>("ComingSoonPopup");
    ASSERT_TRUE(popup);
    popup->OnOpen();
    EXPECT_EQ(popup->Owner().GetComponent<Engine::Ui::Canvas>()->sortingOrder, 6);
    Run(1);
    GameManager::instance->currentState = GameState::GamePlay;  // the first level starts only in play
    popup->OnClose();
    // During the fade the popup still counts as open and level 1 stays current. By 0.35 s it has
    // closed, and one more frame is allowed before level 0 has to be current.
    Run(0.1);
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_EQ(GamePlayController::instance->currentLevel->levelId, 1);
    Run(0.25);
    EXPECT_FALSE(popup->IsOpening());
    t->Frame();
    EXPECT_EQ(GamePlayController::instance->currentLevel->levelId, 0);
}

}  // namespace
}  // namespace Brindlo::Kestrun
