#pragma once
// The operating system's notification service, as a stand-in: channels and
// notifications are kept in notifications.sqlite in the data folder, so what the
// game scheduled survives a restart and can be listed. A notification whose
// fire time passes while the game runs moves to the tray and is reported to the
// game; one that falls due while the game is closed is in the tray at the next
// start. Also the localisation lookup with the reminder phrases.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/services/notifications.h"
#include "services/local/Common.h"
#include "services/local/LocalSettings.h"

namespace Brindlo::Services {

class Courier;
namespace Sql {
class Database;
}

class LocalNotificationService final : public Platform::INotificationService,
                                       public std::enable_shared_from_this<LocalNotificationService> {
public:
    static constexpr const char* FileName = "notifications.sqlite";

    // `dataDir` empty: kept in memory only. Null when the store cannot be opened.
    static std::shared_ptr<LocalNotificationService> Open(const std::filesystem::path& dataDir,
                                                          std::shared_ptr<Courier> courier,
                                                          const LocalServiceSettings& settings, WallClock clock,
                                                          std::string* error);

    void RegisterChannel(const Platform::NotificationChannel& channel) override;
    int SendNotification(const Platform::LocalNotification& notification, const std::string& channelId) override;
    void SendNotificationWithExplicitId(const Platform::LocalNotification& notification, const std::string& channelId,
                                        int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    std::optional<Platform::NotificationIntent> GetLastNotificationIntent() override { return lastIntent_; }
    int SubscribeReceived(ReceivedHandler handler) override;
    void UnsubscribeReceived(int token) override { handlers_.erase(token); }

    enum class State { Scheduled, Displayed };
    struct Entry {
        Platform::NotificationIntent intent;
        State state = State::Scheduled;
    };
    // What the service holds, by id.
    const std::map<int, Entry>& Entries() const { return entries_; }
    std::optional<Platform::NotificationChannel> Channel(const std::string& id) const;

    // The player taps a notification in the tray: it becomes the one that opened
    // the app, for this run and the next start.
    void Tap(int id);
    // Moves what is due into the tray and reports it (the frame system calls it).
    void DeliverDue();
    // Waits until every change so far is on disk.
    void Flush();

private:
    LocalNotificationService(std::shared_ptr<Sql::Database> db, std::shared_ptr<Courier> courier,
                             const LocalServiceSettings& settings, WallClock clock);
    void Load();
    void Store(int id, const Entry& entry);
    void Erase(int id);
    void Schedule(const Platform::LocalNotification& notification, const std::string& channelId, int id);
    template <class Pick>
    void EraseWhere(Pick pick);

    std::shared_ptr<Sql::Database> db_;
    std::shared_ptr<Courier> courier_;
    NotificationSettings settings_;
    WallClock clock_;
    std::map<std::string, Platform::NotificationChannel> channels_;
    std::map<int, Entry> entries_;
    std::optional<Platform::NotificationIntent> lastIntent_;
    std::map<int, ReceivedHandler> handlers_;
    int nextHandler_ = 1;
    int nextId_ = 1;
};

// Checks the wall clock once a frame for notifications that fall due.
class NotificationClock final : public Engine::FrameSystem {
public:
    explicit NotificationClock(std::weak_ptr<LocalNotificationService> service) : service_(std::move(service)) {}
    void Tick(Engine::Engine&) override {
        if (auto service = service_.lock()) service->DeliverDue();
    }

private:
    std::weak_ptr<LocalNotificationService> service_;
};

// The phrases of the game's reminders in English and Spanish.
class LocalLocalization final : public Platform::ILocalization {
public:
    explicit LocalLocalization(std::string language) : language_(std::move(language)) {}
    std::string CurrentLanguage() const override { return language_; }
    std::optional<std::string> GetText(const std::string& phrase) const override;
    void SetLanguage(std::string language) { language_ = std::move(language); }
    static std::vector<std::string> Languages();

private:
    std::string language_;
};

}  // namespace Brindlo::Services
