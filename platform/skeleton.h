#pragma once
// Kestrun's 2D skeletal animation runtime. File format: docs/skeleton-format.md.
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Log.h"
#include "platform/skeleton/QuadBuilder.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "platform/skeleton/Skin.h"
