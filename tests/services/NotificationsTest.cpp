// The notification service stand-in: what the game schedules is kept in the
// data folder, listed by the report, and delivered when its time comes.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/services/notifications.h"
#include "services/Reports.h"
#include "services/local/LocalNotifications.h"
#include "tests/services/ServiceHarness.h"
#include "tests/support/ListedReminders.h"

namespace Brindlo::Testing {
namespace {

using namespace std::chrono;
using Platform::LocalNotification;
using Platform::NotificationIntent;
using State = Services::LocalNotificationService::State;

// The id that ties a notification to its channel: GameChannel registers it, and the tests send on
// it and look it up by it.
const char* Channel = "notification_channel";

Platform::NotificationChannel GameChannel() {
    Platform::NotificationChannel c;
    c.id = Channel;
    c.name = "Default channel";
    c.description = "Default channel for local notifications";
    c.importance = Platform::NotificationImportance::High;
    return c;
}

// The number set here comes back as "badge" in the listing, which lets a test tell its reminders
// apart.
LocalNotification Reminder(system_clock::time_point at, int badge, std::string title = "The girl is in danger.") {
    LocalNotification n;
    n.title = std::move(title);
    n.text = "Please!";
    n.number = badge;
    n.fireTime = at;
    n.smallIcon = "small_icon";
    n.largeIcon = "large_icon";
    return n;
}

std::vector<nlohmann::json> Listed(const std::filesystem::path& dataDir) { return Testing::ListedReminders(dataDir); }

TEST(Notifications, ScheduledRemindersSurviveARestartAndAreListed) {
    TempDir data;
    ManualClock clock;
    // The clock moves only when a test advances it. It stands at 2026-03-14 09:00 UTC here, which
    // is why the reminder one day out is listed below for 09:00 on the 15th.
    const auto start = clock.Now();
    std::vector<int> ids;
    {
        // The first launch lives in its own scope, so the harness has shut down before the data
        // folder is read and a second one is started on it.
        HarnessOptions o;
        o.dataDir = data.Path();
        o.clock = clock;
        ServiceHarness h(o);
        auto& service = h.Get<Platform::INotificationService>();
        service.RegisterChannel(GameChannel());
        // Reminders 1, 3 and 7 days out, given in another order.
        for (auto [days, badge] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{7, 3}})
            ids.push_back(service.SendNotification(Reminder(start + days * 24h, badge), Channel));
    }
    auto listed = Listed(data.Path());
    ASSERT_EQ(listed.size(), 3u);
    // Badges are numbered by fire time but were sent as 2, 1, 3, so reading 1, 2, 3 shows that the
    // listing sorts and does not just repeat the order of sending.
    std::vector<int> badges;
    for (auto& line : listed) badges.push_back(line["badge"]);
    EXPECT_EQ(badges, (std::vector<int>{1, 2, 3}));  // by fire time
    EXPECT_EQ(listed[0]["channel"], Channel);
    EXPECT_EQ(listed[0]["state"], "scheduled");
    EXPECT_EQ(listed[0]["small_icon"], "small_icon");
    EXPECT_EQ(listed[0]["large_icon"], "large_icon");
    EXPECT_EQ(listed[0]["fire_time_utc"], "2026-03-15T09:00:00Z");
    EXPECT_DOUBLE_EQ(listed[0]["fire_time"].get<double>(), Services::UnixSeconds(start + 24h));

