/*
 * Declares the notice component and its flight directions. The caller gives a text and, if it
 * wishes, a start point, direction and moving time; the object is then shown, moved, faded and
 * hidden again, ready for the next notice.
 */
#pragma once
// A short text that flies up (or down) from a point and fades out.
#include <array>
#include <string>

#include "platform/engine.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Engine::Ui {
class Text;
}

namespace Brindlo::Kestrun {

enum class NoticeFlyingDirection { Up = 0, Down = 1 };

class UIInfoNotice : public Engine::Component {
public:
    static constexpr float END_Y_MULTIPLIER = 0.1f;
    static constexpr float FADE_DURATION_TIME = 0.5f;
    static constexpr float LONG_MOVE_DURATION_TIME = 3.0f;
    static constexpr float SHORT_DURATION_TIME = 1.0f;

    Engine::Ref<Engine::Ui::Text> notice;
    Engine::Tween sequence;

    void Init();
    void ShowNotice(const std::string& noticeText);
    void ShowNotice(float startX, float startY, const std::string& noticeText, NoticeFlyingDirection direction,
                    float movingTime);
    // Ends the running flight, so it has to come before a new sequence is stored.
    void ResetNotice(float startX, float startY, const std::string& noticeText);

    static void Describe(Engine::TypeBuilder<UIInfoNotice>& t);

protected:
    void OnDestroy() override;
};

}  // namespace Brindlo::Kestrun

// Names and numbers repeat the enum's, so a new direction needs an entry and a larger array size
// here.
template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::NoticeFlyingDirection> {
    static constexpr std::array<EnumEntry, 2> entries{{{"Up", 0}, {"Down", 1}}};
};
