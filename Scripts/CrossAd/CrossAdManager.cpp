/*
 * Chooses which promoted games are offered and gets their icons ready. OnStart puts an authored
 * default on the button and begins polling the remote configuration; the first non-empty string
 * goes to Init, which appends the accepted records and starts FetchIcons. Until that routine has
 * walked the whole list, initOk stays false and ChoiceList answers with the authored defaults. The
 * same object also places the button under a given parent, slides in the overlay's top panel,
 * hands out creative level templates and opens store pages.
 */
#include "Scripts/CrossAd/CrossAdManager.h"

#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/CrossAd/CrossAdItemButton.h"
#include "Scripts/CrossAd/CrossAdList.h"
#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/net/Net.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Ads {

Engine::Ref<CrossAdManager> CrossAdManager::instance;

namespace {
// GetAllCrossAds returns a reference, so its empty answer has to be a vector that outlives the
// call.
const std::vector<CrossAdItem>& NoItems() {
    static const std::vector<CrossAdItem> none;
    return none;
}

// Shared by FetchIcons and the download callback, which may come after the routine has stopped
// waiting.
struct IconAnswer {
    bool done = false;
    Engine::ImageDownloadResult result;
};
}  // namespace

void CrossAdManager::Describe(Engine::TypeBuilder<CrossAdManager>& t) {
    t.Field("listLevelCreativeGO", &CrossAdManager::listLevelCreativeGO)
        .Field("crossAdsButton", &CrossAdManager::crossAdsButton)
        .Field("crossAdsButtonTrans", &CrossAdManager::crossAdsButtonTrans)
        .Field("intersUI", &CrossAdManager::intersUI)
        .Field("topPanelRect", &CrossAdManager::topPanelRect)
        .Field("defaultTexture", &CrossAdManager::defaultTexture)
        .Field("defaultCrossAdItems", &CrossAdManager::defaultCrossAdItems)
        .Field("pellorStoreId", &CrossAdManager::pellorStoreId)
        .Method("OnOpenPellorInStore", &CrossAdManager::OnOpenPellorInStore);
}

void CrossAdManager::OnCreate() {
    if (instance && instance.Get() != this) {
        // OnStart and GetAllCrossAds test this flag, so an object on its way out starts no polling
        // and offers no items.
        duplicate_ = true;
        GetScene().Destroy(Owner());
        return;
    }
    instance = this;
    Owner().MarkPersistent();
}

void CrossAdManager::OnDestroy() {
    // A duplicate goes away while the first manager lives on, so it must leave the reference
    // alone.
    if (instance.Get() == this) instance = nullptr;
}

void CrossAdManager::OnStart() {
    if (duplicate_) return;
    // Reset before InitOnceCrossAds, whose pick goes through ChoiceList: with initOk false the
    // button starts with an authored default.
    initOk = false;
    listCrossAdItems.clear();
    InitOnceCrossAds();
    ShowIntersUI(false);
    InvokeRepeating("CheckRemoteList", [this] { CheckRemoteList(); }, 0, RemoteListCheckSeconds);
}

// ---- choosing items ------------------------------------------------------------------

const std::vector<CrossAdItem>& CrossAdManager::ChoiceList() const {
    // Parsed items count only once the icon walk is over and there is at least one; the defaults
    // may be empty too, so the pickers below check again.
    return initOk && !listCrossAdItems.empty() ? listCrossAdItems : defaultCrossAdItems;
}

// Returns a copy, which later growth of the list cannot disturb; with nothing to choose from it is
// a default-constructed item.
CrossAdItem CrossAdManager::GetRandomCrossAd() const {
    const auto& list = ChoiceList();
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(GetEngine().Rng().Range(0, static_cast<int>(list.size())))];
}

CrossAdItem CrossAdManager::GetOnceCrossAd() const {
    const auto& list = ChoiceList();
    return list.empty() ? CrossAdItem{} : list.front();
}

const std::vector<CrossAdItem>& CrossAdManager::GetAllCrossAds() const { return duplicate_ ? NoItems() : ChoiceList(); }

std::shared_ptr<const Engine::ObjectTemplate> CrossAdManager::GetRandomCreativeLevelGO() {
    if (listLevelCreativeGO.empty()) return nullptr;
    const auto pick = GetEngine().Rng().Range(0, static_cast<int>(listLevelCreativeGO.size()));
    const std::string& path = listLevelCreativeGO[static_cast<std::size_t>(pick)];
    auto levelTemplate = GetEngine().GetResources().LoadTemplate(path);
    // A template that loads but lacks either controller is reported as a content error and then
    // treated like one that did not load.
    if (levelTemplate &&
        (!levelTemplate->RootHasComponent("LevelController") || !levelTemplate->RootHasComponent("LevelCreativeController"))) {
        Engine::Log::ContentError(path + ".json", "/components",
                                  "a creative level's root needs a LevelController and a LevelCreativeController");
        return nullptr;
    }
    return levelTemplate;
}

void CrossAdManager::InitOnceCrossAds() {
    if (auto* button = crossAdsButton.Get()) button->Init(GetRandomCrossAd());
}

// ---- placing the button, the overlay ---------------------------------------------------

