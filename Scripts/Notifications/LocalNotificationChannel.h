#pragma once
// One notification channel to register with the operating system.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brindlo::Notifications {

// The importance of a channel (Android's none, low, default and high).
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
// Visibility on the lock screen (Android's values).
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

struct LocalNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;  // may bypass do-not-disturb
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern;  // milliseconds

    LocalNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

    LocalNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                             bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy,
                             const std::optional<std::vector<std::int64_t>>& vibrationPattern)
        : Id(std::move(id)),
          Name(std::move(name)),
          Description(std::move(description)),
          ShowsBadge(showsBadge),
          ShowLights(showLights),
          Vibrates(vibrates),
          HighPriority(highPriority),
          Style(style),
          Privacy(privacy) {
        if (vibrationPattern) VibrationPattern = std::vector<int>(vibrationPattern->begin(), vibrationPattern->end());
    }
};

}  // namespace Brindlo::Notifications
