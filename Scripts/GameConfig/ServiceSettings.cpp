#include "Scripts/GameConfig/ServiceSettings.h"

#include <cctype>
#include <functional>

#include "platform/engine.h"

namespace Brindlo::Kestrun {
namespace {

bool AllOf(const std::string& s, std::size_t length, const std::function<bool(char)>& ok) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}
bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool LowerHex(char c) { return Digit(c) || (c >= 'a' && c <= 'f'); }
bool SdkKeyChar(char c) { return Alnum(c) || c == '-' || c == '_'; }

struct Rule {
    const char* member;
    std::string ServiceSettings::*field;
    std::size_t length;
    bool (*ok)(char);
    const char* form;
};

const Rule rules[] = {
    {"attributionDevKey", &ServiceSettings::attributionDevKey, 22, Alnum, "22 letters and digits"},
    {"appleAppId", &ServiceSettings::appleAppId, 10, Digit, "10 decimal digits"},
    {"mediationSdkKey", &ServiceSettings::mediationSdkKey, 86, SdkKeyChar, "86 letters, digits, '-' or '_'"},
    {"interstitialUnitId", &ServiceSettings::interstitialUnitId, 16, LowerHex, "16 lowercase hex digits"},
    {"rewardedUnitId", &ServiceSettings::rewardedUnitId, 16, LowerHex, "16 lowercase hex digits"},
    {"bannerUnitId", &ServiceSettings::bannerUnitId, 16, LowerHex, "16 lowercase hex digits"},
};

}  // namespace

ServiceSettings ServiceSettings::Parse(const std::string& text, std::vector<std::string>* errors) {
    ServiceSettings settings;
    auto json = Engine::Json::parse(text, nullptr, false);
    auto fail = [&](const std::string& e) {
        if (errors) errors->push_back(e);
    };
    if (!json.is_object()) {
        fail("/: not a JSON object");
        return settings;
    }
    for (const Rule& rule : rules) {
        auto it = json.find(rule.member);
        if (it == json.end()) continue;
        if (!it->is_string() || !AllOf(it->get<std::string>(), rule.length, rule.ok)) {
            fail(std::string("/") + rule.member + ": malformed, expected " + rule.form + "; the service stays off");
            continue;
        }
        settings.*rule.field = it->get<std::string>();
    }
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
    for (auto& e : errors) Engine::Log::ContentError(PATH, "", e);
    return settings;
}

}  // namespace Brindlo::Kestrun
