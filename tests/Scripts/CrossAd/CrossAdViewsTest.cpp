// The promoted games on screen: a remote list replaces the built-in games once
// its icons are fetched (a failed icon keeps the default), the more-games list
// is built once, and every click opens the store page of the game it shows.
#include <gtest/gtest.h>

#include "Scripts/CrossAd/CrossAdItemButton.h"
#include "Scripts/CrossAd/CrossAdItemPopup.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/CrossAd/UIMoreGamePopup.h"
#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "platform/engine/ui/Ui.h"
#include "tests/Scripts/CrossAd/CrossAdTestSupport.h"

namespace Brindlo::Ads {
namespace {

// Two complete records joined by `@@`. The tests rely on their order: Alpha's icon is requested
// first and Beta is the second entry in the list.
const char* TwoGames =
    "Alpha||First||https://cdn.kestrun.example/a.png||com.kestrun.alpha||1000000001@@"
    "Beta||Second||https://cdn.kestrun.example/b.png||com.kestrun.beta||1000000002";
// Stands for the path of a fetched icon. No such image is needed, since the tests only check that
// the value reaches the item and its image unchanged.
const char* CachedIcon = "cache:images/0123456789abcdef.png";

std::string StorePage(const std::string& id) { return "https://play.google.com/store/apps/details?id=" + id; }

class CrossAdViews : public testing::Test {
protected:
    // The list and the downloader are put in place before Start, because the manager comes to life
    // with the scene and reads them from there.
    void StartWithRemoteList(bool withDownloader) {
        Config::RemoteConfigsManager::Instance().crossAdsList = TwoGames;
        if (withDownloader) game.engine().ProvideService<Engine::IImageDownloader>(images);
        game.Start();
    }
    CrossAdManager& Cross() { return *CrossAdManager::instance; }
    UIMoreGamePopup& MoreGames() {
        return *game.engine().GetScene().Find("Main/CrossPromotion/MoreGames")->GetComponent<UIMoreGamePopup>();
    }

    Testing::CrossAdGame game;
    // Declared after `game` because its initialiser needs that game's engine. Creating it does not
    // register it; that is left to StartWithRemoteList.
    std::shared_ptr<Testing::ScriptedImageDownloader> images =
        std::make_shared<Testing::ScriptedImageDownloader>(game.engine());
};

TEST_F(CrossAdViews, RemoteGamesReplaceTheBuiltInOnesOnceTheirIconsAreFetched) {
    StartWithRemoteList(true);
    // Icons are fetched one at a time: the second request appears only after the first has been
    // answered, so the test can look at the state in between.
    ASSERT_TRUE(game.RunUntil([&] { return images->requests.size() == 1; }, 5));
    EXPECT_EQ(images->requests[0].url, "https://cdn.kestrun.example/a.png");
    ASSERT_EQ(Cross().GetAllCrossAds().size(), 1u);  // the built-in game until every icon has answered
    EXPECT_EQ(Cross().GetAllCrossAds()[0].Title, "Fixture Game");

    // The answer is posted to the main thread and arrives in a later frame, which is why each
    // answer is followed by RunUntil and not by a direct check.
    images->Answer(0, {true, CachedIcon, ""});
    ASSERT_TRUE(game.RunUntil([&] { return images->requests.size() == 2; }, 5));
    // A failed download counts as an answer too. Loading still finishes, and Beta is kept with the
    // default icon instead of being dropped.
    images->Answer(1, {false, "", "HTTP 404"});
    ASSERT_TRUE(game.RunUntil([&] { return Cross().initOk; }, 5));

    const auto& games = Cross().GetAllCrossAds();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Title, "Alpha");
    EXPECT_EQ(games[0].IconTexture, CachedIcon);
    EXPECT_EQ(games[1].IconTexture, "Art/default.svg");
    // The promotion button keeps the game it was given at start.
    EXPECT_EQ(Cross().crossAdsButton->crossAdItem.Title, "Fixture Game");
}

TEST_F(CrossAdViews, WithoutADownloaderEveryIconIsTheDefault) {
    // With no downloader registered nothing will ever answer, so the manager has to finish by
    // itself and not wait for icons.
    StartWithRemoteList(false);
    ASSERT_TRUE(game.RunUntil([&] { return Cross().initOk; }, 5));
    for (const auto& item : Cross().GetAllCrossAds()) EXPECT_EQ(item.IconTexture, "Art/default.svg");
}

TEST_F(CrossAdViews, TheMoreGamesListIsBuiltOnceAndEachEntryOpensItsGame) {
    StartWithRemoteList(true);
    ASSERT_TRUE(game.RunUntil([&] { return images->requests.size() == 1; }, 5));
    images->Answer(0, {true, CachedIcon, ""});
    ASSERT_TRUE(game.RunUntil([&] { return images->requests.size() == 2; }, 5));
    images->Answer(1, {true, CachedIcon, ""});
    ASSERT_TRUE(game.RunUntil([&] { return Cross().initOk; }, 5));

    UIMoreGamePopup& popup = MoreGames();
    // Opened twice on purpose: a popup that added its entries on each opening would hold four
    // children here instead of two.
    popup.OnOpen();
    game.t.Frame();
    popup.OnOpen();
    game.t.Frame();
    Engine::SceneObject& content = *popup.contentContainer;
    ASSERT_EQ(content.ChildCount(), 2u);
    auto* second = content.Child(1).GetComponent<CrossAdItemPopup>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->textGameTitle->text, "Beta");
    EXPECT_EQ(second->imageIcon->sprite, CachedIcon);
    // The icon is set to the fixed default size whatever the image's own size is, so entries line
    // up in the list.
    EXPECT_EQ(second->imageIcon->GetComponent<Engine::Ui::RectTransform>()->sizeDelta,
              (Engine::Vec2{CrossAdItemPopup::defaultWidthHeight, CrossAdItemPopup::defaultWidthHeight}));

    // The second entry is clicked because a handler tied to the first game would go unnoticed if
    // Alpha were used.
    second->OnClicked();
    EXPECT_EQ(game.opener->opened, std::vector<std::string>{StorePage("com.kestrun.beta")});
}

TEST_F(CrossAdViews, ThePromotionButtonOpensTheGameItShowsAndARefusedPageIsOnlyLogged) {
    game.Start();
    CrossAdItemButton& button = *Cross().crossAdsButton;
    EXPECT_EQ(button.textGameTitle->text, "Fixture Game");
    EXPECT_EQ(button.Owner().LocalScale(), (Engine::Vec3{0, 0, 0}));  // hidden until a screen shows it

    button.Show();
    game.t.Run(1.0);
    EXPECT_EQ(button.Owner().LocalScale(), (Engine::Vec3{0, 0, 0}));  // it waits 1.5 s before growing
    // 2.2 seconds have now passed since Show: the 1.5 of waiting and 0.7 more, enough for the
    // button to reach full size.
    game.t.Run(1.2);
    EXPECT_EQ(button.Owner().LocalScale(), (Engine::Vec3{1, 1, 1}));

    // The opener still notes the address but returns false, as when the system refuses the page.
    // The click must then leave a log line and nothing worse.
    game.opener->accept = false;
    Engine::LogCapture log;
    button.OnClicked();
    EXPECT_EQ(game.opener->opened, std::vector<std::string>{StorePage("com.kestrun.fixturegame")});
    EXPECT_TRUE(log.Contains("not opened"));
}

}  // namespace
}  // namespace Brindlo::Ads
