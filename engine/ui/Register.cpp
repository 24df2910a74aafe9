/*
 * Makes the UI component types known to a registry under the names that content refers to, and
 * puts the UI event system into an engine. InstallUi does both, types first; RegisterUiTypes can
 * be called by itself when just the types are wanted.
 */
#include <array>

#include "platform/engine/ui/Ui.h"

namespace Brindlo::Engine::Ui {
namespace {
// Render.h owns TextAlignment and has no EnumTraits for it yet; until it does,
// the names live here so templates can say "alignment": "Center".
constexpr std::array<EnumEntry, 9> AlignmentNames{{{"TopLeft", 0},
                                                    {"Top", 1},
                                                    {"TopRight", 2},
                                                    {"Left", 3},
                                                    {"Center", 4},
                                                    {"Right", 5},
                                                    {"BottomLeft", 6},
                                                    {"Bottom", 7},
                                                    {"BottomRight", 8}}};

// The cast to Text is unchecked, so this reader belongs on the type entry of Text and nowhere
// else. "Center" gives v = 4, which is cast straight to TextAlignment, so the table's numbers have
// to match that enum. If ReadEnum fails, the component keeps the alignment it had.
void ReadAlignment(Component& c, const Json& j, LoadContext& ctx, const std::string& path) {
    int v = 0;
    if (::Brindlo::Engine::Detail::ReadEnum(j, AlignmentNames, v, ctx, path))
        static_cast<Text&>(c).alignment = static_cast<TextAlignment>(v);
}
}  // namespace

void RegisterUiTypes(TypeRegistry& registry) {
    // RectTransform is registered first, so finding it stands for the whole set; a second call
    // returns here and does not add the alignment field twice.
    if (registry.Find("RectTransform")) return;
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask2D>("RectMask2D");
    // Bases first: Inherits looks them up while the derived types describe themselves.
    registry.Register<Graphic>("Graphic");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text").fields.push_back({"alignment", "enum", ReadAlignment});
    registry.Register<Selectable>("Selectable");
    registry.Register<Button>("Button");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<FitInParent>("FitInParent");
}

void InstallUi(Engine& engine) {
    RegisterUiTypes(engine.Types());
    UiEventSystem::Install(engine);
}

}  // namespace Brindlo::Engine::Ui