    // The next start finds them, with the channel, and gives new ids past them.
    HarnessOptions o;
    o.dataDir = data.Path();
    // With the clock unmoved, all three reminders still lie in the future at this start, so none
    // of them has left the schedule.
    o.clock = clock;
    ServiceHarness h(o);
    auto& local = *h.services().notifications;
    ASSERT_EQ(local.Entries().size(), 3u);
    // This launch has not registered the channel, so it can only have come from the data folder.
    ASSERT_TRUE(local.Channel(Channel));
    EXPECT_EQ(local.Channel(Channel)->importance, Platform::NotificationImportance::High);
    int next = local.SendNotification(Reminder(start + 24h, 4), Channel);
    // An id that was used again would replace the stored reminder that has it, so numbering has to
    // go on past the largest one kept.
    EXPECT_GT(next, *std::max_element(ids.begin(), ids.end()));
    // Every start replaces the whole series.
    local.CancelAllScheduledNotifications();
    // The listing is read from the data folder and not from the running service, so the
    // cancellation has to be written out first.
    h.services().Flush();
    EXPECT_TRUE(Listed(data.Path()).empty());
}

TEST(Notifications, ADueReminderGoesToTheTrayAndIsReportedOnTheMainThread) {
    ServiceHarness h;
    auto& service = h.Get<Platform::INotificationService>();
    service.RegisterChannel(GameChannel());
    std::vector<std::pair<int, std::uint64_t>> received;
    std::vector<std::thread::id> threads;
    // Each report is noted with the frame it came in, so that the test can check when it arrived
    // as well as that it did.
    service.SubscribeReceived([&](const NotificationIntent& n) {
        received.push_back({n.id, h.FrameCount()});
        threads.push_back(std::this_thread::get_id());
    });
    int soon = service.SendNotification(Reminder(h.clock().Now() + 90s, 1), Channel);
    int later = service.SendNotification(Reminder(h.clock().Now() + 24h, 2), Channel);
    // The clock has not moved, so running frames alone must not make anything due.
    h.Frames(2);
    EXPECT_TRUE(received.empty());
    // Two minutes take the clock past the reminder at 90 seconds, but not past the one a day out.
    h.clock().Advance(2min);
    // The next frame is the first to see the new time, and the report follows one frame later. If
    // the count is 2 here, dueAt is 3 and the report belongs to frame 4, the second of the two
    // frames run below.
    const auto dueAt = h.FrameCount() + 1;
    h.Frames(2);
    EXPECT_EQ(received, (std::vector<std::pair<int, std::uint64_t>>{{soon, dueAt + 1}}));
    EXPECT_EQ(threads.front(), std::this_thread::get_id());
    // This is a reference to the service's own entries, so the checks after each cancel see its
    // effect without asking again.
    auto& entries = h.services().notifications->Entries();
    EXPECT_EQ(entries.at(soon).state, State::Displayed);
    EXPECT_EQ(entries.at(later).state, State::Scheduled);
    // Dismissed from the tray while the player is in the game.
    service.CancelScheduledNotification(soon);  // not scheduled any more: stays
    EXPECT_TRUE(entries.count(soon));
    service.CancelDisplayedNotification(soon);
    EXPECT_FALSE(entries.count(soon));
}

TEST(Notifications, WhatFellDueWhileTheGameWasClosedIsInTheTrayAndCanOpenIt) {
    TempDir data;
    ManualClock clock;
    // The id is kept outside the three launches, because the later ones look up what the first one
    // sent.
    int id = 0;
    {
        HarnessOptions o;
        o.dataDir = data.Path();
        o.clock = clock;
        ServiceHarness h(o);
        auto& service = h.Get<Platform::INotificationService>();
        service.RegisterChannel(GameChannel());
        auto n = Reminder(clock.Now() + 24h, 1);
        // The intent data must come through the tap and the restart unchanged; the last launch
        // reads it back.
        n.intentData = "reminder";
        n.shouldAutoCancel = true;
        id = service.SendNotification(n, Channel);
    }
    // The reminder falls due at 24 hours, while no harness exists to deliver it.
    clock.Advance(25h);
    {
        HarnessOptions o;
        o.dataDir = data.Path();
        o.clock = clock;
        ServiceHarness h(o);
        int received = 0;
        // The subscription is made before any frame runs, so a report for the missed reminder
        // would be counted.
        h.Get<Platform::INotificationService>().SubscribeReceived([&](const NotificationIntent&) { ++received; });
        h.Frames(3);
        EXPECT_EQ(received, 0);  // it arrived while the game was not running
        EXPECT_EQ(h.services().notifications->Entries().at(id).state, State::Displayed);
        // Being in the tray is not enough: until the player taps the notification, there is no
        // intent that opened the game.
        EXPECT_FALSE(h.Get<Platform::INotificationService>().GetLastNotificationIntent());
        h.services().notifications->Tap(id);  // the player taps it, and the game comes up
        EXPECT_FALSE(h.services().notifications->Entries().count(id));  // auto-cancel
    }
    HarnessOptions o;
    o.dataDir = data.Path();
    o.clock = clock;
    ServiceHarness h(o);
    // The tap was made in the launch before, so its intent has to reach this one through the data
    // folder. The entry itself was removed by the tap, so the intent must carry the notification's
    // contents along.
    auto intent = h.Get<Platform::INotificationService>().GetLastNotificationIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->id, id);
    EXPECT_EQ(intent->notification.intentData, "reminder");
}

