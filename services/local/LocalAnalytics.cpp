/*
 * Keeps the game's analytics, remote configuration and attribution on this machine, writing what
 * they would send to the event store and answering through the courier after the configured
 * delays. Analytics checks and trims names and values before recording them. Remote configuration
 * moves values in two steps: a fetch reads the answer file into the fetched set, and only an
 * activation copies that into the active set, which lookups try before the defaults. Both sets are
 * saved and loaded again at construction. Attribution records nothing until it has been
 * initialised with the configured key and app id.
 */
#include "services/local/LocalAnalytics.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"
#include "services/local/Courier.h"
#include "services/local/EventStore.h"

namespace Brindlo::Services {

using OrderedJson = nlohmann::ordered_json;

// ---- analytics ---------------------------------------------------------------------------------

LocalAnalytics::LocalAnalytics(Engine::Engine& engine, std::shared_ptr<Courier> courier,
                               std::shared_ptr<EventStore> store, const LocalServiceSettings& settings)
    : engine_(engine), courier_(std::move(courier)), store_(std::move(store)), settings_(settings.analytics) {}

bool LocalAnalytics::IsValidName(const std::string& name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    // The cast matters: the character tests are undefined for a negative char, which bytes outside
    // ASCII can be.
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    // Searching back from position 0 tests the prefix alone: "ga_start" is refused, while
    // "mega_start" passes.
    for (const char* reserved : {"firebase_", "google_", "ga_"})
        if (name.rfind(reserved, 0) == 0) return false;
    return true;
}

void LocalAnalytics::CheckDependencies(std::function<void(bool available)> done) {
    // Taken when asked, and the callback captures nothing of this object, so the answer does not
    // depend on the object still being there.
    const bool available = !settings_.fail;
    courier_->After(settings_.dependencyLatency, [done = std::move(done), available] {
        if (done) done(available);
    });
}

// Every analytics record passes here and gets the user id of the moment. The collection switch is
// not looked at; LogEvent does that itself.
void LocalAnalytics::Record(const std::string& name, const OrderedJson& parameters) {
    if (settings_.fail) return;  // the provider is missing: nothing leaves the game
    store_->Record("analytics", name, parameters, engine_.Time().unscaledTime, userId_);
}

void LocalAnalytics::SetUserId(const std::string& id) {
    // Set first, so the record of the change already carries the new id.
    userId_ = id;
    Record("set_user_id", {{"user_id", id}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!IsValidName(name, MaxPropertyNameLength)) {
        Engine::Log::Warning("analytics: user property name \"" + name + "\" is not valid; not set");
        return;
    }
    std::string kept = value.substr(0, MaxPropertyValueLength);
    if (kept.size() < value.size())
        Engine::Log::Warning("analytics: user property \"" + name + "\" is longer than 36 characters; cut");
    // Needed besides the check in Record, because the property is also written straight to the
    // store.
    if (settings_.fail) return;
    store_->SetUserProperty(name, kept);
    Record("set_user_property", {{"name", name}, {"value", kept}});
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    // The change is recorded even when it turns collection off, since only LogEvent heeds the
    // switch.
    collecting_ = enabled;
    Record("set_collection_enabled", {{"enabled", enabled}});
}

void LocalAnalytics::LogEvent(const std::string& name, const Platform::AnalyticsParameters& parameters) {
    // Comes before the name checks, so with collection off an invalid event gives no warning
    // either.
    if (!collecting_) return;
    if (!IsValidName(name, MaxNameLength)) {
        Engine::Log::Warning("analytics: event name \"" + name + "\" is not valid; the event is dropped");
        return;
    }
    OrderedJson out = OrderedJson::object();
    for (const auto& [key, value] : parameters) {
        // Counts the parameters kept so far, so one dropped for its name takes up no place.
        if (out.size() == MaxParameters) {
            Engine::Log::Warning("analytics: event \"" + name + "\" has more than 25 parameters; the rest are dropped");
            break;
        }
        if (!IsValidName(key, MaxNameLength)) {
            Engine::Log::Warning("analytics: parameter name \"" + key + "\" of \"" + name + "\" is not valid; dropped");
            continue;
        }
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (text->size() > MaxTextLength)
                Engine::Log::Warning("analytics: parameter \"" + key + "\" of \"" + name +
                                     "\" is longer than 100 characters; cut");
            out[key] = text->substr(0, MaxTextLength);
        } else {
            out[key] = std::get<double>(value);
        }
    }
    Record(name, out);
}

// ---- remote configuration ---------------------------------------------------------------------

LocalRemoteConfig::LocalRemoteConfig(Engine::Engine& engine, std::shared_ptr<Courier> courier,
                                     std::shared_ptr<EventStore> store, const LocalServiceSettings& settings,
                                     WallClock clock)
    : engine_(engine),
      courier_(std::move(courier)),
      store_(std::move(store)),
      settings_(settings.remoteConfig),
      clock_(std::move(clock)) {
    std::filesystem::path server(settings_.server);
    // A relative path is taken from the resources' root folder, not from the working directory.
    server_ = server.is_absolute() ? server : engine.GetResources().RootFolder() / server;
    // What earlier launches fetched and activated is there from the start.
    EventStore::RemoteSnapshot snapshot = store_->LoadRemote();
    // The success time is restored along with the values, so the cache's age carries over between
    // launches, and values fetched but not activated can still be activated now.
    fetched_ = std::move(snapshot.fetched);
    active_ = std::move(snapshot.active);
    fetchedPending_ = snapshot.fetchedPending;
    lastFetch_ = snapshot.lastFetch;
    lastSuccess_ = snapshot.lastSuccess;
}

void LocalRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults,
                                         std::function<void()> done) {
    // The defaults are in force as soon as this returns; only the notice that they are set comes
    // later.
    SetDefaults(defaults);
    courier_->After(0, [done = std::move(done)] {
        if (done) done();
    });
}

