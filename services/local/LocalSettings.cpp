/*
 * Turns the JSON text of the settings file into a LocalServiceSettings, starting from the defaults
 * and overwriting only the members whose values pass their checks. A table of rules handles the
 * top-level keys, then nested Readers walk the "local" section, one Reader per JSON object.
 * Rejected values don't stop the parse: they go into one shared problem list, which Parse returns
 * as lines of text and Load writes to the log. A Reader must have read all its members before
 * Finish is called on it, because Finish reports whatever has not been asked for by then.
 */
#include "services/local/LocalSettings.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Services {
namespace {

using Json = nlohmann::json;

// A settings file is a few dozen members two levels deep.
constexpr Engine::JsonLimits SettingsLimits{1u << 20, 32};

// Path and message stay apart because Load passes them to the log as separate arguments, while
// Parse joins them as "path: message". A path looks like "/local/adMediation/fillRate".
struct Problem {
    std::string path;
    std::string message;
};

// Reads the members of one settings object, keeping the default for any member
// that is missing or out of range and reporting the latter.
class Reader {
public:
    // `object` may be null, which stands for an absent section: lookups then find nothing, so the
    // defaults stay and nothing is reported. The Reader owns neither the JSON nor the problem
    // list, so both must outlive it.
    Reader(const Json* object, std::string path, std::vector<Problem>& problems)
        : object_(object), path_(std::move(path)), problems_(problems) {}

    // Both bounds are allowed, and a whole number such as 1 is accepted as well. With the range 0
    // to 1, a fillRate of 1.5 is reported and `out` keeps the value it came in with.
    void Number(const char* name, double& out, double min, double max) {
        const Json* v = Find(name);
        if (!v) return;
        // The type test has to come first, since get<double>() throws on a JSON string or object.
        if (!v->is_number() || v->get<double>() < min || v->get<double>() > max) {
            Report(name, "expected a number from " + Text(min) + " to " + Text(max) + "; the default is kept");
            return;
        }
        out = v->get<double>();
    }
    // A number written with a fraction, such as 5.0, is rejected because JSON stores it as
    // floating point. The caller's bounds must fit in Int, as the cast at the end does not check.
    template <class Int>
    void Integer(const char* name, Int& out, long long min, long long max) {
        const Json* v = Find(name);
        if (!v) return;
        if (!v->is_number_integer() || v->get<long long>() < min || v->get<long long>() > max) {
            Report(name, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                             "; the default is kept");
            return;
        }
        out = static_cast<Int>(v->get<long long>());
    }
    // For a value outside the list, the message joins the allowed ones, as in "expected -1009 or
    // -1000".
    void Choice(const char* name, int& out, std::initializer_list<int> allowed) {
        const Json* v = Find(name);
        if (!v) return;
        for (int a : allowed)
            if (v->is_number_integer() && v->get<long long>() == a) {
                out = a;
                return;
            }
        std::string list;
        for (int a : allowed) list += (list.empty() ? "" : " or ") + std::to_string(a);
        Report(name, "expected " + list + "; the default is kept");
    }
    // Only the JSON literals true and false count; 0, 1 and "true" are reported.
    void Bool(const char* name, bool& out) {
        const Json* v = Find(name);
        if (!v) return;
        if (!v->is_boolean()) {
            Report(name, "expected true or false; the default is kept");
            return;
        }
        out = v->get<bool>();
    }
    void Text(const char* name, std::string& out) {
        const Json* v = Find(name);
        if (!v) return;
        if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
            Report(name, "expected a non-empty text; the default is kept");
            return;
        }
        out = v->get<std::string>();
    }
    // The child shares the problem list and extends the path, so "banner" inside
    // "/local/adMediation" reports under "/local/adMediation/banner". Asking for the section also
    // marks its name as read in the parent. A missing section gives a null child without a report,
    // and one of the wrong type gives a null child with a report.
    Reader Section(const char* name) {
        const Json* v = Find(name);
        if (v && !v->is_object()) {
            Report(name, "expected an object; its defaults are kept");
            v = nullptr;
        }
        return Reader(v, path_ + "/" + name, problems_);
    }
    // Members nobody asked for are most likely misspelt; "_" starts a comment.
    void Finish() {
        if (!object_) return;
        for (auto it = object_->begin(); it != object_->end(); ++it)
            if (!read_.count(it.key()) && (it.key().empty() || it.key()[0] != '_'))
                Report(it.key().c_str(), "unknown member, ignored");
    }

private:
    // The name is recorded even when the member is absent, because Finish relies on this set to
    // tell known names from unknown ones. The returned pointer leads into the parsed document and
    // is valid only as long as that is.
    const Json* Find(const char* name) {
        read_.insert(name);
        if (!object_) return nullptr;
        auto it = object_->find(name);
        return it == object_->end() ? nullptr : &*it;
    }
    void Report(const char* name, std::string message) { problems_.push_back({path_ + "/" + name, std::move(message)}); }
    // Formats a bound through JSON to get its short form, 0.5 rather than the 0.500000 of
    // std::to_string.
    static std::string Text(double v) {
        Json j = v;
        return j.dump();
    }

