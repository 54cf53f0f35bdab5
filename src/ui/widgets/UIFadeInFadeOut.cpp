/*
 * Moves the alpha of the node's Group towards a target. Begin sets the starting alpha, target and
 * flag; fixed steps then close a fraction of the remaining gap until it is at most 0.01.
 */
#include "ui/widgets/UIFadeInFadeOut.h"

#include "engine/widgets/Group.h"

void UIFadeInFadeOut::Describe(Schema<UIFadeInFadeOut>& s) { s.Field("alphaSpeed", &UIFadeInFadeOut::alphaSpeed); }

void UIFadeInFadeOut::Begin(bool show, Action cb) {
  canvasGroup = GetNode()->GetOrAddComponent<Group>();
  targetAlpha = show ? 1 : 0;
  canvasGroup->alpha = 1 - targetAlpha;
  canvasGroup->blocking = show;
  SetActive(true);
  callBack = std::move(cb);
  isUpdate = true;
}

void UIFadeInFadeOut::OnFixedUpdate() {
  constexpr float kCloseEnough = 0.01f;
  if (!isUpdate) return;
  canvasGroup->alpha = Lerp(canvasGroup->alpha, targetAlpha, std::min(1.f, alphaSpeed * Clock::kFixedStep));
  if (std::abs(canvasGroup->alpha - targetAlpha) > kCloseEnough) return;
  canvasGroup->alpha = targetAlpha;
  isUpdate = false;
  // A callback that starts a show sets targetAlpha to 1, so the next line leaves the node active.
  if (const Action done = callBack) done();
  if (targetAlpha == 0) SetActive(false);
}
