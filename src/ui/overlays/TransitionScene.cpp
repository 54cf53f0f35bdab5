/*
 * Hides a change of scene behind a mask. LoadSceneAsync raises the mask, blocks touches and starts
 * the load; the mask then stays up until DoMaskOut or DoFadeOut takes it away. The active flag of
 * `mCutTranf` records whether the screen is covered, and `mMaskAnim` holds the one animation that
 * may be about to clear it.
 */
#include "ui/overlays/TransitionScene.h"

#include "battle/flow/RunningManager.h"
#include "data/tables/GuideTables.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

constexpr float kPause = 0.5f;
constexpr float kOpeningTime = 0.8f;
constexpr float kOpenSize = 3000;
constexpr float kFadeTime = 0.5f;
constexpr float kSpinnerDelay = 2;

}  // namespace

void TransitionScene::Describe(Schema<TransitionScene>& s) {
  s.Field("mCutTranf", &TransitionScene::mCutTranf);
  s.Field("mImage", &TransitionScene::mImage);
  s.Field("mTip", &TransitionScene::mTip);
}

void TransitionScene::ShowMask(bool isShowTip) {
  // An opening that is still under way would uncover the scene that is being left.
  Clear();
  mImage->color.a = 1;
  mCutTranf->SetActive(true);
  // At size zero the opening lets nothing show through.
  mCutTranf->SetSizeDelta({});
  if (isShowTip) ShowTip();
}

void TransitionScene::ShowTip() { mTip->text = StaticTips::GetRandomTip(UserModel::Instance->LevelWave()); }

void TransitionScene::DoMaskOut(Action callBack) {
  // Starting from a full mask makes this work whether or not one was up. Passing false leaves the
  // present tip in place.
  ShowMask(false);
  const auto finish = [this, callBack = std::move(callBack)] {
    mImage->color.a = 0;
    mCutTranf->SetSizeDelta({});
    mCutTranf->SetActive(false);
    // The callback runs last, when IsCovering is already false, so it may raise the mask again.
    if (callBack) callBack();
  };
  // With the pause of 0.5 s, the scene is fully open after 1.3 s.
  const Tween opening = Tweens::SizeDelta(mCutTranf, Vec2(kOpenSize), kOpeningTime).SetEase(Ease::InQuint);
  mMaskAnim = Tweens::Sequence(this).AppendInterval(kPause).Append(opening).OnComplete(finish);
}

void TransitionScene::DoFadeOut() {
  ShowMask(false);
  mMaskAnim = Tweens::Fade(mImage, 0, kFadeTime).OnComplete([this] { mCutTranf->SetActive(false); });
}

void TransitionScene::Clear() { mMaskAnim.Kill(); }

bool TransitionScene::IsCovering() const { return mCutTranf->IsActive(); }

bool TransitionScene::IsScreenCovered() { return Instance && Instance->IsCovering(); }

void EngineHelper::LoadSceneAsync(const std::string& sceneName, Action completed) {
  // The name is set before the load has succeeded, which is why a failure has to put it back.
  RunningManager::Instance->CurScene = sceneName;
  TransitionScene::Instance->ShowMask(true);
  DialogManager::Instance->AddLoadingCricle(kSpinnerDelay);
  Scenes::LoadAsync(sceneName, [sceneName, completed = std::move(completed)] {
    DialogManager::Instance->RemoveLoadingCricle();
    // There are three outcomes. If a different scene is active but another load is still under
    // way, neither branch runs and the mask stays up for that load.
    if (Scenes::ActiveName() == sceneName) {
      if (completed) completed();
    } else if (!Scenes::IsLoading()) {
      // The load has failed, so no new scene is going to open the mask.
      RunningManager::Instance->CurScene = Scenes::ActiveName();
      TransitionScene::Instance->DoFadeOut();
    }
  });
}
