/*
 * Keeps local notifications and their channels in memory and mirrors them to an SQLite file, so
 * that they outlive the process. Queries and decisions use the maps, and each change is posted to
 * the database after it. An entry goes from scheduled to displayed, either in Load for what fell
 * due between runs or in DeliverDue, which also tells the subscribers; it leaves by a cancel or by
 * a tap on an auto-cancel notification. A tap is also stored for the next start, which reads it
 * once. A small built-in phrase table at the end serves localised texts.
 */
#include "services/local/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/JsonText.h"

#include "platform/engine/core/Log.h"
#include "services/local/Courier.h"
#include "platform/host/PrivateFiles.h"
#include "services/local/Sqlite.h"

namespace Brindlo::Services {
namespace {

// The state names in the CHECK must match StateName, or inserts fail. The value column of the
// state table has no type because it holds both a number (next_id) and a JSON text (opened_by).
// With IF NOT EXISTS an existing table stays as it is, so a column added here does not reach a
// file that already has the table.
const std::vector<std::string> schema = {
    "CREATE TABLE IF NOT EXISTS channels(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, "
    "description TEXT NOT NULL, importance INTEGER NOT NULL, bypass_dnd INTEGER NOT NULL, "
    "show_badge INTEGER NOT NULL, lights INTEGER NOT NULL, vibration INTEGER NOT NULL, "
    "lock_screen INTEGER NOT NULL, vibration_pattern TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS notifications(id INTEGER PRIMARY KEY NOT NULL, channel TEXT NOT NULL, "
    "state TEXT NOT NULL CHECK(state IN ('scheduled', 'displayed')), fire_time REAL NOT NULL, "
    "title TEXT NOT NULL, body TEXT NOT NULL, intent_data TEXT NOT NULL, badge INTEGER NOT NULL, "
    "auto_cancel INTEGER NOT NULL, small_icon TEXT NOT NULL, large_icon TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS state(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
};

// The keys are read back by IntentFromJson in a later run, so change both together.
nlohmann::json ToJson(const Platform::NotificationIntent& i) {
    const auto& n = i.notification;
    return {{"id", i.id},          {"channel", i.channel},     {"title", n.title},
            {"text", n.text},      {"data", n.intentData},     {"number", n.number},
            {"autoCancel", n.shouldAutoCancel}, {"fireTime", UnixSeconds(n.fireTime)},
            {"smallIcon", n.smallIcon},         {"largeIcon", n.largeIcon}};
}

// What the service itself stores: flat records and lists of numbers.
constexpr Engine::JsonLimits StoredLimits{64u << 10, 4};

// Text that does not parse within the limits, or is not an object, gives no intent. A missing key
// takes the default given here, so a record without "number" comes back with -1.
std::optional<Platform::NotificationIntent> IntentFromJson(const std::string& text) {
    auto parsed = Engine::ParseJsonText(text, StoredLimits);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& j = *parsed;
    Platform::NotificationIntent i;
    auto& n = i.notification;
    i.id = j.value("id", 0);
    i.channel = j.value("channel", "");
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.intentData = j.value("data", "");
    n.number = j.value("number", -1);
    n.shouldAutoCancel = j.value("autoCancel", false);
    n.fireTime = FromUnixSeconds(j.value("fireTime", 0.0));
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    return i;
}

const char* StateName(LocalNotificationService::State s) {
    return s == LocalNotificationService::State::Scheduled ? "scheduled" : "displayed";
}

}  // namespace

std::shared_ptr<LocalNotificationService> LocalNotificationService::Open(const std::filesystem::path& dataDir,
                                                                         std::shared_ptr<Courier> courier,
                                                                         const LocalServiceSettings& settings,
                                                                         WallClock clock, std::string* error) {
    std::filesystem::path file;
    if (!dataDir.empty()) {
        // The folder has to exist before the database file can be created in it.
        Engine::PrivateFiles::MakeFolders(dataDir);
        file = dataDir / FileName;
    }
    auto db = Sql::Database::Open(file, schema, error);
    if (!db) return nullptr;
    std::shared_ptr<LocalNotificationService> service(
        new LocalNotificationService(std::move(db), std::move(courier), settings, std::move(clock)));
    // The stored state is restored before anyone can use the service; an id handed out earlier
    // could collide with a stored one.
    service->Load();
    return service;
}

LocalNotificationService::LocalNotificationService(std::shared_ptr<Sql::Database> db, std::shared_ptr<Courier> courier,
                                                   const LocalServiceSettings& settings, WallClock clock)
    : db_(std::move(db)), courier_(std::move(courier)), settings_(settings.notifications), clock_(std::move(clock)) {}

// Restores channels, entries, the id counter and the tap that led to this start, then settles what
// fell due in the meantime. The lambda fills members by reference and the code after it reads
// them, so this has to be the synchronous call and not Post.
void LocalNotificationService::Load() {
    db_->Sync([&](Sql::Connection& c) {
        auto& ch = c.Prepare(
            "SELECT id, name, description, importance, bypass_dnd, show_badge, lights, vibration, lock_screen, "
            "vibration_pattern FROM channels");
        while (ch.Next()) {
            Platform::NotificationChannel channel;
            channel.id = ch.Text(0);
            channel.name = ch.Text(1);
            channel.description = ch.Text(2);
            channel.importance = static_cast<Platform::NotificationImportance>(ch.Int(3));
            channel.canBypassDnd = ch.Int(4) != 0;
            channel.canShowBadge = ch.Int(5) != 0;
            channel.enableLights = ch.Int(6) != 0;
            channel.enableVibration = ch.Int(7) != 0;
            channel.lockScreenVisibility = static_cast<Platform::LockScreenVisibility>(ch.Int(8));
            // A pattern that does not parse becomes null and leaves the list empty. Elements that
            // are not integers are skipped: [100, "x", 200] gives 100 and 200.
            auto pattern = Engine::ParseJsonText(ch.Text(9), StoredLimits).value_or(nlohmann::json());
            if (pattern.is_array())
                for (auto& v : pattern)
                    if (v.is_number_integer()) channel.vibrationPattern.push_back(v.get<std::int64_t>());
            channels_[channel.id] = std::move(channel);
        }
        auto& n = c.Prepare(
            "SELECT id, channel, state, fire_time, title, body, intent_data, badge, auto_cancel, small_icon, "
            "large_icon FROM notifications");
        while (n.Next()) {
            Entry e;
            e.intent.id = static_cast<int>(n.Int(0));
            e.intent.channel = n.Text(1);
            // Any text but "displayed" counts as scheduled.
            e.state = n.Text(2) == "displayed" ? State::Displayed : State::Scheduled;
            e.intent.notification.fireTime = FromUnixSeconds(n.Real(3));
            e.intent.notification.title = n.Text(4);
            e.intent.notification.text = n.Text(5);
            e.intent.notification.intentData = n.Text(6);
            e.intent.notification.number = static_cast<int>(n.Int(7));
            e.intent.notification.shouldAutoCancel = n.Int(8) != 0;
            e.intent.notification.smallIcon = n.Text(9);
            e.intent.notification.largeIcon = n.Text(10);
            entries_[e.intent.id] = std::move(e);
        }
        auto& st = c.Prepare("SELECT key, value FROM state");
        while (st.Next()) {
            if (st.Text(0) == "next_id") nextId_ = static_cast<int>(st.Int(1));
            if (st.Text(0) == "opened_by") lastIntent_ = IntentFromJson(st.Text(1));
        }
        // A tap is answered once: by the start that follows it.
        c.Prepare("DELETE FROM state WHERE key = 'opened_by'").Run();
    });
    // The counter must lie above every stored id, or a new notification would replace an old one.
    // With next_id at 5 and a largest entry of 9, the next id is 10. The map is ordered by id, so
    // its last element has the largest.
    if (!entries_.empty()) nextId_ = std::max(nextId_, entries_.rbegin()->first + 1);
    // What fell due while the game was closed is in the tray now, unannounced.
    const auto now = Now(clock_);
    for (auto& [id, e] : entries_)
        if (e.state == State::Scheduled && e.intent.notification.fireTime <= now) {
            e.state = State::Displayed;
            Store(id, e);
        }
}

// Writes the whole entry, replacing the row with the same id. The lambda owns a copy, so a later
// change or removal in entries_ does not alter what this write stores.
void LocalNotificationService::Store(int id, const Entry& e) {
    db_->Post([id, e](Sql::Connection& c) {
        const auto& n = e.intent.notification;
        c.Prepare("INSERT OR REPLACE INTO notifications(id, channel, state, fire_time, title, body, intent_data, "
                  "badge, auto_cancel, small_icon, large_icon) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")
            .Bind(1, id)
            .Bind(2, e.intent.channel)
            .Bind(3, StateName(e.state))
            .Bind(4, UnixSeconds(n.fireTime))
            .Bind(5, n.title)
            .Bind(6, n.text)
            .Bind(7, n.intentData)
            .Bind(8, n.number)
            .Bind(9, n.shouldAutoCancel ? 1 : 0)
            .Bind(10, n.smallIcon)
            .Bind(11, n.largeIcon)
            .Run();
    });
}

// Invalidates iterators and references to this entry, so callers must be done with theirs.
void LocalNotificationService::Erase(int id) {
    entries_.erase(id);
    db_->Post([id](Sql::Connection& c) { c.Prepare("DELETE FROM notifications WHERE id = ?1").Bind(1, id).Run(); });
}

template <class Pick>
void LocalNotificationService::EraseWhere(Pick pick) {
    // The ids are gathered first because Erase removes from entries_, which would invalidate the
    // iterator of the loop above.
    std::vector<int> ids;
    for (auto& [id, e] : entries_)
        if (pick(e)) ids.push_back(id);
    for (int id : ids) Erase(id);
}

// Registering a known id again replaces the channel. Channels are restored by Load, so one
// registered in an earlier run still counts for Schedule.
void LocalNotificationService::RegisterChannel(const Platform::NotificationChannel& channel) {
    channels_[channel.id] = channel;
    db_->Post([channel](Sql::Connection& c) {
        c.Prepare("INSERT OR REPLACE INTO channels(id, name, description, importance, bypass_dnd, show_badge, lights, "
                  "vibration, lock_screen, vibration_pattern) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
            .Bind(1, channel.id)
            .Bind(2, channel.name)
            .Bind(3, channel.description)
            .Bind(4, static_cast<int>(channel.importance))
            .Bind(5, channel.canBypassDnd ? 1 : 0)
            .Bind(6, channel.canShowBadge ? 1 : 0)
            .Bind(7, channel.enableLights ? 1 : 0)
            .Bind(8, channel.enableVibration ? 1 : 0)
            .Bind(9, static_cast<int>(channel.lockScreenVisibility))
            .Bind(10, nlohmann::json(channel.vibrationPattern).dump())
            .Run();
    });
}

std::optional<Platform::NotificationChannel> LocalNotificationService::Channel(const std::string& id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? std::nullopt : std::optional(it->second);
}

// Shared end of both send methods. An id already in use is overwritten whatever its state, so a
// displayed notification becomes scheduled again. A fire time in the past is accepted and falls
// due at the next DeliverDue.
void LocalNotificationService::Schedule(const Platform::LocalNotification& notification, const std::string& channelId,
                                        int id) {
    if (!channels_.count(channelId)) {
        Engine::Log::Warning("notifications: channel \"" + channelId + "\" is not registered; the notification is dropped");
        return;
    }
    if (settings_.fail) return;  // switched off by the player: accepted, never shown
    Entry e;
    e.intent = {notification, id, channelId};
    entries_[id] = e;
    Store(id, e);
}

int LocalNotificationService::SendNotification(const Platform::LocalNotification& notification,
                                               const std::string& channelId) {
    // The id is used up and returned even if Schedule then drops the notification.
    const int id = nextId_++;
    // Stores the already advanced counter: with nextId_ at 7 the caller gets 7 and 8 is saved.
    // Without it, a restart would know only the ids of surviving entries and could hand out a
    // cancelled one again.
    db_->Post([next = nextId_](Sql::Connection& c) {
        c.Prepare("INSERT OR REPLACE INTO state(key, value) VALUES('next_id', ?1)").Bind(1, next).Run();
    });
    Schedule(notification, channelId, id);
    return id;
}

void LocalNotificationService::SendNotificationWithExplicitId(const Platform::LocalNotification& notification,
                                                              const std::string& channelId, int id) {
    Schedule(notification, channelId, id);
    // Keeps later automatic ids clear of this one: with nextId_ at 7, an explicit 20 moves it to
    // 21, while an explicit 3 leaves it alone.
    if (id >= nextId_) nextId_ = id + 1;
}

void LocalNotificationService::CancelScheduledNotification(int id) {
    // An unknown id, or a notification already displayed, is left alone.
    if (auto it = entries_.find(id); it != entries_.end() && it->second.state == State::Scheduled) Erase(id);
}

void LocalNotificationService::CancelDisplayedNotification(int id) {
    if (auto it = entries_.find(id); it != entries_.end() && it->second.state == State::Displayed) Erase(id);
}

void LocalNotificationService::CancelAllScheduledNotifications() {
    EraseWhere([](const Entry& e) { return e.state == State::Scheduled; });
}

void LocalNotificationService::CancelAllDisplayedNotifications() {
    EraseWhere([](const Entry& e) { return e.state == State::Displayed; });
}

int LocalNotificationService::SubscribeReceived(ReceivedHandler handler) {
    const int token = nextHandler_++;
    handlers_[token] = std::move(handler);
    return token;
}

// Plays the user tapping a notification in the tray; one that is still scheduled cannot be tapped.
// The intent is kept for this run in lastIntent_ and for the next start in the state table, where
// a later tap replaces an earlier one.
void LocalNotificationService::Tap(int id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.state != State::Displayed) return;
    lastIntent_ = it->second.intent;
    db_->Post([text = ToJson(*lastIntent_).dump()](Sql::Connection& c) {
        c.Prepare("INSERT OR REPLACE INTO state(key, value) VALUES('opened_by', ?1)").Bind(1, text).Run();
    });
    // Comes last because Erase ends the life of the entry that it points to. Without auto-cancel
    // the notification stays displayed and can be tapped again.
    if (it->second.intent.notification.shouldAutoCancel) Erase(id);
}

// Moves each scheduled entry whose time has come to displayed and announces it. A fire time equal
// to now is due.
void LocalNotificationService::DeliverDue() {
    const auto now = Now(clock_);
    for (auto& [id, e] : entries_) {
        if (e.state != State::Scheduled || e.intent.notification.fireTime > now) continue;
        // Changed before the announcement is queued, so the next call skips this entry and it is
        // announced once.
        e.state = State::Displayed;
        Store(id, e);
        // The handlers run later, outside this loop, so they may cancel or send notifications
        // without disturbing the iteration. The intent is a copy, so the announcement still goes
        // out if the entry is erased first.
        courier_->After(0, [weak = weak_from_this(), intent = e.intent] {
            auto self = weak.lock();
            if (!self) return;
            auto handlers = self->handlers_;  // a handler may unsubscribe while this runs
            for (auto& [token, handler] : handlers)
                if (handler && self->handlers_.count(token)) handler(intent);
        });
    }
}

void LocalNotificationService::Flush() { db_->Flush(); }

// ---- localisation ---------------------------------------------------------------------------

namespace {

using PhraseTable = std::map<std::string, std::string, std::less<>>;

// Built on the first call and shared after that. Both languages carry the same keys; keep it so
// when adding one, as GetText does not fall back to another language for a missing phrase.
const std::map<std::string, PhraseTable, std::less<>>& Phrases() {
    static const std::map<std::string, PhraseTable, std::less<>> table = {
        {"en",
         {
             {"Title_0", "The girl is in danger."},
             {"Title_1", "The girl now needs your help."},
             {"Title_2", "Mission is possible!"},
             {"Title_3", "We are too close to the destination!"},
             {"Title_4", "We are almost there!"},
             {"Body_0", "Please!"},
             {"Body_1", "Come back and take your action!"},
             {"Body_2", "Let's go!"},
             {"Body_3", "Fighting!"},
         }},
        {"es",
         {
             {"Title_0", "La chica está en peligro."},
             {"Title_1", "La chica necesita tu ayuda ahora."},
             {"Title_2", "¡La misión es posible!"},
             {"Title_3", "¡Estamos muy cerca del destino!"},
             {"Title_4", "¡Ya casi llegamos!"},
             {"Body_0", "¡Por favor!"},
             {"Body_1", "¡Vuelve y entra en acción!"},
             {"Body_2", "¡Vamos!"},
             {"Body_3", "¡Ánimo!"},
         }},
    };
    return table;
}

}  // namespace

std::optional<std::string> LocalLocalization::GetText(const std::string& phrase) const {
    // The language must match a table key exactly: "en" is found, "en-US" is not and gives no
    // text.
    auto language = Phrases().find(language_);
    if (language == Phrases().end()) return std::nullopt;
    auto it = language->second.find(phrase);
    return it == language->second.end() ? std::nullopt : std::optional(it->second);
}

// The codes come out in the map's sorted order: "en", then "es".
std::vector<std::string> LocalLocalization::Languages() {
    std::vector<std::string> out;
    for (auto& [language, phrases] : Phrases()) out.push_back(language);
    return out;
}

}  // namespace Brindlo::Services
