#pragma once
// The adapter between the notifications manager and one system's notification
// service. Android's is AndroidNotificationsPlatform; another system brings its own.
#include <memory>
#include <optional>

#include "Scripts/Events/ANuboEvent.h"
#include "Scripts/Notifications/IGameNotification.h"

namespace Brindlo::Notifications {

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    // A notification was delivered while the app runs.
    Kestrun::ANuboEvent<std::shared_ptr<IGameNotification>> NotificationReceived;

    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) = 0;
    // A scheduled one.
    virtual void CancelNotification(int notificationId) = 0;
    // A displayed one.
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    // The notification that opened the app, if any.
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

}  // namespace Brindlo::Notifications
