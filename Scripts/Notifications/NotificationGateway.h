#pragma once
// The game's reminders: at every start the reminders of earlier runs are
// cancelled and a fresh series is scheduled, one per entry of notificationDays,
// each with a random localised title and body and badges 1, 2, 3 ... A reminder
// that arrives while the game is in the foreground leaves the tray at once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Events/Subscriptions.h"
#include "Scripts/Notifications/LocalNotificationsManager.h"
#include "platform/engine.h"

namespace Brindlo::Notifications {

class NotificationGateway : public Engine::Component {
public:
    static constexpr const char* ChannelId = "notification_channel";
    static constexpr const char* LargeIconIdentifier = "large_icon";
    static constexpr const char* SmallIconIdentifier = "small_icon";
    static constexpr float ScheduleDelayTime = 1.0f;
    static constexpr const char* TitlePhraseNameFormat = "Title_{0}";
    static constexpr int TitleNum = 5;
    static constexpr const char* BodyPhraseNameFormat = "Body_{0}";
    static constexpr int BodyNum = 4;

    // Days from the moment of scheduling; fractions of a day allowed.
    std::vector<float> notificationDays;
    Engine::Ref<LocalNotificationsManager> notificationsManager;

    // Empty channel and icons take the game's defaults.
    void SendNotification(const std::string& title, const std::string& body, NotificationTime deliveryTime,
                          std::optional<int> badgeNumber = std::nullopt, bool reschedule = false,
                          const std::string& channelId = {}, const std::string& smallIcon = {},
                          const std::string& largeIcon = {});
    void ScheduleNotifications();
    void ScheduleNotification(float day, int index);
    void OnLocalNotificationDelivered(std::shared_ptr<IGameNotification> notification);

    // The text of a phrase in the current language, else `fallback`.
    static std::string Localized(const std::string& phrase, std::string_view fallback);

    static void Describe(Engine::TypeBuilder<NotificationGateway>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Kestrun::Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Notifications
