/*
 * Computes line breaks, block sizes and font choices from callbacks the caller supplies, keeping
 * no state between calls. FitText lays the text out at the asked size with LayOutAt and, when it
 * may shrink, bisects over smaller sizes, laying it out anew at each. LayOutAt scales the outline
 * and shadow first, because BreakLines gets only the width they leave. ChooseFace stands apart and
 * settles a font role by trying its wishes in order.
 */
#include "frontend/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Brindlo::Frontend {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Fills lines greedily. A paragraph that fits keeps its spaces as they are; one that is broken has
// each run of spaces between words reduced to one.
void BreakParagraph(std::string_view paragraph, int width, int size, TextMeasure& measure,
                    std::vector<std::string>& lines) {
    if (width <= 0 || measure.Width(paragraph, size) <= width) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line, candidate;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
        std::string_view word = paragraph.substr(at, space - at);
        // After the last word this goes one past the size, which ends the loop.
        at = space + 1;
        if (word.empty()) continue;
        if (line.empty()) {
            line = word;
            continue;
        }
        candidate.assign(line).append(1, ' ').append(word);
        if (measure.Width(candidate, size) <= width) {
            line.swap(candidate);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    lines.push_back(std::move(line));
}

int Scaled(float length, float k) { return static_cast<int>(std::lround(length * k)); }

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int width, int size, TextMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        std::size_t newline = text.find('\n', at);
        std::string_view paragraph = text.substr(at, newline == std::string_view::npos ? text.npos : newline - at);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        BreakParagraph(paragraph, width, size, measure, lines);
        if (newline == std::string_view::npos) break;
        // After a final newline this equals the size, which substr accepts, so the text ends with
        // an empty line.
        at = newline + 1;
    }
    return lines;
}

FittedText LayOutAt(const FitRequest& request, int size, TextMeasure& measure) {
    FittedText out;
    out.fontSize = size;
    // Asked for 40 and laid out at 20, k is 0.5: an outline of 3 becomes 2 (1.5 rounded) and a
    // shadow of 4 becomes 2, so a box of 200 leaves 200 - 4 - 2 = 194 for wrapping.
    float k = request.fontSize > 0 ? static_cast<float>(size) / static_cast<float>(request.fontSize) : 1.0f;
    out.outline = std::max(0, Scaled(request.outline, k));
    out.shadowX = Scaled(request.shadowX, k);
    out.shadowY = Scaled(request.shadowY, k);
    int roomX = request.boxWidth - 2 * out.outline - std::abs(out.shadowX);
    if (!request.text.empty()) {
        // Zero would turn wrapping off in BreakLines, hence at least 1 when the effects use up the
        // box.
        out.lines = BreakLines(request.text, request.wrap ? std::max(1, roomX) : 0, size, measure);
        for (const std::string& line : out.lines) out.width = std::max(out.width, measure.Width(line, size));
        out.height = static_cast<int>(out.lines.size() - 1) * measure.LineSkip(size) + measure.Height(size);
    }
    out.fits = out.OutlinedWidth() + std::abs(out.shadowX) <= request.boxWidth &&
               out.OutlinedHeight() + std::abs(out.shadowY) <= request.boxHeight;
    return out;
}

FittedText FitText(const FitRequest& request, TextMeasure& measure) {
    FittedText asked = LayOutAt(request, request.fontSize, measure);
    if (!request.bestFit || asked.fits || request.fontSize <= 1) return asked;

    // The largest fitting size in [low, high], taking the fit to grow with the size.
    auto largest = [&](int low, int high) -> std::optional<FittedText> {
        if (low > high) return std::nullopt;
        FittedText best = LayOutAt(request, low, measure);
        if (!best.fits) return std::nullopt;
        while (low < high) {
            // Rounded up so that low = mid always moves on: with 10 and 11 left it tries 11, where
            // rounding down would try 10 for ever.
            int mid = low + (high - low + 1) / 2;
            FittedText at = LayOutAt(request, mid, measure);
            if (at.fits) {
                low = mid;
                best = std::move(at);
            } else {
                high = mid - 1;
            }
        }
        return best;
    };
    // A minimum above the asked size is lowered to it, which leaves the first search empty and
    // goes straight to the second.
    int minimum = std::clamp(request.minFontSize, 1, request.fontSize);
    if (auto fitted = largest(minimum, request.fontSize - 1)) return *fitted;
    // If even size 1 does not fit, that layout is returned with fits still false.
    FittedText small = largest(1, minimum - 1).value_or(LayOutAt(request, 1, measure));
    small.underMinimum = true;
    return small;
}

ChosenFace ChooseFace(std::string_view role, std::span<const FaceWish> wishes, const FaceLookup& lookup) {
    std::string wanted = std::string(role) + " font: " + (wishes.empty() ? "none wished" : wishes[0].name);
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        const FaceWish& wish = wishes[i];
        std::optional<FoundFace> found = lookup(wish.pattern);
        // The lookup may answer with a substitute, so family and weight are checked before the
        // wish counts as installed.
        if (!found || found->file.empty() || !SameName(found->family, wish.family) || (wish.bold && !found->bold))
            continue;
        if (i == 0) return {found->file, false, {}};
        return {found->file, true, wanted + " is not installed; using " + wish.name + " (" + found->file + ")"};
    }
    std::optional<FoundFace> offered = wishes.empty() ? std::nullopt : lookup(wishes[0].pattern);
    if (offered && !offered->file.empty())
        return {offered->file, true,
                wanted + " and its fallbacks are not installed; using " + offered->family + " (" + offered->file + ")"};
    return {{}, true, wanted + ": no font found"};
}

}  // namespace Brindlo::Frontend
