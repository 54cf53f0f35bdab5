#pragma once

#include "services/analytics/DataAnalyticsManager.h"

/// Tells the statistics service what has happened in a chapter, after that many waves and seconds.
void ReportBattleStep(DataAnalyticsManager::BattleMapStep step, int chapter, int wave, float seconds);
/// The same for the running battle as it stands.
void ReportBattleStep(DataAnalyticsManager::BattleMapStep step);
