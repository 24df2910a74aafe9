/*
 * Sends notifications through a platform adapter, either at once or by way of a queue held while
 * the game has focus. Initialize builds the adapter, and until then, or where no service exists,
 * the operations do nothing or return null. In queue mode dated notifications wait in the pending
 * list, where each update drops and reports expired ones. Losing focus drops those due too soon,
 * numbers badges and hands the rest to the service; regaining focus empties the list. Handed-over
 * entries stay listed until then, told apart by their scheduled flag.
 */
#include "Scripts/Notifications/LocalNotificationsManager.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>

#include "Scripts/Notifications/Android/AndroidNotificationsPlatform.h"
#include "platform/services/notifications.h"

namespace Brindlo::Notifications {

void LocalNotificationsManager::Describe(Engine::TypeBuilder<LocalNotificationsManager>& t) {
    t.Field("mode", &LocalNotificationsManager::mode).Field("autoBadging", &LocalNotificationsManager::autoBadging);
}

// The text that is hashed has two digits for each date and time part and six for the microseconds:
// 5 March 2024, 14:07:09 and 42 microseconds gives "240305140709000042".
int NotificationIdFromTime(NotificationTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count() % 1000000;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, "%y%m%d%H%M%S") << std::setw(6) << std::setfill('0') << (micros < 0 ? 0 : micros);
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : text.str()) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Clearing the top bit keeps the result non-negative as an int.
    return static_cast<int>(hash & 0x7fffffffu);
}

void LocalNotificationsManager::Initialize(const std::vector<LocalNotificationChannel>& channels) {
    if (initialized) return;
    // Set even when no service is found; the adapter then stays null and a later call does not try
    // again.
    initialized = true;
    if (auto* service = GetEngine().Service<Brindlo::Platform::INotificationService>()) {
        auto android = std::make_unique<Android::AndroidNotificationsPlatform>(*service);
        for (const auto& channel : channels) android->RegisterChannel(channel);
        // The first channel becomes the default, so the order of the list matters.
        if (!channels.empty()) android->DefaultChannelId = channels.front().Id;
        platform = std::move(android);
    }
    pending.clear();
    if (platform) platform->NotificationReceived.AddListener<&LocalNotificationsManager::OnNotificationReceived>(this);
    OnForegrounding();
}

std::shared_ptr<IGameNotification> LocalNotificationsManager::CreateNotification() {
    if (!initialized || !platform) return nullptr;
    return platform->CreateNotification();
}

std::shared_ptr<PendingNotification> LocalNotificationsManager::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
    if (!notification || !initialized || !platform) return nullptr;
    if (HasQueueBit() && notification->DeliveryTime()) {
        // The queue needs an id now, because cancelling and delivery find entries by it and the
        // service has not yet given one.
        if (!notification->Id()) notification->SetId(NotificationIdFromTime(std::chrono::system_clock::now()));
        auto entry = std::make_shared<PendingNotification>(notification);
        pending.push_back(entry);
        return entry;
    }
    platform->ScheduleNotification(notification);
    return nullptr;
}

// Erases at most one entry, the first that matches. Two missing ids count as equal only if
// noneMatchesNone is set; a missing id never equals a present one.
void LocalNotificationsManager::RemoveFirstQueued(std::optional<int> id, bool noneMatchesNone) {
    auto match = [&](const std::shared_ptr<PendingNotification>& p) {
        auto queuedId = p->Notification->Id();
        if (!queuedId || !id) return noneMatchesNone && !queuedId && !id;
        return *queuedId == *id;
    };
    if (auto it = std::find_if(pending.begin(), pending.end(), match); it != pending.end()) pending.erase(it);
}

void LocalNotificationsManager::CancelNotification(int notificationId) {
    if (!initialized || !platform) return;
    // The notification may be with the service, in the queue or in both, so both are told.
    platform->CancelNotification(notificationId);
    RemoveFirstQueued(notificationId, false);
}

void LocalNotificationsManager::CancelAllNotifications() {
    if (!initialized || !platform) return;
    platform->CancelAllScheduledNotifications();
    pending.clear();
}

void LocalNotificationsManager::DismissNotification(int notificationId) {
    if (initialized && platform) platform->DismissNotification(notificationId);
}

