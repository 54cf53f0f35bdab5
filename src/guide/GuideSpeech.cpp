/*
 * Shows and hides the two speech layers of a guide step: the tip bubble and the dialogue with its
 * mask. Each class holds a single fade tween, which `Init` kills first, so that a fade-out still
 * pending from `Close` cannot switch off a layer that has just been shown again. `Close` only
 * starts the fade; the node goes inactive when it completes.
 */
#include "guide/GuideSpeech.h"

#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/EngineHelper.h"
#include "util/Utils.h"

namespace {

constexpr float kFadeTime = 0.2f;
/// Lets the next step take over before anything has faded.
constexpr float kCloseDelay = 0.05f;
constexpr float kDimAlpha = 0.5f;

}  // namespace

void TipCtrl::Describe(Schema<TipCtrl>& s) {
  s.Field("mRoleIcon", &TipCtrl::mRoleIcon);
  s.Field("mRoleName", &TipCtrl::mRoleName);
  s.Field("mText", &TipCtrl::mText);
  s.Field("mBg", &TipCtrl::mBg);
}

void TipCtrl::Init(const std::string& roleIcon, const std::string& tip, Vec2 position) {
  mFadeAnim.Kill();
  SetActive(!tip.empty());
  if (tip.empty()) return;
  mText->text = Utils::Replace(tip, "\\n", "\n");
  // Without a role the sprites are `default` and `name_default`, so the bubble still has a
  // portrait and a name.
  const std::string speaker = roleIcon.empty() ? "default" : roleIcon;
  EngineHelper::UpdateSprite("Common/GuideRoleIcon/" + speaker, mRoleIcon);
  EngineHelper::UpdateSprite("Common/GuideRoleIcon/name_" + speaker, mRoleName);
  mRoleIcon->SetNativeSize();
  GetNode()->SetLocalPosition(position);
  mFadeAnim = Tweens::Fade(mBg, 1, kFadeTime);
}

void TipCtrl::MoveTo(Vec2 position) { GetNode()->SetLocalPosition(position); }

void TipCtrl::Close() {
  // A hidden bubble has nothing to fade. Otherwise it stays active for 0.05 + 0.2 = 0.25 seconds
  // more.
  if (!IsActive()) return;
  mFadeAnim.Kill();
  mFadeAnim = Tweens::Fade(mBg, 0, kFadeTime).SetDelay(kCloseDelay).OnComplete([this] { SetActive(false); });
}

void GuideDialogue::Describe(Schema<GuideDialogue>& s) {
  s.Optional("mText", &GuideDialogue::mText);
  s.Field("mRootAnimator", &GuideDialogue::mRootAnimator);
  s.Field("mMask", &GuideDialogue::mMask);
}

void GuideDialogue::Init(const std::string& dialogue, Vec2 bgPosition, bool isMaskBlack) {
  mFadeAnim.Kill();
  SetActive(true);
  mIsVailed = true;
  if (mText) mText->text = dialogue;
  mRootAnimator->SetLocalPosition(bgPosition);
  mRootAnimator->SetActive(true);
  // Sets the alpha afresh, since an earlier `Close` may have left it partly faded. At 0 the mask
  // is invisible but still there.
  mMask->color = Color::Black(isMaskBlack ? kDimAlpha : 0);
}

void GuideDialogue::MoveTo(Vec2 bgPosition) { mRootAnimator->SetLocalPosition(bgPosition); }

void GuideDialogue::Close() {
  if (!IsActive()) return;
  mFadeAnim.Kill();
  // Cleared at once, so `IsValid` is already false while the mask is still fading.
  mIsVailed = false;
  mRootAnimator->SetActive(false);
  mFadeAnim = Tweens::Fade(mMask, 0, kFadeTime).SetDelay(kCloseDelay).OnComplete([this] { SetActive(false); });
}