namespace {

// Reads the server's answer file; a file larger than an answer may be is not read at all.
std::optional<LocalRemoteConfig::Values> ReadServer(const std::filesystem::path& file, std::string& failure) {
    // The error code form reports a missing file as a failed fetch instead of throwing on the
    // worker.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        failure = "the server did not answer (no file " + file.string() + ")";
        return std::nullopt;
    }
    // Checked before the buffer is made, so an oversized file costs no memory.
    if (size > RemoteAnswerLimits.maxBytes) {
        failure = "the server's answer is larger than " + std::to_string(RemoteAnswerLimits.maxBytes) + " bytes";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cut to what was really read, in case the file shrank after its size was taken.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return LocalRemoteConfig::ParseAnswer(text, failure);
}

}  // namespace

void LocalRemoteConfig::Fetch(std::function<void(bool fetched)> done) {
    auto weak = weak_from_this();
    const double now = UnixSeconds(Now(clock_));
    // With an expiry of 3600 seconds, a fetch 600 seconds after the last success is answered from
    // the cache. Before any success, or with an expiry of 0, the server file is read every time.
    if (settings_.cacheExpirySeconds > 0 && lastSuccess_ && now - *lastSuccess_ < settings_.cacheExpirySeconds) {
        // Young enough: the provider answers from its cache, without the network.
        courier_->After(0, [weak, done = std::move(done)] {
            auto self = weak.lock();
            if (!self) return;
            // The values, the pending flag and the success time stay as they are, so a cached
            // answer neither makes the cache younger nor gives Activate anything new.
            self->lastFetch_ = {Platform::FetchStatus::Success, {}};
            if (done) done(true);
        });
        return;
    }
    // Read here so that the worker gets plain copies and does not touch the engine or this object.
    const bool offline = engine_.Reachability() == Engine::NetworkReachability::NotReachable;
    const bool fail = settings_.fail;
    struct Answer {
        std::optional<Values> values;
        std::string failure;
    };
    courier_->Ask<Answer>(
        settings_.fetchLatency,
        [offline, fail, file = server_] {
            Answer answer;
            if (offline)
                answer.failure = "no network connection";
            else if (fail)
                answer.failure = "the server refused the fetch";
            else
                answer.values = ReadServer(file, answer.failure);
            return answer;
        },
        [weak, done = std::move(done)](Answer answer) {
            // If the service is gone by now, the answer is dropped and done is not called.
            if (auto self = weak.lock()) self->FinishFetch(std::move(answer.values), std::move(answer.failure), done);
        });
}

