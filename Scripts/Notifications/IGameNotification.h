#pragma once
// One local notification, whatever the system that shows it.
#include <chrono>
#include <optional>
#include <string>

namespace Brindlo::Notifications {

using NotificationTime = std::chrono::system_clock::time_point;

class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    // None until scheduled or set.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(const std::string& body) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(const std::string& subtitle) = 0;
    // Handed back when the notification opens the app.
    virtual std::string Data() const = 0;
    virtual void SetData(const std::string& data) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(const std::string& group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> badge) = 0;
    // Removed from the tray when tapped.
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool autoCancel) = 0;
    virtual std::optional<NotificationTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<NotificationTime> time) = 0;
    // True once handed to the notification service.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(const std::string& icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(const std::string& icon) = 0;
};

}  // namespace Brindlo::Notifications
