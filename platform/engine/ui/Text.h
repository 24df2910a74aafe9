#pragma once
// A line or block of UTF-8 text, laid out by the front end inside the rect.
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace Brindlo::Engine::Ui {

// Emits one text command with the rect's screen bounds; the font size is in UI
// units and reaches the front end in pixels (scale factor and transform scale
// applied), so text grows with a tweened button.
class Text : public Graphic {
public:
    std::string text;
    std::string font;  // resource path; empty: the default font
    float fontSize = 14;
    TextAlignment alignment = TextAlignment::TopLeft;

    Text() { color = Color(50.0f / 255, 50.0f / 255, 50.0f / 255, 1); }

    static void Describe(TypeBuilder<Text>& t);
    void SetText(const std::string& value) { text = value; }

protected:
    void Draw(const ResolvedRect& resolved, Color finalColor, DrawList& out) const override;
};

}  // namespace Brindlo::Engine::Ui
