#pragma once
// The only place that names the preference-store keys of the game.
#include <string>

namespace Brindlo::Kestrun {

class SectionSettings {
public:
    static constexpr const char* UserDataKey = "Data";
    static constexpr const char* LevelDataKey = "DataLevelNormal";
    static constexpr const char* SoundKey = "SoundEnable";
    static constexpr const char* MusicKey = "MusicEnable";
    static constexpr const char* RateKey = "RateKey";
    static constexpr const char* StoryIntroKey = "StoryIntro_";
    static constexpr const char* OptionPosYKey = "OptionPosY";

    static bool HasUserData();
    static std::string GetUserData();
    static void SetUserData(const std::string& json);
    static bool HasLevelData();
    static std::string GetLevelData();
    static void SetLevelData(const std::string& json);

    static bool HasRate();
    static void SetHasRate(bool value);
    static bool SoundEnable();
    static void SetSoundEnable(bool value);
    static bool MusicEnable();
    static void SetMusicEnable(bool value);
    static bool HasWatchedStory(int levelId);
    static void SetWatchedStory(int levelId);
    // Stored values are checked when read: one off the screen is reset to 250 and
    // rewritten; one that would be off the screen is not stored.
    static float OptionPosY();
    static void SetOptionPosY(float value);
    // The options are 320 units tall on a canvas at least 1920 tall: up to half of it
    // they are on every screen, with room above for the story.
    static constexpr float MaxOptionPosY = 960;
    static bool IsValidOptionPosY(float value);
};

}  // namespace Brindlo::Kestrun
