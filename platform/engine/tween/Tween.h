#pragma once
// Tweens: what game code may use of the tween library (docs/tween.md).
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/TweenSystem.h"
#include "platform/engine/tween/Tweens.h"
