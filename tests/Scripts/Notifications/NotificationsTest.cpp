// The reminder series: rebuilt at every start, queued or handed to the system by
// operating mode, in the player's language, and taken out of the tray when one
// arrives while the game is in the foreground.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Notifications/LocalNotificationsManager.h"
#include "Scripts/Notifications/NotificationGateway.h"
#include "Scripts/Strings.h"
#include "compose/GameApp.h"
#include "services/LocalServices.h"
#include "services/Reports.h"
#include "services/local/LocalNotifications.h"
#include "tests/support/ListedReminders.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Testing {
namespace {

using namespace std::chrono;
using Notifications::LocalNotificationsManager;
using Notifications::NotificationGateway;
using Notifications::OperatingMode;
using Services::LocalNotificationService;

// The channel id expected on the scheduled reminders. It has to match the one the gateway uses in
// the game.
constexpr const char* Channel = "notification_channel";

system_clock::time_point DaysAfter(system_clock::time_point t, float days) {
    // A day is a fixed 86400 s, and fractions count: 1.5 days is 36 hours. The cast cuts to the
    // clock's own tick, which the comparisons allow for with a small margin.
    return t + duration_cast<system_clock::duration>(duration<double, std::ratio<86400>>(days));
}

// The reminder object of the main scene on an engine with the local stand-ins.
class ReminderGame {
public:
    explicit ReminderGame(OperatingMode mode, const std::string& language = "en") {
        TestEngineOptions options;
        options.nullServices = false;
        // The order matters: the services are built on the engine, and the object comes last so
        // that its components start with the services already in place.
        t = std::make_unique<TestEngine>(options);
        // The language is passed as service settings, so it reaches the reminders the way a device
        // language would, not through the manager.
        nlohmann::json settings = {{"local", {{"notifications", {{"language", language}}}}}};
        std::vector<std::string> problems;
        services = Services::ProvideLocalServices(t->engine(),
                                                  Services::LocalServiceSettings::Parse(settings.dump(), &problems));
        // Both components sit on one object. The three entries in notificationDays give a series
        // of three reminders, which the tests below rely on for their counts and for badges 1 to
        // 3.
        nlohmann::json object = {
            {"name", "Notifications"},
            {"components",
             {{{"type", "LocalNotificationsManager"}, {"mode", std::string(Engine::EnumName(mode))}},
              {{"type", "NotificationGateway"}, {"notificationDays", {1, 3, 7}}}}}};
        root = t->Instantiate(object.dump());
    }
    ~ReminderGame() {
        // The services were created from the engine, so they are released before it is.
        services = {};
        t.reset();
    }

    // Dereferenced without a check, since the constructor's JSON always asks for this component.
    LocalNotificationsManager& Manager() { return *root->GetComponent<LocalNotificationsManager>(); }
    LocalNotificationService& Service() { return *services.notifications; }
    // Past the start-up and the one-second wait before the series is scheduled.
    void RunStartUp() { t->Run(1.5); }
    std::vector<LocalNotificationService::Entry> Held(LocalNotificationService::State state) {
        // The entries are copied, so a result does not change when the service later delivers or
        // removes notifications.
        std::vector<LocalNotificationService::Entry> out;
        for (const auto& [id, entry] : Service().Entries())
            if (entry.state == state) out.push_back(entry);
        return out;
    }