TEST(Notifications, WhatTheServiceDoesNotTake) {
    struct Case {
        const char* name;
        bool switchedOff;
        bool registerChannel;
    };
    // Each case has one reason to be refused: the first registers the channel, so only the switch
    // is left, and the second leaves notifications on, so only the channel is missing.
    const Case cases[] = {
        {"the player switched notifications off", true, true},
        {"an unregistered channel", false, false},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.local = {{"notifications", {{"fail", c.switchedOff}}}};
        ServiceHarness h(o);
        auto& service = h.Get<Platform::INotificationService>();
        if (c.registerChannel) service.RegisterChannel(GameChannel());
        service.SendNotification(Reminder(h.clock().Now() + 24h, 1), Channel);
        // Without the flush, an empty listing could just mean that a write was still waiting.
        h.services().Flush();
        EXPECT_TRUE(h.services().notifications->Entries().empty()) << c.name;
        EXPECT_TRUE(Listed(h.DataDir()).empty()) << c.name;
    }
}

TEST(Notifications, AnExplicitIdReplacesTheNotificationThatHasIt) {
    ServiceHarness h;
    auto& service = h.Get<Platform::INotificationService>();
    service.RegisterChannel(GameChannel());
    service.SendNotificationWithExplicitId(Reminder(h.clock().Now() + 24h, 1, "first"), Channel, 77);
    service.SendNotificationWithExplicitId(Reminder(h.clock().Now() + 48h, 1, "second"), Channel, 77);
    h.services().Flush();
    auto listed = Listed(h.DataDir());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["id"], 77);
    EXPECT_EQ(listed[0]["title"], "second");
    // Automatic numbering also has to move past ids the caller chose, or a later reminder could
    // one day land on 77 and replace it.
    EXPECT_GT(service.SendNotification(Reminder(h.clock().Now() + 24h, 1), Channel), 77);
}

TEST(Localization, ReminderPhrasesInTheCurrentLanguage) {
    struct Case {
        std::string language;
        std::string phrase;
        // No value means that there is no such phrase, which is not the same as an empty text.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"en", "Title_0", "The girl is in danger."},
        {"en", "Title_4", "We are almost there!"},
        {"en", "Body_3", "Fighting!"},
        {"es", "Title_2", "¡La misión es posible!"},
        {"es", "Body_1", "¡Vuelve y entra en acción!"},
        {"en", "Body_4", std::nullopt},      // there are four bodies
        {"fr", "Title_0", std::nullopt},     // no table: the game uses its fallback
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.local = {{"notifications", {{"language", c.language}}}};
        ServiceHarness h(o);
        auto& localization = h.Get<Platform::ILocalization>();
        // The language is reported as it was set, even for "fr", which has no phrases; only the
        // lookup comes back empty.
        EXPECT_EQ(localization.CurrentLanguage(), c.language);
        EXPECT_EQ(localization.GetText(c.phrase), c.text) << c.language << " " << c.phrase;
    }
}

TEST(Localization, EveryLanguageHasEveryReminderPhrase) {
    // The languages come from the service itself, so one added later is checked without a change
    // here. The counts match the five titles and four bodies.
    for (const auto& language : Services::LocalLocalization::Languages()) {
        Services::LocalLocalization localization(language);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(localization.GetText("Title_" + std::to_string(i))) << language << i;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(localization.GetText("Body_" + std::to_string(i))) << language << i;
    }
}

TEST(NotificationsReport, AMissingFolderIsAnError) {
    TempDir dir;
    std::ostringstream out, err;
    // The folder is never created inside the fresh temporary one. The error is told by the return
    // value 2, and the normal output must stay empty.
    EXPECT_EQ(Services::PrintNotifications(dir.Path() / "nope", out, err), 2);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace Brindlo::Testing
