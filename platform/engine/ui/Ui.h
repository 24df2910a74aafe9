#pragma once
// The UI toolkit: rect layout in canvases, images, text, buttons, sliders,
// scroll views, grids, pointer events and a driver for tests and bots.
// See docs/ui.md.
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/FitInParent.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDriver.h"

namespace Brindlo::Engine::Ui {

// Makes the UI components known to templates (RectTransform, Canvas,
// CanvasScaler, CanvasGroup, RectMask2D, Image, Text, Button, Slider,
// ScrollRect, GridLayoutGroup, ContentSizeFitter, FitInParent). Registering twice is harmless.
void RegisterUiTypes(TypeRegistry& registry);
// RegisterUiTypes and the event system, for an engine that has neither yet.
void InstallUi(Engine& engine);

}  // namespace Brindlo::Engine::Ui
