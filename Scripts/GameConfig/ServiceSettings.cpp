/*
 * Turns the service settings file into checked strings. Load reads the text and logs what was
 * rejected; Parse does the checking without touching resources or the log, so it can run on any
 * text. A table pairs each JSON member with its field, its check and the wording for its error.
 * Members are judged one by one, so a bad one does not cost the others.
 */
#include "Scripts/GameConfig/ServiceSettings.h"

#include <cctype>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Kestrun {
namespace {

// A settings file is a few dozen members two levels deep.
constexpr Engine::JsonLimits SettingsLimits{1u << 20, 32};

bool AllOf(const std::string& s, std::size_t length, const std::function<bool(char)>& ok) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}
// The cast matters: the standard character tests are undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool LowerHex(char c) { return Digit(c) || (c >= 'a' && c <= 'f'); }
bool SdkKeyChar(char c) { return Alnum(c) || c == '-' || c == '_'; }

bool UpperHex(char c) { return Digit(c) || (c >= 'A' && c <= 'F'); }

// Length and character test are template arguments so that each instance is a plain function,
// which Rule::valid can point to.
template <std::size_t Length, bool (*Ok)(char)>
bool Exactly(const std::string& s) {
    return AllOf(s, Length, Ok);
}

// "ca-app-pub-", the publisher's 16 digits, "/" and the unit's 10 digits.
bool IsAppOpenUnitId(const std::string& s) {
    constexpr std::string_view prefix = "ca-app-pub-";
    // The parts add up to 11 + 16 + 1 + 10 = 38, which puts the slash at index 27 and the unit's
    // digits from 28. The size test comes first so that the indexing and substr calls below stay
    // in range.
    if (s.size() != 38 || s.compare(0, prefix.size(), prefix) != 0 || s[27] != '/') return false;
    return AllOf(s.substr(11, 16), 16, Digit) && AllOf(s.substr(28), 10, Digit);
}

// One row per string setting. The member pointer lets a single loop in Parse fill every field, so
// a new setting of this kind needs a field and a row.
struct Rule {
    const char* member;
    std::string ServiceSettings::*field;
    bool (*valid)(const std::string&);
    const char* form;
};

const Rule rules[] = {
    {"attributionDevKey", &ServiceSettings::attributionDevKey, Exactly<22, Alnum>, "22 letters and digits"},
    {"appleAppId", &ServiceSettings::appleAppId, Exactly<10, Digit>, "10 decimal digits"},
    {"mediationSdkKey", &ServiceSettings::mediationSdkKey, Exactly<86, SdkKeyChar>, "86 letters, digits, '-' or '_'"},
    {"interstitialUnitId", &ServiceSettings::interstitialUnitId, Exactly<16, LowerHex>, "16 lowercase hex digits"},
    {"rewardedUnitId", &ServiceSettings::rewardedUnitId, Exactly<16, LowerHex>, "16 lowercase hex digits"},
    {"bannerUnitId", &ServiceSettings::bannerUnitId, Exactly<16, LowerHex>, "16 lowercase hex digits"},
    {"appOpenUnitId", &ServiceSettings::appOpenUnitId, IsAppOpenUnitId,
     "\"ca-app-pub-\", 16 digits, \"/\" and 10 digits"},
    {"testDeviceId", &ServiceSettings::testDeviceId, Exactly<32, UpperHex>, "32 uppercase hex digits"},
};

// A template because fail is a lambda. An absent object or switch is no error; one of the wrong
// type is reported and leaves the switch off.
template <class Fail>
void ReadDeveloperSwitches(const Engine::Json& json, ServiceSettings& settings, Fail& fail) {
    auto developer = json.find("developer");
    if (developer == json.end()) return;
    if (!developer->is_object()) return fail("/developer: not an object; developer switches stay off");
    auto local = developer->find("localInterstitial");
    if (local == developer->end()) return;
    if (!local->is_boolean()) return fail("/developer/localInterstitial: not true or false; it stays off");
    settings.localInterstitial = local->get<bool>();
}

}  // namespace

ServiceSettings ServiceSettings::Parse(const std::string& text, std::vector<std::string>* errors) {
    ServiceSettings settings;
    // Callers that don't want the messages may pass null for errors.
    auto fail = [&](const std::string& e) {
        if (errors) errors->push_back(e);
    };
    std::string why = "not a JSON object";
    auto parsed = Engine::ParseJsonText(text, SettingsLimits, &why);
    if (!parsed || !parsed->is_object()) {
        fail("/: " + why);
        return settings;
    }
    const Engine::Json& json = *parsed;
    for (const Rule& rule : rules) {
        auto it = json.find(rule.member);
        // An absent member leaves its field empty without an error.
        if (it == json.end()) continue;
        // The type test must come first, since get<std::string> throws on a number or an object.
        if (!it->is_string() || !rule.valid(it->get<std::string>())) {
            // Names the member and the expected form but not the text found, which could be a key.
            fail(std::string("/") + rule.member + ": malformed, expected " + rule.form + "; the service stays off");
            continue;
        }
        settings.*rule.field = it->get<std::string>();
    }
    ReadDeveloperSwitches(json, settings, fail);
    return settings;
}

ServiceSettings ServiceSettings::Load() {
    auto text = Engine::Engine::Instance().GetResources().ReadText(PATH);
    if (!text) {
        Engine::Log::Warning(std::string(PATH) + " not found: outside services stay off");
        return {};
    }
    std::vector<std::string> errors;
    ServiceSettings settings = Parse(*text, &errors);
    // Each error reads "/member: message"; the log takes the path and the message apart.
    for (const auto& e : errors) {
        // The first ": " is the cut: "/appleAppId: malformed, ..." gives the path "/appleAppId"
        // and the message from "malformed" on. Later colons stay in the message.
        auto split = e.find(": ");
        if (split == std::string::npos)
            Engine::Log::ContentError(PATH, "", e);
        else
            Engine::Log::ContentError(PATH, std::string_view(e).substr(0, split), std::string_view(e).substr(split + 2));
    }
    return settings;
}

}  // namespace Brindlo::Kestrun