void LocalRemoteConfig::FinishFetch(std::optional<Values> values, std::string failure,
                                    const std::function<void(bool)>& done) {
    if (values) {
        // The new set replaces the old one whole, so a key missing from this answer is gone from
        // the fetched values. Lookups do not change until Activate.
        fetched_ = std::move(*values);
        fetchedPending_ = true;
        lastFetch_ = {Platform::FetchStatus::Success, {}};
        lastSuccess_ = UnixSeconds(Now(clock_));
        store_->SaveFetch(&fetched_, lastFetch_, lastSuccess_);
    } else {
        // A failure leaves the fetched values, their pending flag and the last success alone, so
        // an earlier fetch can still be activated.
        lastFetch_ = {Platform::FetchStatus::Failure, std::move(failure)};
        store_->SaveFetch(nullptr, lastFetch_, std::nullopt);
    }
    if (done) done(lastFetch_.status == Platform::FetchStatus::Success);
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
    courier_->After(settings_.activateLatency, [weak = weak_from_this(), done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        // Looked at after the delay, so a fetch that finishes in the meantime is included. It
        // tells whether a fetch was waiting, not whether any value differs; a second activation in
        // a row reports false.
        bool changed = self->fetchedPending_;
        if (changed) {
            self->active_ = self->fetched_;
            self->fetchedPending_ = false;
            self->store_->SaveActivation(self->active_);
        }
        if (done) done(changed);
    });
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ParseAnswer(std::string_view text, std::string& failure) {
    std::string why;
    auto answer = Engine::ParseJsonText(text, RemoteAnswerLimits, &why);
    if (!answer) {
        failure = "the server's answer cannot be read: " + why;
        return std::nullopt;
    }
    // On JSON that is not an object, find gives end(), so looking before the type check below does
    // no harm.
    auto parameters = answer->find("parameters");
    if (!answer->is_object() || parameters == answer->end() || !parameters->is_object()) {
        failure = "the server's answer is malformed (expected {\"parameters\": {...}})";
        return std::nullopt;
    }
    Values values;
    // Values keep whatever JSON type they came with; GetValue and ToInt convert them when they are
    // read.
    for (auto& [key, value] : parameters->items()) values[key] = std::move(value);
    return values;
}

std::optional<std::int64_t> LocalRemoteConfig::ToInt(const nlohmann::json& value) {
    // Must come first: the library counts unsigned numbers as integers too, and one above the
    // signed maximum would otherwise turn negative instead of being refused.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    auto fromDouble = [](double d) -> std::optional<std::int64_t> {
        // 2^63 is exact in a double; anything at or past it does not fit.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
        // Drops the fraction towards zero: 3.9 gives 3 and -3.9 gives -3. The range test has to
        // come first, because casting a double that does not fit is undefined.
        return static_cast<std::int64_t>(std::trunc(d));
    };
    if (value.is_number_float()) return fromDouble(value.get<double>());
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::size_t begin = text.find_first_not_of(" \t");
        std::size_t end = text.find_last_not_of(" \t");
        if (begin == std::string::npos) return std::nullopt;
        const char* first = text.data() + begin;
        const char* last = text.data() + end + 1;
        std::int64_t whole = 0;
        auto [p, ec] = std::from_chars(first, last, whole);
        // The whole trimmed text must be used up. " 42 " gives 42; "3.5" stops at the point, is
        // read again as a real and gives 3; "12abc" fails both ways.
        if (ec == std::errc() && p == last) return whole;
        double real = 0;
        auto [q, ec2] = std::from_chars(first, last, real);
        if (ec2 == std::errc() && q == last) return fromDouble(real);
    }
    // Booleans, null, arrays and objects end here as well: they have no integer reading.
    return std::nullopt;
}

