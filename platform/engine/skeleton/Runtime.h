#pragma once
// Kestrun's 2D skeletal animation runtime. File format: docs/skeleton-format.md.
#include "platform/engine/skeleton/Animation.h"
#include "platform/engine/skeleton/AnimationState.h"
#include "platform/engine/skeleton/Log.h"
#include "platform/engine/skeleton/QuadBuilder.h"
#include "platform/engine/skeleton/Skeleton.h"
#include "platform/engine/skeleton/SkeletonData.h"
#include "platform/engine/skeleton/SkeletonLoader.h"
#include "platform/engine/skeleton/SkeletonPlayer.h"
#include "platform/engine/skeleton/Skin.h"
