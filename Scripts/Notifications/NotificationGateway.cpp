/*
 * Start-up registers one channel, then a delayed call queues a batch of reminders, working down
 * from ScheduleNotifications through ScheduleNotification to SendNotification, which fills in a
 * notification object and hands it to the manager. The manager reference is taken in OnCreate;
 * each later step that uses it looks it up again and does nothing if it is gone. The delivery
 * subscription runs from OnEnable to OnDisable.
 */
#include "Scripts/Notifications/NotificationGateway.h"

#include <chrono>

#include "Scripts/Core/NuboLogger.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/Strings.h"
#include "platform/engine/core/Random.h"
#include "platform/services/notifications.h"

namespace Brindlo::Notifications {
namespace {

std::string PhraseName(const char* format, int index) {
    return Core::NuboLogger::Format(format, {std::to_string(index)});
}

std::string OrDefault(const std::string& value, const char* fallback) {
    return value.empty() ? fallback : value;
}

// The ratio makes one unit a day, so 0.5 becomes 43200 seconds. Going through double keeps the
// fraction until the cast truncates it to the clock's tick.
NotificationTime DaysFromNow(float day) {
    const std::chrono::duration<double, std::ratio<86400>> offset(day);
    return std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(offset);
}

}  // namespace

void NotificationGateway::Describe(Engine::TypeBuilder<NotificationGateway>& t) {
    t.Field("notificationDays", &NotificationGateway::notificationDays);
}

void NotificationGateway::OnCreate() { notificationsManager = GetComponent<LocalNotificationsManager>(); }

void NotificationGateway::OnEnable() {
    if (auto* manager = notificationsManager.Get())
        subscriptions.Add<&NotificationGateway::OnLocalNotificationDelivered>(manager->LocalNotificationDelivered, this);
}

void NotificationGateway::OnDisable() { subscriptions.End(); }

void NotificationGateway::OnStart() {
    auto* manager = notificationsManager.Get();
    if (!manager) return;
    manager->Initialize({LocalNotificationChannel(ChannelId, "Default channel",
                                                  "Default channel for local notifications", NotificationStyle::Popup,
                                                  true, false, true, false, PrivacyMode::Public, std::nullopt)});
    // Queued after Initialize has been given the channel, because the notifications name that
    // channel by the same ChannelId.
    Kestrun::TaskUtil::Schedule(*this, [this] { ScheduleNotifications(); }, ScheduleDelayTime);
}

void NotificationGateway::ScheduleNotifications() {
    auto* manager = notificationsManager.Get();
    if (!manager) return;
    // Cancelling comes before the loop, so a second call replaces the series instead of adding to
    // it.
    manager->CancelAllNotifications();
    for (std::size_t i = 0; i < notificationDays.size(); ++i)
        ScheduleNotification(notificationDays[i], static_cast<int>(i));
}

std::string NotificationGateway::Localized(const std::string& phrase, std::string_view fallback) {
    auto* engine = Engine::Engine::TryInstance();
    auto* localization = engine ? engine->Service<Platform::ILocalization>() : nullptr;
    if (localization)
        if (auto text = localization->GetText(phrase)) return *text;
    // Reached when the engine, the service or the text is missing. The view is copied, so the
    // caller need not keep it alive.
    return std::string(fallback);
}

void NotificationGateway::ScheduleNotification(float day, int index) {
    const NotificationTime deliveryTime = DaysFromNow(day);
    // Each drawn number is both the phrase suffix and the array index: a 2 gives Title_2 with
    // NotificationTitles[2] as its fallback. TitleNum and BodyNum must therefore not exceed the
    // lengths of those arrays, 5 and 4.
    const int title = GetEngine().Rng().Range(0, TitleNum);
    const int body = GetEngine().Rng().Range(0, BodyNum);
    SendNotification(Localized(PhraseName(TitlePhraseNameFormat, title), Kestrun::Strings::NotificationTitles[title]),
                     Localized(PhraseName(BodyPhraseNameFormat, body), Kestrun::Strings::NotificationBodies[body]),
                     deliveryTime, index + 1, false);
}

void NotificationGateway::SendNotification(const std::string& title, const std::string& body,
                                           NotificationTime deliveryTime, std::optional<int> badgeNumber,
                                           bool reschedule, const std::string& channelId,
                                           const std::string& smallIcon, const std::string& largeIcon) {
    auto* manager = notificationsManager.Get();
    auto notification = manager ? manager->CreateNotification() : nullptr;
    if (!notification) return;
    notification->SetTitle(title);
    notification->SetBody(body);
    notification->SetGroup(OrDefault(channelId, ChannelId));
    notification->SetDeliveryTime(deliveryTime);
    notification->SetSmallIcon(OrDefault(smallIcon, SmallIconIdentifier));
    notification->SetLargeIcon(OrDefault(largeIcon, LargeIconIdentifier));
    if (badgeNumber) notification->SetBadgeNumber(badgeNumber);
    // The flag belongs to the queue entry, not to the notification, so it can be set only once the
    // manager has returned an entry.
    if (auto pending = manager->ScheduleNotification(notification)) pending->Reschedule = reschedule;
}

void NotificationGateway::OnLocalNotificationDelivered(std::shared_ptr<IGameNotification> notification) {
    if (!notification) return;
    // Dismissal works by id, so a notification without one is left alone.
    if (auto id = notification->Id())
        if (auto* manager = notificationsManager.Get()) manager->DismissNotification(*id);
}

}  // namespace Brindlo::Notifications