    const Json* object_;
    std::string path_;
    std::vector<Problem>& problems_;
    std::set<std::string> read_;
};

// True for an empty string, so the key checks below compare the exact length as well.
bool Each(const std::string& s, bool (*ok)(char)) {
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}
bool Digit(char c) { return c >= '0' && c <= '9'; }
bool LowerHex(char c) { return Digit(c) || (c >= 'a' && c <= 'f'); }
bool UpperHex(char c) { return Digit(c) || (c >= 'A' && c <= 'F'); }
// std::isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes,
// hence the cast.
bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool SdkKeyChar(char c) { return Alnum(c) || c == '-' || c == '_'; }

bool IsSdkKey(const std::string& s) { return s.size() == 86 && Each(s, SdkKeyChar); }
bool IsUnitId(const std::string& s) { return s.size() == 16 && Each(s, LowerHex); }
bool IsDevKey(const std::string& s) { return s.size() == 22 && Each(s, Alnum); }
bool IsAppleAppId(const std::string& s) { return s.size() == 10 && Each(s, Digit); }
bool IsTestDeviceId(const std::string& s) { return s.size() == 32 && Each(s, UpperHex); }
// The length is 11 for the prefix, 16 digits, 1 slash and 10 digits, 38 in all. That puts the
// slash at index 27 and the last digits at 28 to 37. Checking the size first keeps the fixed
// indexes in range.
bool IsAppOpenUnitId(const std::string& s) {
    constexpr std::string_view prefix = "ca-app-pub-";
    if (s.size() != 38 || s.compare(0, prefix.size(), prefix) != 0 || s[27] != '/') return false;
    return Each(s.substr(11, 16), Digit) && Each(s.substr(28), Digit);
}

// One top-level key: where it is stored, how it is checked and what to tell the user. `field` is a
// pointer to member, so a single loop can fill any of the string fields. `required` only decides
// whether absence is reported; a malformed value is reported either way.
struct KeyRule {
    const char* member;
    std::string LocalServiceSettings::*field;
    bool (*ok)(const std::string&);
    const char* form;
    const char* consequence;
    bool required;
};

const KeyRule keyRules[] = {
    {"mediationSdkKey", &LocalServiceSettings::mediationSdkKey, IsSdkKey, "86 letters, digits, '-' or '_'",
     "ad mediation stays off", true},
    {"interstitialUnitId", &LocalServiceSettings::interstitialUnitId, IsUnitId, "16 lowercase hex digits",
     "that ad unit is not served", true},
    {"rewardedUnitId", &LocalServiceSettings::rewardedUnitId, IsUnitId, "16 lowercase hex digits",
     "that ad unit is not served", true},
    {"bannerUnitId", &LocalServiceSettings::bannerUnitId, IsUnitId, "16 lowercase hex digits",
     "that ad unit is not served", true},
    {"appOpenUnitId", &LocalServiceSettings::appOpenUnitId, IsAppOpenUnitId,
     "\"ca-app-pub-\", 16 digits, \"/\" and 10 digits", "app-open ads stay off", true},
    {"testDeviceId", &LocalServiceSettings::testDeviceId, IsTestDeviceId, "32 uppercase hex digits",
     "no test device is set", false},
    {"attributionDevKey", &LocalServiceSettings::attributionDevKey, IsDevKey, "22 letters and digits",
     "attribution stays off", true},
    {"appleAppId", &LocalServiceSettings::appleAppId, IsAppleAppId, "10 decimal digits", "attribution stays off", true},
};

