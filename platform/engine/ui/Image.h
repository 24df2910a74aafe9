#pragma once
// A sprite (or a plain coloured rect when it has none), whole or partly filled.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace Brindlo::Engine::Ui {

enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// fillOrigin values per method.
enum class OriginHorizontal : std::uint8_t { Left, Right };
enum class OriginVertical : std::uint8_t { Bottom, Top };
enum class Origin360 : std::uint8_t { Bottom, Right, Top, Left };

}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Engine {
template <>
struct EnumTraits<Ui::ImageType> {
    static constexpr std::array<EnumEntry, 2> entries{{{"Simple", 0}, {"Filled", 1}}};
};
template <>
struct EnumTraits<Ui::FillMethod> {
    static constexpr std::array<EnumEntry, 3> entries{{{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}}};
};
}  // namespace Brindlo::Engine

namespace Brindlo::Engine::Ui {

// Filled images show `fillAmount` of the sprite: a strip growing from the
// origin edge (horizontal, vertical) or a wedge sweeping round the centre from
// the origin side (radial, clockwise unless fillClockwise is off). UVs follow
// the visible part, so the sprite is cut, not squeezed.
class Image : public Graphic {
public:
    std::string sprite;  // resource path; empty draws an untextured quad in `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // OriginHorizontal, OriginVertical or Origin360, per fillMethod
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;  // fit the sprite inside the rect, placed by the pivot

    static void Describe(TypeBuilder<Image>& t);

    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    // Pixel size of the sprite, from its file header; none without a readable sprite.
    std::optional<Vec2> SpriteSize() const;
    // Sizes the rect to the sprite: pixels x referencePixelsPerUnit / 100 of the canvas's scaler.
    void SetNativeSize();

protected:
    void Draw(const ResolvedRect& resolved, Color finalColor, DrawList& out) const override;
};

}  // namespace Brindlo::Engine::Ui
