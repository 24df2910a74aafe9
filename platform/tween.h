#pragma once
// Tweens: what game code may use of the tween library (docs/tween.md).
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