    std::unique_ptr<TestEngine> t;
    Services::LocalServices services;
    // Not owned here: the object belongs to the engine's scene and is gone once t is reset.
    Engine::SceneObject* root = nullptr;
};

// Reads from the data directory alone, so it works after the app that wrote the reminders has been
// destroyed.
std::vector<nlohmann::json> Listed(const std::filesystem::path& dataDir) { return Testing::ListedReminders(dataDir); }

TEST(Notifications, EveryStartOfTheGameReplacesTheSeries) {
    // Both starts share this directory, which is how the second one finds the series left by the
    // first.
    TempDir data;
    std::vector<float> days;
    std::vector<int> firstIds;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        // The exact moment of scheduling is unknown, but it lies between this reading and the one
        // taken after the app has ended. Each fire time must therefore fall between these two
        // readings plus its number of days.
        const auto before = system_clock::now();
        {
            // The app lives only inside this block, so it has shut down before the stored list is
            // read.
            App::AppOptions options;
            options.dataDir = data.Path();
            options.resourcesDir = KESTRUN_RESOURCES;
            options.seed = start;
            options.headless = true;
            App::GameApp app(options);
            ASSERT_TRUE(app.Start());
            auto* gateway = app.GetEngine().GetScene().Find("Main/Notifications")->GetComponent<NotificationGateway>();
            ASSERT_NE(gateway, nullptr);
            // Copied, because the gateway is destroyed together with the app.
            days = gateway->notificationDays;
            // Two seconds leave room for the one-second wait before the series is scheduled.
            app.RunHeadless(2);
        }
        const auto after = system_clock::now();
        ASSERT_FALSE(days.empty());

        const auto listed = Listed(data.Path());
        ASSERT_EQ(listed.size(), days.size());  // the earlier start's series is gone, not doubled
        // Entries are matched to days by position, so the list is expected in the order of the
        // series, with the badge counting up from 1.
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const auto& n = listed[i];
            EXPECT_EQ(n["state"], "scheduled");
            EXPECT_EQ(n["channel"], Channel);
            EXPECT_EQ(n["badge"], static_cast<int>(i) + 1);
            EXPECT_EQ(n["small_icon"], "small_icon");
            EXPECT_EQ(n["large_icon"], "large_icon");
            const double fire = n["fire_time"].get<double>();
            // For 3 days the fire time must be at least the first reading plus 259200 s. The
            // millisecond covers rounding in the conversion to seconds.
            EXPECT_GE(fire, Services::UnixSeconds(DaysAfter(before, days[i])) - 1e-3);
            EXPECT_LE(fire, Services::UnixSeconds(DaysAfter(after, days[i])) + 1e-3);
            // New ids in the second start show that its series was scheduled afresh and is not the
            // first one left standing.
            if (start == 1) firstIds.push_back(n["id"].get<int>());
            else EXPECT_EQ(std::count(firstIds.begin(), firstIds.end(), n["id"].get<int>()), 0);
        }
    }
}

TEST(Notifications, TheOperatingModeDecidesWhetherTheSeriesIsQueued) {
    for (OperatingMode mode : {OperatingMode::NoQueue, OperatingMode::Queue, OperatingMode::QueueClearAndReschedule}) {
        SCOPED_TRACE(std::string(Engine::EnumName(mode)));
        const bool queued = mode != OperatingMode::NoQueue;
        ReminderGame game(mode);
        game.RunStartUp();
        const auto scheduled = game.Held(LocalNotificationService::State::Scheduled);
        // A reference to the live queue, which may change when the focus is lost, so it is
        // inspected before that happens.
        const auto& queue = game.Manager().PendingNotifications();
        EXPECT_EQ(scheduled.size(), queued ? 0u : 3u);
        ASSERT_EQ(queue.size(), queued ? 3u : 0u);
        // In NoQueue mode the queue is empty and this loop has nothing to check.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            EXPECT_EQ(queue[i]->Notification->BadgeNumber(), static_cast<int>(i) + 1);
            // A queued notification already has its id, although the system has not been given it
            // yet.
            EXPECT_TRUE(queue[i]->Notification->Id().has_value());
            EXPECT_FALSE(queue[i]->Notification->Scheduled());
            EXPECT_FALSE(queue[i]->Reschedule);
        }

        // Going to the background hands a queue to the system.
        game.t->engine().SetFocus(false);
        const auto handedOver = game.Held(LocalNotificationService::State::Scheduled);
        ASSERT_EQ(handedOver.size(), 3u);
        std::vector<int> badges;
        for (const auto& entry : handedOver) badges.push_back(entry.intent.notification.number);
        // The entries come in the order of their ids, which need not be that of the badges, so the
        // badges are sorted before comparing.
        std::sort(badges.begin(), badges.end());
        EXPECT_EQ(badges, (std::vector<int>{1, 2, 3}));
    }
}

TEST(Notifications, RemindersSpeakThePlayersLanguage) {
    // Each reminder may carry any text of its language, so the tests ask for membership in a set
    // and not for one fixed text.
    struct Case {
        const char* language;
        std::set<std::string> titles;
        std::set<std::string> bodies;
    };
    // The English texts are taken from the game's own tables and follow any change there. The
    // Spanish ones below are written out and have to be changed together with the translation.
    const std::set<std::string> englishTitles(Kestrun::Strings::NotificationTitles.begin(),
                                              Kestrun::Strings::NotificationTitles.end());
    const std::set<std::string> englishBodies(Kestrun::Strings::NotificationBodies.begin(),
                                              Kestrun::Strings::NotificationBodies.end());
    const std::vector<Case> cases = {
        {"en", englishTitles, englishBodies},
        {"es",
         {"La chica está en peligro.", "La chica necesita tu ayuda ahora.", "¡La misión es posible!",
          "¡Estamos muy cerca del destino!", "¡Ya casi llegamos!"},
         {"¡Por favor!", "¡Vuelve y entra en acción!", "¡Vamos!", "¡Ánimo!"}},
        {"fr", englishTitles, englishBodies},  // no translation: the built-in texts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ReminderGame game(OperatingMode::NoQueue, c.language);
        game.RunStartUp();
        const auto scheduled = game.Held(LocalNotificationService::State::Scheduled);
        ASSERT_EQ(scheduled.size(), 3u);
        for (const auto& entry : scheduled) {
            // Title and body are checked apart from each other, so any pairing within one language
            // passes.
            EXPECT_TRUE(c.titles.count(entry.intent.notification.title)) << entry.intent.notification.title;
            EXPECT_TRUE(c.bodies.count(entry.intent.notification.text)) << entry.intent.notification.text;
        }
    }
}

