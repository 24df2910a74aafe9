/*
 * Translates between optional values and the plain fields of the record: NoBadge reads as none,
 * and a missing time throws before the record changes.
 */
#include "Scripts/Notifications/Android/AndroidGameNotification.h"

#include <stdexcept>

namespace Brindlo::Notifications::Android {

std::optional<int> AndroidGameNotification::BadgeNumber() const {
    if (record.number == NoBadge) return std::nullopt;
    return record.number;
}

void AndroidGameNotification::SetDeliveryTime(std::optional<NotificationTime> value) {
    if (!value) throw std::invalid_argument("value");
    record.fireTime = *value;
}

}  // namespace Brindlo::Notifications::Android
