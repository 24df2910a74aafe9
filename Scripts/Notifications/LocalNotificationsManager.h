#pragma once
// A general manager of local notifications: registers channels, creates and
// schedules notifications through the system's adapter, optionally keeps a queue
// of pending ones while the game has focus, and reports deliveries and expiries.
#include <chrono>
#include <memory>
#include <vector>

#include "Scripts/Events/ANuboEvent.h"
#include "Scripts/Notifications/IGameNotification.h"
#include "Scripts/Notifications/IGameNotificationsPlatform.h"
#include "Scripts/Notifications/LocalNotificationChannel.h"
#include "Scripts/Notifications/PendingNotification.h"
#include "platform/engine.h"

namespace Brindlo::Notifications {

// Flags. Only Queue changes what the manager does.
enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
};

class LocalNotificationsManager : public Engine::Component {
public:
    // Kept for the pending-notification store; the queue is not saved (the
    // reminder series is rebuilt at every start).
    static constexpr const char* DefaultFilename = "notifications.bin";
    // A queued notification closer than this when the queue is handed over is dropped.
    static constexpr std::chrono::seconds MinimumNotificationTime{2};

    OperatingMode mode = OperatingMode::QueueClearAndReschedule;
    bool autoBadging = true;

    OperatingMode Mode() const { return mode; }
    bool AutoBadging() const { return autoBadging; }
    bool Initialized() const { return initialized; }
    IGameNotificationsPlatform* Platform() const { return platform.get(); }
    const std::vector<std::shared_ptr<PendingNotification>>& PendingNotifications() const { return pending; }

    // A notification arrived while the game is in the foreground.
    Kestrun::ANuboEvent<std::shared_ptr<IGameNotification>> LocalNotificationDelivered;
    // A queued notification's delivery time passed.
    Kestrun::ANuboEvent<std::shared_ptr<PendingNotification>> LocalNotificationExpired;

    // Once; later calls do nothing. Every other operation waits for it.
    void Initialize(const std::vector<LocalNotificationChannel>& channels);
    std::shared_ptr<IGameNotification> CreateNotification();
    // With the Queue bit a dated notification is queued and its queue entry
    // returned; otherwise it goes to the service at once and none is returned.
    std::shared_ptr<PendingNotification> ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);
    void CancelNotification(int notificationId);
    void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();
    std::shared_ptr<IGameNotification> GetLastNotification();
    // Hands the queue to the service (the manager does so when the game loses focus).
    void ProcessQueueMode();

    static void Describe(Engine::TypeBuilder<LocalNotificationsManager>& t);

protected:
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    bool HasQueueBit() const { return (static_cast<int>(mode) & static_cast<int>(OperatingMode::Queue)) != 0; }
    void OnForegrounding();
    void OnNotificationReceived(std::shared_ptr<IGameNotification> notification);
    void RemoveFirstQueued(std::optional<int> id, bool noneMatchesNone);
    void DropExpired();
    void DropTooSoon();
    bool AutoNumberBadges();

    std::unique_ptr<IGameNotificationsPlatform> platform;
    std::vector<std::shared_ptr<PendingNotification>> pending;
    bool initialized = false;
    bool inForeground = true;
};

// An id for a notification that has none: a non-negative hash of the local time
// to the microsecond ("yyMMddHHmmssffffff").
int NotificationIdFromTime(NotificationTime time);

}  // namespace Brindlo::Notifications

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Notifications::OperatingMode> {
    static constexpr std::array<EnumEntry, 6> entries{{{"NoQueue", 0},
                                                       {"Queue", 1},
                                                       {"ClearOnForegrounding", 2},
                                                       {"QueueAndClear", 3},
                                                       {"RescheduleAfterClearing", 4},
                                                       {"QueueClearAndReschedule", 7}}};
};