TEST(Notifications, AReminderArrivingInTheForegroundLeavesTheTray) {
    for (bool inForeground : {true, false}) {
        SCOPED_TRACE(inForeground ? "in the foreground" : "in the background");
        ReminderGame game(OperatingMode::NoQueue);
        // The start-up runs first, while the game still has the focus. Its reminders are days
        // away, so only the one sent below can fall due.
        game.RunStartUp();
        game.t->engine().SetFocus(inForeground);
        Platform::LocalNotification due;
        due.title = "due";
        due.fireTime = system_clock::now() - seconds(1);
        // Sent straight to the service with a time already past, so the manager did not create it
        // and meets it only on arrival.
        const int id = game.Service().SendNotification(due, Channel);
        // A few frames give the service time to deliver the notification and the manager time to
        // take it out again.
        game.t->Frames(3);
        const auto& entries = game.Service().Entries();
        if (inForeground) {
            EXPECT_EQ(entries.count(id), 0u);
        } else {
            // Stops the test if the entry is missing, because at() below would throw.
            ASSERT_EQ(entries.count(id), 1u);
            EXPECT_EQ(entries.at(id).state, LocalNotificationService::State::Displayed);
        }
    }
}

// Keeps shared ownership of what it hears, so an expired notification can still be compared after
// the manager has dropped it.
struct ExpiryLog {
    std::vector<std::shared_ptr<Notifications::PendingNotification>> heard;
    void OnExpired(std::shared_ptr<Notifications::PendingNotification> p) { heard.push_back(std::move(p)); }
};

TEST(Notifications, AQueuedNotificationWhoseTimePassesIsReportedExpired) {
    // Queue mode keeps notifications in the manager, which is what lets it see their time pass.
    ReminderGame game(OperatingMode::Queue);
    game.RunStartUp();
    auto& manager = game.Manager();
    ExpiryLog log;
    // The listener is bound to the address of log, which is destroyed before game, so it is
    // removed at the end of the test.
    manager.LocalNotificationExpired.AddListener<&ExpiryLog::OnExpired>(&log);
    auto schedule = [&](system_clock::duration fromNow) {
        auto n = manager.CreateNotification();
        n->SetDeliveryTime(system_clock::now() + fromNow);
        return manager.ScheduleNotification(n);
    };
    auto passed = schedule(-seconds(1));
    auto later = schedule(hours(1));
    // One frame is enough to sort the two: the one due a second ago is reported and leaves the
    // queue, the one due in an hour stays.
    game.t->Frame();
    ASSERT_EQ(log.heard.size(), 1u);
    EXPECT_EQ(log.heard[0], passed);
    EXPECT_EQ(manager.PendingNotifications().size(), 3u + 1u);  // the series and the later one
    EXPECT_NE(std::find(manager.PendingNotifications().begin(), manager.PendingNotifications().end(), later),
              manager.PendingNotifications().end());
    manager.LocalNotificationExpired.RemoveListener<&ExpiryLog::OnExpired>(&log);
}

TEST(Notifications, TheManagerDoesNothingBeforeItIsInitialised) {
    TestEngineOptions options;
    options.nullServices = false;
    TestEngine t(options);
    std::vector<std::string> problems;
    auto services = Services::ProvideLocalServices(t.engine(), Services::LocalServiceSettings::Parse("{}", &problems));
    // There is no gateway on this object, so nothing initialises the manager until the test does
    // so itself.
    auto* root = t.Instantiate(R"({"name": "Alone", "components": [{"type": "LocalNotificationsManager"}]})");
    auto& manager = *root->GetComponent<LocalNotificationsManager>();
    // Before that, requests give null, so callers have to check the result.
    EXPECT_EQ(manager.CreateNotification(), nullptr);
    EXPECT_EQ(manager.GetLastNotification(), nullptr);

    // Initialising registers the channel with the service. Being the only one given, it also
    // becomes the group of a new notification.
    manager.Initialize({{Channel, "Default channel", "Default channel for local notifications"}});
    auto n = manager.CreateNotification();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Group(), Channel);
    EXPECT_TRUE(services.notifications->Channel(Channel).has_value());
}

}  // namespace
}  // namespace Brindlo::Testing
