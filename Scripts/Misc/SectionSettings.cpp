#include "Scripts/Misc/SectionSettings.h"

#include "Scripts/Misc/PreferenceBool.h"
#include "Scripts/Utils.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {
namespace {
Engine::PreferenceStore& Store() { return Engine::Engine::Instance().Prefs(); }
std::string StoryKey(int levelId) { return SectionSettings::StoryIntroKey + std::to_string(levelId); }
}  // namespace

bool SectionSettings::HasUserData() { return Store().HasKey(UserDataKey); }
std::string SectionSettings::GetUserData() { return Store().GetString(UserDataKey); }
void SectionSettings::SetUserData(const std::string& json) { Store().SetString(UserDataKey, json); }
bool SectionSettings::HasLevelData() { return Store().HasKey(LevelDataKey); }
std::string SectionSettings::GetLevelData() { return Store().GetString(LevelDataKey); }
void SectionSettings::SetLevelData(const std::string& json) { Store().SetString(LevelDataKey, json); }

bool SectionSettings::HasRate() { return PreferenceBool::GetBool(RateKey, false); }
void SectionSettings::SetHasRate(bool value) { PreferenceBool::SetBool(RateKey, value); }
bool SectionSettings::SoundEnable() { return PreferenceBool::GetBool(SoundKey, true); }
void SectionSettings::SetSoundEnable(bool value) { PreferenceBool::SetBool(SoundKey, value); }
bool SectionSettings::MusicEnable() { return PreferenceBool::GetBool(MusicKey, true); }
void SectionSettings::SetMusicEnable(bool value) { PreferenceBool::SetBool(MusicKey, value); }
bool SectionSettings::HasWatchedStory(int levelId) { return PreferenceBool::GetBool(StoryKey(levelId), false); }
void SectionSettings::SetWatchedStory(int levelId) { PreferenceBool::SetBool(StoryKey(levelId), true); }
float SectionSettings::OptionPosY() {
    return Store().GetFloat(OptionPosYKey, static_cast<float>(Utils::CHOOSE_STAGE_OPTION_POS_Y));
}
void SectionSettings::SetOptionPosY(float value) { Store().SetFloat(OptionPosYKey, value); }

}  // namespace Brindlo::Kestrun
