#pragma once
// Text layout without a font library: line breaking, fitting a text into its
// rect and choosing the face of a font role. The window measures with SDL_ttf
// and fontconfig; tests measure with a fake.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlo::Frontend {

// What laying out needs to know of a face, in whole pixels at a pixel size.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int Width(std::string_view line, int size) = 0;  // of one line of UTF-8 text
    virtual int Height(int size) = 0;                       // of one line
    virtual int LineSkip(int size) = 0;                     // from one line's top to the next's
};

// Splits at the newlines, then breaks each paragraph between words so that every
// line is at most `width` wide. A word wider than that keeps a line of its own:
// words are never cut. width <= 0: newlines only.
std::vector<std::string> BreakLines(std::string_view text, int width, int size, TextMeasure& measure);

struct FitRequest {
    std::string_view text;
    int boxWidth = 0, boxHeight = 0;  // the rect, pixels
    int fontSize = 0;                 // asked for, pixels
    int minFontSize = 0;              // with bestFit, the smallest size it would rather not go under
    bool wrap = true;
    bool bestFit = false;
    // At fontSize; they scale with the size the text gets.
    float outline = 0;
    float shadowX = 0, shadowY = 0;  // y down
};

struct FittedText {
    int fontSize = 0;
    int outline = 0;
    int shadowX = 0, shadowY = 0;
    std::vector<std::string> lines;
    int width = 0, height = 0;  // the lines' block, outline and shadow left out
    // Everything drawn, outline and shadow included, is inside the box.
    bool fits = true;
    bool underMinimum = false;  // it only fits below minFontSize
    int OutlinedWidth() const { return width + 2 * outline; }
    int OutlinedHeight() const { return height + 2 * outline; }
};

// Lays the text out at one size. Wrapping uses the width left by the outline and shadow.
FittedText LayOutAt(const FitRequest& request, int size, TextMeasure& measure);

// Without bestFit: the text at fontSize. With it: the largest size from fontSize
// down to minFontSize at which the text fits the box; when none does it goes on
// shrinking under the minimum (down to 1 pixel), since a clipped text is worse
// than a small one, and says so in `underMinimum`.
FittedText FitText(const FitRequest& request, TextMeasure& measure);

// ---- faces of the font roles ------------------------------------------------

// A face the game would like for a role, best first.
struct FaceWish {
    std::string pattern;  // what fontconfig is asked ("Comfortaa:bold")
    std::string family;   // the family the answer must have to count
    bool bold = false;
    std::string name;  // for the log ("Comfortaa Bold")
};

// fontconfig's answer to a pattern: it always offers its closest face, so the
// family and weight tell whether it is the one asked for.
struct FoundFace {
    std::string file;
    std::string family;
    bool bold = false;
};
using FaceLookup = std::function<std::optional<FoundFace>(std::string_view pattern)>;

struct ChosenFace {
    std::string file;  // empty: none found at all
    bool fellBack = false;  // not the first wish
    std::string description;  // the line to log when it fell back
};

// The first wish that is installed; else whatever fontconfig offers for the first one.
ChosenFace ChooseFace(std::string_view role, std::span<const FaceWish> wishes, const FaceLookup& lookup);

}  // namespace Brindlo::Frontend