// Serves both full-screen units. Their defaults differ, and each survives because `s` is written
// only when a valid value is found.
void ReadFullscreen(Reader r, FullscreenUnitSettings& s) {
    r.Number("fillRate", s.fillRate, 0, 1);
    r.Number("loadLatency", s.loadLatency, 0, 3600);
    r.Number("displaySeconds", s.displaySeconds, 0, 3600);
    r.Number("displayFailRate", s.displayFailRate, 0, 1);
    r.Number("revenue", s.revenue, 0, 1000);
    r.Finish();
}

// Each section has its own block and ends with Finish, after its last read. A member added to the
// settings must be read before that call, or the file's value is reported as unknown and ignored.
// Without a "local" object all of this still runs on null Readers and leaves the defaults.
void ReadLocal(Reader local, LocalServiceSettings& s) {
    {
        Reader r = local.Section("adMediation");
        auto& a = s.adMediation;
        r.Bool("fail", a.fail);
        r.Bool("hasUserConsent", a.hasUserConsent);
        r.Number("initLatency", a.initLatency, 0, 3600);
        r.Text("networkName", a.networkName);
        r.Choice("offlineErrorCode", a.offlineErrorCode, {-1009, -1000});
        r.Integer("failErrorCode", a.failErrorCode, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        r.Integer("noFillErrorCode", a.noFillErrorCode, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ReadFullscreen(r.Section("interstitial"), a.interstitial);
        ReadFullscreen(r.Section("rewarded"), a.rewarded);
        r.Text("rewardLabel", a.rewardLabel);
        r.Integer("rewardAmount", a.rewardAmount, 0, std::numeric_limits<int>::max());
        Reader b = r.Section("banner");
        b.Number("fillRate", a.banner.fillRate, 0, 1);
        b.Number("loadLatency", a.banner.loadLatency, 0, 3600);
        b.Number("refreshSeconds", a.banner.refreshSeconds, 0, 86400);
        b.Number("revenue", a.banner.revenue, 0, 1000);
        // The lower bound of 1 keeps the banner from having no height, whereas the scale below
        // accepts 0 as a setting of its own.
        b.Number("heightDp", a.banner.heightDp, 1, 1000);
        b.Number("dpScale", a.banner.dpScale, 0, 10);
        b.Finish();
        r.Finish();
    }
    {
        Reader r = local.Section("appOpen");
        auto& a = s.appOpen;
        r.Bool("fail", a.fail);
        r.Number("initLatency", a.initLatency, 0, 3600);
        r.Number("fillRate", a.fillRate, 0, 1);
        r.Number("loadLatency", a.loadLatency, 0, 3600);
        r.Number("displaySeconds", a.displaySeconds, 0, 3600);
        r.Number("displayFailRate", a.displayFailRate, 0, 1);
        r.Number("expiryHours", a.expiryHours, 0, 10000);
        r.Integer("revenueMicros", a.revenueMicros, 0, std::numeric_limits<long long>::max());
        r.Text("currencyCode", a.currencyCode);
        r.Bool("foregroundAtColdStart", a.foregroundAtColdStart);
        r.Finish();
    }
    {
        Reader r = local.Section("analytics");
        r.Bool("fail", s.analytics.fail);
        r.Number("dependencyLatency", s.analytics.dependencyLatency, 0, 3600);
        r.Finish();
    }
    {
        Reader r = local.Section("remoteConfig");
        auto& c = s.remoteConfig;
        r.Bool("fail", c.fail);
        r.Text("server", c.server);
        r.Number("fetchLatency", c.fetchLatency, 0, 3600);
        r.Number("activateLatency", c.activateLatency, 0, 3600);
        r.Number("cacheExpirySeconds", c.cacheExpirySeconds, 0, 1e9);
        r.Finish();
    }
    {
        Reader r = local.Section("attribution");
        r.Bool("fail", s.attribution.fail);
        r.Number("responseLatency", s.attribution.responseLatency, 0, 3600);
        r.Finish();
    }
    {
        Reader r = local.Section("social");
        r.Bool("fail", s.social.fail);
        r.Number("initLatency", s.social.initLatency, 0, 3600);
        r.Finish();
    }
    {
        Reader r = local.Section("review");
        r.Bool("fail", s.review.fail);
        r.Number("requestLatency", s.review.requestLatency, 0, 3600);
        r.Number("overlaySeconds", s.review.overlaySeconds, 0, 3600);
        r.Finish();
    }
    {
        Reader r = local.Section("notifications");
        r.Bool("fail", s.notifications.fail);
        r.Text("language", s.notifications.language);
        r.Finish();
    }
    // Comes after all the sections have been requested, so that only names outside them are
    // reported.
    local.Finish();
}

LocalServiceSettings ParseProblems(const std::string& text, std::vector<Problem>& problems) {
    LocalServiceSettings settings;
    // This wording serves for text that parses but is not an object, such as an array.
    std::string why = "not a JSON object";
    auto parsed = Engine::ParseJsonText(text, SettingsLimits, &why);
    if (!parsed || !parsed->is_object()) {
        problems.push_back({"/", why + "; every keyed service stays off"});
        return settings;
    }
    const Json& json = *parsed;
    // A key that fails its check leaves its field empty and the loop goes on, so one bad key does
    // not hide problems in the others.
    for (const KeyRule& rule : keyRules) {
        auto it = json.find(rule.member);
        if (it == json.end()) {
            if (rule.required) problems.push_back({std::string("/") + rule.member, std::string("not set; ") + rule.consequence});
            continue;
        }
        if (!it->is_string() || !rule.ok(it->get_ref<const std::string&>())) {
            problems.push_back({std::string("/") + rule.member,
                                std::string("malformed, expected ") + rule.form + "; " + rule.consequence});
            continue;
        }
        settings.*rule.field = it->get<std::string>();
    }
    // Finish is not called on this Reader: the keys above were looked up directly, so it would
    // report them as unknown. The empty path makes the first section "/local".
    Reader top(&json, "", problems);
    ReadLocal(top.Section("local"), settings);
    return settings;
}

}  // namespace

// Lines are appended to `problems` without clearing it, and null is allowed when the caller
// doesn't want them.
LocalServiceSettings LocalServiceSettings::Parse(const std::string& text, std::vector<std::string>* problems) {
    std::vector<Problem> found;
    LocalServiceSettings settings = ParseProblems(text, found);
    if (problems)
        for (auto& p : found) problems->push_back(p.path + ": " + p.message);
    return settings;
}

namespace {

LocalServiceSettings ReadSettings(Engine::Engine& engine) {
    auto text = engine.GetResources().ReadText(LocalServiceSettings::PATH);
    // A missing file gives this one warning instead of a problem for each required key.
    if (!text) {
        Engine::Log::Warning(std::string(LocalServiceSettings::PATH) + " not found: the keyed local services stay off");
        return {};
    }
    std::vector<Problem> problems;
    LocalServiceSettings settings = ParseProblems(*text, problems);
    for (auto& p : problems) Engine::Log::ContentError(LocalServiceSettings::PATH, p.path, p.message);
    return settings;
}

}  // namespace

LocalServiceSettings LocalServiceSettings::Load(Engine::Engine& engine) {
    return ReadSettings(engine);
}

// Overrides whatever the file set, so it belongs after Load or Parse, which return a fresh object.
// Keys and other values stay as they are. The list is written by hand: a new section with a `fail`
// switch has to be added here.
void LocalServiceSettings::FailEveryService() {
    for (bool* fail : {&adMediation.fail, &appOpen.fail, &analytics.fail, &remoteConfig.fail, &attribution.fail,
                       &social.fail, &review.fail, &notifications.fail})
        *fail = true;
}

}  // namespace Brindlo::Services
