#pragma once
// The engine core as game code sees it: objects, components, routines, the scene,
// reflection, logging and the engine itself. The parts only some files need have
// their own header: Resources.h, Random.h, PreferenceStore.h, JsonText.h,
// MainThreadQueue.h, Input.h, EngineOptions.h.
#include "platform/engine/core/BoundEvent.h"
#include "platform/engine/core/Camera.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
