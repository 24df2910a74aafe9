/*
 * Compile-time text constants, used without an instance; the two notification arrays serve as
 * fallbacks when no localised phrase is found.
 */
#pragma once
#include <array>
#include <string_view>

namespace Brindlo::Kestrun {

// The game's fixed texts.
struct Strings {
    static constexpr std::string_view COMMON_ERROR_MESSAGE = "Some errors happened. Please try again later!";
    static constexpr std::string_view NETWORK_ERROR_MESSAGE =
        "Please check your internet connection to access this function!";
    static constexpr std::string_view LEVEL_TEXT_FORMAT = "Level {0}";
    static constexpr std::string_view SAVE_HIM_TEXT = "Save him";
    static constexpr std::string_view SAVE_HER_TEXT = "Save her";
    // Position i is the fallback for phrase Title_i, so the order matters and the length must not
    // fall below TitleNum.
    static constexpr std::array<std::string_view, 5> NotificationTitles{
        "The girl is in danger.", "The girl now needs your help.", "Mission is possible!",
        "We are too close to the destination!", "We are almost there!"};
    // Paired with Body_0 to Body_3 in the same way.
    static constexpr std::array<std::string_view, 4> NotificationBodies{"Please!", "Come back and take your action!",
                                                                        "Let's go!", "Fighting!"};
};

}  // namespace Brindlo::Kestrun
