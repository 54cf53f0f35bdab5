#pragma once

/// The game API: every spend and grant passes through here. An operation checks the request, tells the player when it
/// refuses, changes the player state, reports task and analytics events, and answers before it returns.

#include "model/api/ChapterApi.h"
#include "model/api/DailyApi.h"
#include "model/api/FeatureApi.h"
#include "model/api/HeroApi.h"
#include "model/api/ResourceApi.h"
#include "model/api/ShopApi.h"
#include "model/api/TowerApi.h"