void LocalNotificationsManager::DismissAllNotifications() {
    if (initialized && platform) platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> LocalNotificationsManager::GetLastNotification() {
    if (!initialized || !platform) return nullptr;
    return platform->GetLastNotification();
}

void LocalNotificationsManager::OnUpdate() {
    if (!pending.empty() && HasQueueBit()) DropExpired();
}

void LocalNotificationsManager::DropExpired() {
    const auto now = std::chrono::system_clock::now();
    for (std::size_t i = pending.size(); i-- > 0;) {
        auto time = pending[i]->Notification->DeliveryTime();
        // Entries without a time never expire, and one due exactly now waits for a later update.
        if (!time || *time >= now) continue;
        // This copy shares ownership, so the entry outlives its removal from the list and can be
        // passed to listeners.
        auto entry = pending[i];
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        LocalNotificationExpired.Dispatch(entry);
    }
}

void LocalNotificationsManager::OnFocus(bool hasFocus) {
    if (!initialized) return;
    inForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
        return;
    }
    // The queue is handed over before the adapter hears that the game is in the background.
    if (HasQueueBit()) ProcessQueueMode();
    if (platform) platform->OnBackground();
}

void LocalNotificationsManager::OnForegrounding() {
    // Runs whatever the mode is, also at the end of Initialize. Notifications already handed to
    // the service are not cancelled by this.
    pending.clear();
    if (platform) platform->OnForeground();
}

void LocalNotificationsManager::OnNotificationReceived(std::shared_ptr<IGameNotification> notification) {
    // Deliveries without focus are not reported, and their queue entries are left alone.
    if (!inForeground || !notification) return;
    LocalNotificationDelivered.Dispatch(notification);
    if (!pending.empty()) RemoveFirstQueued(notification->Id(), true);
}

// With the minimum of two seconds, an entry due in 1.5 seconds is dropped and one due in exactly
// two is kept. Entries already handed over stay, and no expiry event is sent for those dropped.
void LocalNotificationsManager::DropTooSoon() {
    const auto soonest = std::chrono::system_clock::now() + MinimumNotificationTime;
    for (std::size_t i = pending.size(); i-- > 0;) {
        const auto& n = pending[i]->Notification;
        auto time = n->DeliveryTime();
        if (!n->Scheduled() && time && *time < soonest)
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Numbers the dated entries not yet handed over 1, 2, 3 ... by delivery time,
// when no queued notification carries a badge of its own.
bool LocalNotificationsManager::AutoNumberBadges() {
    if (!autoBadging) return false;
    for (const auto& p : pending)
        if (p->Notification->BadgeNumber()) return false;
    // Dated entries come first, earliest first, and undated ones last; the stable sort keeps the
    // queue order among equals. The new order remains in the pending list.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        auto ta = a->Notification->DeliveryTime();
        auto tb = b->Notification->DeliveryTime();
        if (!ta || !tb) return ta.has_value() && !tb.has_value();
        return *ta < *tb;
    });
    // Entries due at 10:00, 9:00 and 9:30 get badges 3, 1 and 2.
    int badge = 1;
    for (const auto& p : pending)
        if (p->Notification->DeliveryTime() && !p->Notification->Scheduled()) p->Notification->SetBadgeNumber(badge++);
    return true;
}

void LocalNotificationsManager::ProcessQueueMode() {
    if (!initialized || !platform) return;
    // Dropping comes before numbering, so that removed entries leave no gaps in the badges.
    DropTooSoon();
    const bool numbered = AutoNumberBadges();
    // Goes from the last entry to the first. The scheduled check keeps a second call from sending
    // an entry twice.
    for (std::size_t i = pending.size(); i-- > 0;)
        if (!pending[i]->Notification->Scheduled()) platform->ScheduleNotification(pending[i]->Notification);
    // The numbers were meant for this sending only. Left in place, they would look like badges set
    // by the caller and stop automatic numbering the next time.
    if (numbered)
        for (const auto& p : pending) p->Notification->SetBadgeNumber(std::nullopt);
}

// The listener is removed while the adapter still exists. Afterwards the null adapter turns the
// other operations into no-ops, and as initialized stays true, Initialize does not build a new
// one.
void LocalNotificationsManager::OnDestroy() {
    if (platform)
        platform->NotificationReceived.RemoveListener<&LocalNotificationsManager::OnNotificationReceived>(this);
    platform.reset();
    inForeground = false;
}

}  // namespace Brindlo::Notifications
