#pragma once
// A line or block of UTF-8 text, laid out by the front end inside the rect.
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace Brindlo::Engine {

// "font" in content: "display", "body" or a font file's resource path (TextFont::Named).
template <>
struct FieldCodec<TextFont> {
    static constexpr std::string_view kind = "font";
    static void Read(const Json& j, TextFont& out, LoadContext& ctx, const std::string& path);
};

}  // namespace Brindlo::Engine

namespace Brindlo::Engine::Ui {

// Emits one text command with the rect's screen bounds. Every length here is in
// UI units and reaches the front end in pixels (scale factor and transform scale
// applied), so text, outline and shadow grow with a tweened button.
//
// Fitting needs glyph metrics, so the front end does it when it draws: with
// bestFit the size is the largest from fontSize down to minFontSize at which the
// text (wrapped at the rect's width when wrap is on) fits the rect, outline and
// shadow included. Headless runs stay font-free.
class Text : public Graphic {
public:
    std::string text;
    TextFont font;  // the body face unless content picks another
    float fontSize = 14;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 10;
    float outlineWidth = 0;  // 0: no outline
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{};  // y up; (0, 0): no shadow
    Color shadowColor{0, 0, 0, 0.5f};

    Text() { color = Color(50.0f / 255, 50.0f / 255, 50.0f / 255, 1); }

    static void Describe(TypeBuilder<Text>& t);
    void SetText(const std::string& value) { text = value; }

protected:
    void Draw(const ResolvedRect& resolved, Color finalColor, DrawList& out) const override;
};

}  // namespace Brindlo::Engine::Ui
