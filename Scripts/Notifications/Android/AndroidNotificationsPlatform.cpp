/*
 * Carries notifications between the game's interfaces and Android's service. Outgoing ones are
 * created on the default channel, filled in by the caller and sent with their record and channel.
 * Incoming ones arrive through a subscription held for the lifetime of this object, are wrapped in
 * new notification objects and dispatched to listeners.
 */
#include "Scripts/Notifications/Android/AndroidNotificationsPlatform.h"

#include <stdexcept>

namespace Brindlo::Notifications::Android {
namespace {

std::shared_ptr<IGameNotification> Wrap(const Platform::NotificationIntent& intent) {
    return std::make_shared<AndroidGameNotification>(intent.notification, intent.id, intent.channel);
}

}  // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform(Platform::INotificationService& service)
    : service(service) {
    // The callback captures this object, so the token is kept for the destructor to unsubscribe
    // with; otherwise the service would go on calling a destroyed object.
    receivedToken =
        service.SubscribeReceived([this](const Platform::NotificationIntent& intent) { OnReceived(intent); });
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() { service.UnsubscribeReceived(receivedToken); }

void AndroidNotificationsPlatform::OnReceived(const Platform::NotificationIntent& intent) {
    // The wrapper is a new object, not the one that was scheduled, so listeners have to match the
    // two by id.
    NotificationReceived.Dispatch(Wrap(intent));
}

void AndroidNotificationsPlatform::RegisterChannel(const LocalNotificationChannel& channel) {
    Platform::NotificationChannel android;
    android.id = channel.Id;
    android.name = channel.Name;
    android.description = channel.Description;
    // The cast carries the number across unchanged, for example Popup as 4, so both enums must
    // keep the same values. The same holds for the lock screen visibility below.
    android.importance = static_cast<Platform::NotificationImportance>(channel.Style);
    android.canBypassDnd = channel.HighPriority;
    android.canShowBadge = channel.ShowsBadge;
    android.enableLights = channel.ShowLights;
    android.enableVibration = channel.Vibrates;
    android.lockScreenVisibility = static_cast<Platform::LockScreenVisibility>(channel.Privacy);
    if (channel.VibrationPattern)
        android.vibrationPattern.assign(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
    service.RegisterChannel(android);
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    // The channel id is copied now; changing DefaultChannelId later does not move notifications
    // already created.
    return std::make_shared<AndroidGameNotification>(DefaultChannelId);
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) {
    if (!gameNotification) throw std::invalid_argument("gameNotification");
    auto* notification = dynamic_cast<AndroidGameNotification*>(gameNotification.get());
    if (!notification)
        throw std::logic_error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    // An id chosen by the caller is used as it is. Otherwise the service picks one, which is
    // stored so that the notification can be cancelled by it later.
    if (auto id = notification->Id())
        service.SendNotificationWithExplicitId(notification->Record(), notification->Group(), *id);
    else
        notification->SetId(service.SendNotification(notification->Record(), notification->Group()));
    // Marked only after the send has returned, so an exception from the service leaves it
    // unscheduled.
    notification->MarkScheduled();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    auto intent = service.GetLastNotificationIntent();
    return intent ? Wrap(*intent) : nullptr;
}

}  // namespace Brindlo::Notifications::Android