void CrossAdManager::InitTransform(Engine::SceneObject* parentTrans) {
    auto* button = crossAdsButtonTrans.Get();
    if (!button || !parentTrans) return;
    button->SetParent(parentTrans, true);
    // Zeroed after the reparenting, because local values are relative to the new parent.
    button->LocalPosition() = Engine::Vec3{0, 0, 0};
    button->LocalRotation() = Engine::Vec3{0, 0, 0};
}

void CrossAdManager::ShowIntersUI(bool isShow) {
    auto* overlay = intersUI.Get();
    if (!overlay) return;
    overlay->SetActive(isShow);
    auto* panel = topPanelRect.Get();
    // Hiding ends here; only showing, and only with a panel assigned, runs the slide.
    if (!isShow || !panel) return;
    // Ends a slide left from an earlier showing, which would otherwise write the same position.
    // The panel then starts at y 115 and travels 230 units down to -115 in half a second, with
    // OutBack carrying it slightly past before it settles.
    Engine::Tweens::KillAll(*panel);
    panel->anchoredPosition = Engine::Vec2{0, 115};
    Engine::Tweens::To(Engine::Field(*panel, panel->anchoredPosition.y), -115.0f, 0.5f).SetEase(Engine::Ease::OutBack);
}

bool CrossAdManager::IsIntersUIShown() const { return intersUI && intersUI->ActiveSelf(); }

// ---- store pages ---------------------------------------------------------------------

void CrossAdManager::OpenStorePage(const std::string& androidId) {
    const std::string url = CrossAdList::StorePageUrl(androidId);
    auto* opener = Engine::Engine::Instance().Service<Engine::IUrlOpener>();
    if (url.empty())
        Engine::Log::Warning("cross promotion: no store page for a malformed store id");
    else if (!opener)
        Engine::Log::Warning("cross promotion: this device cannot open store pages");
    else if (!opener->Open(url))
        Engine::Log::Warning("cross promotion: the store page was not opened: " + url);
    // Reached from all the branches above, so a click is reported even when no page was opened.
    Analytics::GameAnalytics::LogClickOnCrossGameAds(androidId);
}

void CrossAdManager::OnOpenPellorInStore() { OpenStorePage(pellorStoreId); }

// ---- a promotion list string -------------------------------------------------------------

void CrossAdManager::CheckRemoteList() {
    const std::string& list = Config::RemoteConfigsManager::Instance().GetCrossAdsList();
    if (remoteListRead_ || list.empty()) return;
    // Set as soon as a non-empty string is seen, whatever Init makes of it: a string without one
    // acceptable record also ends the polling.
    remoteListRead_ = true;
    CancelInvoke("CheckRemoteList");
    Init(list);
}

void CrossAdManager::Init(const std::string& crossAdsStr) {
    std::vector<std::string> problems;
    // Numbering continues from the items already held: with 3 in the list, the first new record
    // gets id 3.
    auto parsed = CrossAdList::Parse(crossAdsStr, static_cast<int>(listCrossAdItems.size()), &problems);
    for (const auto& problem : problems) Engine::Log::Warning("cross promotion list: " + problem);
    if (parsed.empty()) return;
    listCrossAdItems.insert(listCrossAdItems.end(), parsed.begin(), parsed.end());
    // A fetch under way walks on to the items added here.
    if (fetchingIcons_) return;
    fetchingIcons_ = true;
    StartRoutine(FetchIcons());
}

Engine::Routine CrossAdManager::FetchIcons() {
    // The size is read again on each pass and items are reached by index, because Init may append
    // while this routine is suspended; that can reallocate the vector and would invalidate
    // iterators and references.
    for (std::size_t i = 0; i < listCrossAdItems.size(); ++i) {
        auto* downloader = GetEngine().Service<Engine::IImageDownloader>();
        const std::string url = listCrossAdItems[i].PathInternet;
        if (url.empty() || !downloader) {
            listCrossAdItems[i].IconTexture = defaultTexture;
            continue;
        }
        // Held through a shared pointer by the callback, so an answer that comes after the
        // deadline still writes to live memory.
        auto answer = std::make_shared<IconAnswer>();
        downloader->Download(url, Engine::ImageDownloadLimits{}, [answer](const Engine::ImageDownloadResult& result) {
            answer->done = true;
            answer->result = result;
        });
        // Measured in unscaled time, so a paused or slowed game does not stretch the wait. Icons
        // load one after another: three that never answer take about 45 seconds in all.
        const double deadline = GetEngine().Time().unscaledTime + IconWaitSeconds;
        // Named, not a temporary: GCC 12 mis-destroys temporaries with captures inside co_await.
        Engine::WaitUntil answered{[this, answer, deadline] {
            return answer->done || GetEngine().Time().unscaledTime >= deadline;
        }};
        co_await std::move(answered);
        // An answer that is missing, failed or without a sprite name counts the same, and the item
        // keeps its place with the default icon.
        const bool usable = answer->done && answer->result.ok && !answer->result.sprite.empty();
        if (!usable)
            Engine::Log::Warning("cross promotion: icon of \"" + listCrossAdItems[i].Title + "\" not downloaded (" +
                                 (answer->done ? answer->result.error : std::string("no answer")) + "); default kept");
        listCrossAdItems[i].IconTexture = usable ? answer->result.sprite : defaultTexture;
    }
    // Set after the loop, not per icon, so ChoiceList switches from the defaults to a list in
    // which each item has had its icon assigned.
    initOk = true;
    fetchingIcons_ = false;
    co_await Engine::NextFrame{};
}

}  // namespace Brindlo::Ads
