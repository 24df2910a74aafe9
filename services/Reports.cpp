/*
 * Turns two of the local stores into JSON lines for a reader outside the game. Both reports take
 * the same path: OpenStore checks the folder and the file and sets the exit status when there is
 * nothing to open, then one query is read row by row and each row goes out as one line. Nothing is
 * collected first, so rows printed before a read error stay in the output.
 */
#include "services/Reports.h"

#include <ctime>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/core/JsonText.h"

#include "services/local/EventStore.h"
#include "services/local/LocalNotifications.h"
#include "services/local/Sqlite.h"

namespace Brindlo::Services {
namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr Engine::JsonLimits ParameterLimits{1u << 20, 16};

// The store of `name` in `dataDir`; `status` says why there is none.
std::unique_ptr<Sql::Connection> OpenStore(const std::filesystem::path& dataDir, const char* name, std::ostream& err,
                                           int& status) {
    // With an error code the checks give false instead of throwing, so a folder that cannot be
    // examined is reported as a missing one.
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        err << "no data folder at " << dataDir.string() << "\n";
        status = 2;
        return nullptr;
    }
    const auto file = dataDir / name;
    if (!std::filesystem::exists(file, ec)) {
        err << "nothing recorded yet: no " << name << " in " << dataDir.string() << "\n";
        status = 0;
        return nullptr;
    }
    std::string error;
    auto connection = Sql::Connection::Open(file, false, &error);
    if (!connection) {
        err << error << "\n";
        status = 1;
    }
    return connection;
}

// The cast drops the fraction, so 90061.7 gives 1970-01-02T01:01:01Z.
std::string UtcText(double unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

}  // namespace

int PrintEvents(const std::filesystem::path& dataDir, std::optional<double> sinceUnixSeconds, std::ostream& out) {
    return PrintEvents(dataDir, sinceUnixSeconds, out, std::cerr);
}

int PrintEvents(const std::filesystem::path& dataDir, std::optional<double> sinceUnixSeconds, std::ostream& out,
                std::ostream& err) {
    int status = 0;
    auto db = OpenStore(dataDir, EventStore::FileName, err, status);
    if (!db) return status;
    // Ordered by id, not time, so events keep the order they were recorded in even when the wall
    // clock was set back: times 100 then 90 print in that order, and a limit of 95 keeps just the
    // first.
    auto& rows = db->Prepare("SELECT time, clock, service, name, parameters FROM events WHERE time >= ?1 ORDER BY id");
    // Without a limit, a value far below real times lets one query serve both cases.
    rows.Bind(1, sinceUnixSeconds.value_or(-1e300));
    while (rows.Next()) {
        // The game writes small flat objects; anything else in the file is not printed as is.
        OrderedJson parameters = Engine::ParseJsonText<OrderedJson>(rows.Text(4), ParameterLimits)
                                     .value_or(OrderedJson::object());
        // The ordered JSON type keeps the keys as listed here, so this list sets the output order
        // and not the column numbers: clock is column 1 but comes last.
        OrderedJson line = {{"time", rows.Real(0)},
                            {"service", rows.Text(2)},
                            {"name", rows.Text(3)},
                            {"parameters", std::move(parameters)},
                            {"clock", rows.Real(1)}};
        out << line.dump() << "\n";
    }
    // Next gives false at the end and on an error alike, so this check is what tells a full report
    // from a broken one.
    if (rows.Failed()) {
        err << "cannot read the events: " << db->LastError() << "\n";
        return 1;
    }
    return 0;
}

int PrintNotifications(const std::filesystem::path& dataDir, std::ostream& out) {
    return PrintNotifications(dataDir, out, std::cerr);
}

int PrintNotifications(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    int status = 0;
    auto db = OpenStore(dataDir, LocalNotificationService::FileName, err, status);
    if (!db) return status;
    auto& rows = db->Prepare(
        "SELECT id, channel, state, fire_time, title, body, badge, small_icon, large_icon, intent_data, auto_cancel "
        "FROM notifications ORDER BY fire_time, id");
    while (rows.Next()) {
        // A negative badge prints as null, while 0 stays a number.
        const std::int64_t badge = rows.Int(6);
        OrderedJson line = {{"id", rows.Int(0)},
                            {"channel", rows.Text(1)},
                            {"state", rows.Text(2)},
                            {"fire_time", rows.Real(3)},
                            {"fire_time_utc", UtcText(rows.Real(3))},
                            {"title", rows.Text(4)},
                            {"body", rows.Text(5)},
                            {"badge", badge < 0 ? OrderedJson() : OrderedJson(badge)},
                            {"small_icon", rows.Text(7)},
                            {"large_icon", rows.Text(8)},
                            {"data", rows.Text(9)},
                            {"auto_cancel", rows.Int(10) != 0}};
        out << line.dump() << "\n";
    }
    if (rows.Failed()) {
        err << "cannot read the notifications: " << db->LastError() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace Brindlo::Services
