/*
 * Holds what is needed to send one notification and maps the general notification interface onto
 * it. Texts, icons, badge and time live in the platform record, while id, channel and the
 * scheduled flag are kept beside it. The adapter reads the record and channel when it sends, then
 * stores the id and marks the object as scheduled.
 */
#pragma once
// A notification as Android's service takes it: its record, the channel it is
// sent on, and the id the service gave it.
#include <optional>
#include <string>

#include "Scripts/Notifications/IGameNotification.h"
#include "platform/services/notifications.h"

namespace Brindlo::Notifications::Android {

class AndroidGameNotification final : public IGameNotification {
public:
    // For a new notification: the id stays empty until a caller or the service supplies one.
    explicit AndroidGameNotification(std::string channelId) : channel(std::move(channelId)) {}
    // For a notification that comes back from the service, with the id it already has.
    AndroidGameNotification(Platform::LocalNotification notification, int id, std::string channelId)
        : record(std::move(notification)), id(id), channel(std::move(channelId)) {}

    std::optional<int> Id() const override { return id; }
    void SetId(std::optional<int> value) override { id = value; }
    std::string Title() const override { return record.title; }
    void SetTitle(const std::string& value) override { record.title = value; }
    std::string Body() const override { return record.text; }
    void SetBody(const std::string& value) override { record.text = value; }
    std::optional<std::string> Subtitle() const override { return std::nullopt; }  // Android has none
    void SetSubtitle(const std::string&) override {}
    std::string Data() const override { return record.intentData; }
    void SetData(const std::string& value) override { record.intentData = value; }
    std::string Group() const override { return channel; }
    // The group is the channel, so setting it replaces the one given at construction and decides
    // where the notification is sent.
    void SetGroup(const std::string& value) override { channel = value; }
    std::optional<int> BadgeNumber() const override;
    // None is stored as -1, so an explicit -1 also reads back as none.
    void SetBadgeNumber(std::optional<int> value) override { record.number = value.value_or(NoBadge); }
    bool ShouldAutoCancel() const override { return record.shouldAutoCancel; }
    void SetShouldAutoCancel(bool value) override { record.shouldAutoCancel = value; }
    std::optional<NotificationTime> DeliveryTime() const override { return record.fireTime; }
    // A fire time is required: none is refused with std::invalid_argument.
    void SetDeliveryTime(std::optional<NotificationTime> value) override;
    bool Scheduled() const override { return scheduled; }
    std::string SmallIcon() const override { return record.smallIcon; }
    void SetSmallIcon(const std::string& value) override { record.smallIcon = value; }
    std::string LargeIcon() const override { return record.largeIcon; }
    void SetLargeIcon(const std::string& value) override { record.largeIcon = value; }

    // A reference into this object, valid only while the object lives.
    const Platform::LocalNotification& Record() const { return record; }
    // One way: nothing resets the flag. The manager skips marked entries when it hands over its
    // queue.
    void MarkScheduled() { scheduled = true; }

    static constexpr int NoBadge = -1;

private:
    Platform::LocalNotification record;
    std::optional<int> id;
    std::string channel;
    // Stays false for notifications wrapped from the service, since neither constructor sets it.
    bool scheduled = false;
};

}  // namespace Brindlo::Notifications::Android
