#pragma once
// The adapter to Android's notification service.
#include <memory>
#include <string>

#include "Scripts/Notifications/Android/AndroidGameNotification.h"
#include "Scripts/Notifications/IGameNotificationsPlatform.h"
#include "Scripts/Notifications/LocalNotificationChannel.h"
#include "platform/services/notifications.h"

namespace Brindlo::Notifications::Android {

class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    // `service` belongs to the engine, which outlives the scene holding this adapter.
    explicit AndroidNotificationsPlatform(Platform::INotificationService& service);
    ~AndroidNotificationsPlatform() override;
    AndroidNotificationsPlatform(const AndroidNotificationsPlatform&) = delete;
    AndroidNotificationsPlatform& operator=(const AndroidNotificationsPlatform&) = delete;

    // The channel of the notifications CreateNotification makes.
    std::string DefaultChannelId;

    void RegisterChannel(const LocalNotificationChannel& channel);

    std::shared_ptr<IGameNotification> CreateNotification() override;
    // Refuses none (std::invalid_argument) and a notification of another system (std::logic_error).
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) override;
    void CancelNotification(int notificationId) override { service.CancelScheduledNotification(notificationId); }
    void DismissNotification(int notificationId) override { service.CancelDisplayedNotification(notificationId); }
    void CancelAllScheduledNotifications() override { service.CancelAllScheduledNotifications(); }
    void DismissAllDisplayedNotifications() override { service.CancelAllDisplayedNotifications(); }
    std::shared_ptr<IGameNotification> GetLastNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}

private:
    void OnReceived(const Platform::NotificationIntent& intent);

    Platform::INotificationService& service;
    int receivedToken = 0;
};

}  // namespace Brindlo::Notifications::Android