std::optional<Platform::RemoteValue> LocalRemoteConfig::GetValue(const std::string& key) const {
    // A string is returned without quotes and anything else as its JSON text, so the boolean true
    // reads as "true".
    if (auto it = active_.find(key); it != active_.end())
        return Platform::RemoteValue{it->second.is_string() ? it->second.get<std::string>() : it->second.dump(),
                                     Platform::RemoteValue::Source::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return Platform::RemoteValue{std::to_string(it->second), Platform::RemoteValue::Source::Default};
    return std::nullopt;
}

Platform::RemoteInt LocalRemoteConfig::GetInt(const std::string& key) const {
    using Source = Platform::RemoteValue::Source;
    using Status = Platform::RemoteInt::Status;
    Platform::RemoteInt result;
    auto fallback = defaults_.find(key);
    if (auto it = active_.find(key); it != active_.end()) {
        if (auto v = ToInt(it->second)) return {*v, Status::Ok, Source::Remote};
        // Kept even when a default steps in. An active "abc" with a default of 5 gives the value 5
        // from Default with status WrongType, so the caller can tell a bad remote value from an
        // absent one.
        result.status = Status::WrongType;
    }
    if (fallback != defaults_.end()) {
        result.value = fallback->second;
        result.source = Source::Default;
        if (result.status != Status::WrongType) result.status = Status::Ok;
    }
    return result;
}

// ---- attribution -----------------------------------------------------------------------------------

LocalAttribution::LocalAttribution(Engine::Engine& engine, std::shared_ptr<Courier> courier,
                                   std::shared_ptr<EventStore> store, const LocalServiceSettings& settings)
    : engine_(engine),
      courier_(std::move(courier)),
      store_(std::move(store)),
      settings_(settings.attribution),
      devKey_(settings.attributionDevKey),
      appId_(settings.appleAppId) {}

void LocalAttribution::Initialize(const std::string& devKey, const std::string& appId) {
    // Judged afresh on each call, so a later call with a wrong key or app id undoes an earlier
    // success. An empty configured dev key matches nothing.
    initialized_ = !devKey_.empty() && devKey == devKey_ && appId == appId_;
    // Says which, never what: keys stay out of logs.
    if (!initialized_) Engine::Log::Error("attribution: the dev key or app id given by the game is not the configured one");
}

void LocalAttribution::Respond() {
    if (!handler_) return;
    int status = 200;
    std::string error;
    // The outcome is settled now and only delivered later, so a connection that returns during the
    // delay does not change it. Offline gives 0 and wins over the configured failure's 503.
    if (engine_.Reachability() == Engine::NetworkReachability::NotReachable) {
        status = 0;
        error = "no network connection";
    } else if (settings_.fail) {
        status = 503;
        error = "service unavailable";
    }
    courier_->After(settings_.responseLatency, [handler = handler_, status, error] { handler(status, error); });
}

void LocalAttribution::Start() {
    if (!initialized_) {
        Engine::Log::Warning("attribution: Start without a successful Initialize; nothing is sent");
        return;
    }
    started_ = true;
    // A failing service stores nothing, but the start still counts and the handler still gets its
    // answer.
    if (!settings_.fail)
        store_->Record("attribution", "start", {{"customer_user_id", customerUserId_}}, engine_.Time().unscaledTime,
                       customerUserId_);
    Respond();
}

void LocalAttribution::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!initialized_) return;  // the SDK drops events sent before it is set up
    if (Accepting()) {
        OrderedJson out = OrderedJson::object();
        for (const auto& [key, value] : parameters) out[key] = value;
        store_->Record("attribution", name, out, engine_.Time().unscaledTime, customerUserId_);
    }
    // The handler is answered whether or not the event was recorded.
    Respond();
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediation,
                                    double revenue, const std::string& currency, const Parameters& parameters) {
    if (!Accepting()) return;
    // The caller's parameters sit in an object of their own, so a key such as "revenue" cannot
    // overwrite the field of that name. Unlike LogEvent, no response follows.
    OrderedJson additional = OrderedJson::object();
    for (const auto& [key, value] : parameters) additional[key] = value;
    store_->Record("attribution", "ad_revenue",
                   {{"monetization_network", monetizationNetwork},
                    {"mediation_network", mediation},
                    {"revenue", revenue},
                    {"currency", currency},
                    {"additional", additional}},
                   engine_.Time().unscaledTime, customerUserId_);
}

}  // namespace Brindlo::Services
