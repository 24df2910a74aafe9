#pragma once
// The operating system's local notification service, shaped after Android's
// (channels, notifications scheduled for a fire time, the tray), and the
// localisation lookup that gives a named phrase in the current language.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brindlo::Platform {

// Android's importance levels.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
// Android's lock-screen visibility.
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    std::vector<std::int64_t> vibrationPattern;  // milliseconds; empty: the system's
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string intentData;  // handed back when the notification opens the app
    int number = -1;         // badge number; -1: none
    bool shouldAutoCancel = false;
    std::chrono::system_clock::time_point fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

// A notification as the service knows it: with its id and channel.
struct NotificationIntent {
    LocalNotification notification;
    int id = 0;
    std::string channel;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules for `notification.fireTime`; returns the id the service assigned.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    // Schedules under the caller's id, replacing a notification that has it.
    virtual void SendNotificationWithExplicitId(const LocalNotification& notification, const std::string& channelId,
                                                int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // The notification the player tapped to open the app, if any.
    virtual std::optional<NotificationIntent> GetLastNotificationIntent() = 0;
    // A notification arrived while the app runs. Handlers run on the main thread.
    using ReceivedHandler = std::function<void(const NotificationIntent&)>;
    virtual int SubscribeReceived(ReceivedHandler handler) = 0;
    virtual void UnsubscribeReceived(int token) = 0;
};

class ILocalization {
public:
    virtual ~ILocalization() = default;
    // A language code such as "en" or "es".
    virtual std::string CurrentLanguage() const = 0;
    // None when the phrase has no text in the current language.
    virtual std::optional<std::string> GetText(const std::string& phrase) const = 0;
};

}  // namespace Brindlo::Platform
