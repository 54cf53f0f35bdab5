#include "battle/dialogs/EvolutionDialog.h"

#include <array>

#include "battle/flow/BattleManager.h"
#include "data/Constant.h"
#include "engine/motion/Skeleton.h"
#include "guide/GuideManager.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/TalentWidgets.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

/// The title's clip, by talent class.
constexpr std::array kTitles = {"xiehuozhizun", "fengbaoshengzhu", "leitingfawang", "lirenzhuzai"};
/// The talents of class 1 count up from here, and those of each further class from 100 more.
constexpr int kFirstTalentId = 3001;
constexpr int kIdsPerClass = 100;

}  // namespace

void EvolutionDialog::Describe(Schema<EvolutionDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mSkeletonTitle", &EvolutionDialog::mSkeletonTitle);
  s.Field("mTalentList", &EvolutionDialog::mTalentList);
  s.Action("ButtonClick", &EvolutionDialog::ButtonClick);
}

void EvolutionDialog::OnStart() {
  const int index = std::clamp(GetParameter<int>("EvolutionId"), 1, Count(kTitles)) - 1;
  mSkeletonTitle->SetAnimation(0, kTitles[index], false);
  int id = kFirstTalentId + index * kIdsPerClass;
  for (CommonTalentItem* item : mTalentList) item->Init(MakeTalent(std::to_string(id++)), false, 0, true);
}

void EvolutionDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (mIsFinish) return;
  BattleManager::Instance->Pause();
  if (GuideManager::Instance->IsGuiding()) Finish();
}

void EvolutionDialog::ButtonClick(const std::string& name) {
  if (name != "Close") return;
  PlayClickSound();
  Finish();
}

void EvolutionDialog::Finish() {
  mIsFinish = true;
  // A talent choice that is still open beneath, offering a next level, resumes when it closes.
  if (!DialogManager::Instance->IsDialogExist(Constant::SelectTalentDialog)) BattleManager::Instance->Resume();
  CloseDialog();
}
