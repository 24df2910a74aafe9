#pragma once
#include <memory>

#include "Scripts/Notifications/IGameNotification.h"

namespace Brindlo::Notifications {

// A notification held in the manager's queue.
struct PendingNotification {
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification)
        : Notification(std::move(notification)) {}

    bool Reschedule = false;
    std::shared_ptr<IGameNotification> Notification;
};

}  // namespace Brindlo::Notifications
