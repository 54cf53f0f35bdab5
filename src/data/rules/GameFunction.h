#pragma once

/// The rules that several parts of the game share. They keep nothing: every call reads the tables and the player state.

#include "data/rules/AdvertRules.h"
#include "data/rules/ContentRules.h"
#include "data/rules/Geometry.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RedDots.h"
#include "data/rules/RewardRules.h"
#include "data/rules/TaskRules.h"
#include "data/rules/TextRules.h"
#include "data/rules/UnlockRules.h"
#include "data/rules/WeekRules.h"
