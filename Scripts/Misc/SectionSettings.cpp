/*
 * Reads and writes the player's settings through the engine's preference store, which holds the
 * values; nothing is cached here, so each call goes to the store. Records pass through as text,
 * switches go through PreferenceBool, and the position of the options is range-checked on both
 * read and write.
 */
#include "Scripts/Misc/SectionSettings.h"

#include <cmath>

#include "Scripts/Misc/PreferenceBool.h"
#include "Scripts/Utils.h"
#include "platform/engine.h"
#include "platform/engine/core/PreferenceStore.h"

namespace Brindlo::Kestrun {
namespace {
Engine::PreferenceStore& Store() { return Engine::Engine::Instance().Prefs(); }
// One key for each level: level 3 gives "StoryIntro_3". Changing the prefix or the number format
// would orphan the flags already stored.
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
// Sound and music pass true as the default, while the rating and story flags pass false.
bool SectionSettings::SoundEnable() { return PreferenceBool::GetBool(SoundKey, true); }
void SectionSettings::SetSoundEnable(bool value) { PreferenceBool::SetBool(SoundKey, value); }
bool SectionSettings::MusicEnable() { return PreferenceBool::GetBool(MusicKey, true); }
void SectionSettings::SetMusicEnable(bool value) { PreferenceBool::SetBool(MusicKey, value); }
bool SectionSettings::HasWatchedStory(int levelId) { return PreferenceBool::GetBool(StoryKey(levelId), false); }
// Takes no value because the flag only ever goes up; nothing here sets it back to false.
void SectionSettings::SetWatchedStory(int levelId) { PreferenceBool::SetBool(StoryKey(levelId), true); }
// Both ends count as valid: 0 and 960 pass, 960.5 and -1 do not. NaN and the infinities are
// refused too.
bool SectionSettings::IsValidOptionPosY(float value) { return std::isfinite(value) && value >= 0 && value <= MaxOptionPosY; }

// A position off the screen would put the options out of reach at every launch.
float SectionSettings::OptionPosY() {
    const float fallback = static_cast<float>(Utils::CHOOSE_STAGE_OPTION_POS_Y);
    const float stored = Store().GetFloat(OptionPosYKey, fallback);
    if (IsValidOptionPosY(stored)) return stored;
    Engine::Log::Error(std::string("stored ") + OptionPosYKey + " was " + std::to_string(stored) +
                       ", off the screen; reset to " + std::to_string(Utils::CHOOSE_STAGE_OPTION_POS_Y));
    // Writing the fallback back repairs the store, so the next read does not log the same error
    // again.
    Store().SetFloat(OptionPosYKey, fallback);
    return fallback;
}
void SectionSettings::SetOptionPosY(float value) {
    if (!IsValidOptionPosY(value)) {
        Engine::Log::Warning(std::string(OptionPosYKey) + " " + std::to_string(value) + " would be off the screen; not stored");
        // The value stored earlier stays as it was.
        return;
    }
    Store().SetFloat(OptionPosYKey, value);
}

}  // namespace Brindlo::Kestrun
