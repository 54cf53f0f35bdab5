/*
 * Paints the current guide task from the counters that BattleManager holds; nothing is cached, so
 * RefreshGuideTaskPaint has to be called again after the task or its progress changes.
 */
#include "battle/scene/GuideTaskPanel.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "data/tables/GuideTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "util/Utils.h"

void GuideTaskPanel::Describe(Schema<GuideTaskPanel>& s) {
  s.Field("mTextTitle", &GuideTaskPanel::mTextTitle);
  s.Field("mTextValue", &GuideTaskPanel::mTextValue);
  s.Field("mImageValue", &GuideTaskPanel::mImageValue);
}

std::string GuideTaskPanel::Title(const Static_GuideTask_t& task) {
  return Utils::Replace(task.Des, "<number>", std::to_string(task.CompleteNumber));
}

void GuideTaskPanel::RefreshGuideTaskPaint() {
  const BattleManager& battle = *BattleManager::Instance;
  const Static_GuideTask_t* task = StaticGuideTask::GetGuideTask(battle.mCurGuideTaskId);
  SetActive(task && battle.mIsPaintGuideTask && battle.HasGuideTask());
  // A missing task has just switched the panel off, so the task can be dereferenced below.
  if (!IsActive()) return;
  mTextTitle->text = Title(*task);
  mTextValue->text = fmt::format("{}/{}", battle.mCurGuideTaskValue, task->CompleteNumber);
  // Only the bar is capped: 12 of 10 reads "12/10" beside a full bar.
  mImageValue->fillAmount = Clamp01(FractionOf(battle.mCurGuideTaskValue, task->CompleteNumber));
}
