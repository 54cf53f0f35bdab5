#include "ui/overlays/TipComponent.h"

#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "ui/overlays/TransitionScene.h"

namespace {

constexpr float kToastStartY = 200;
constexpr float kTipStartScale = 1.2f;
constexpr float kTipChangeTime = 0.2f;
constexpr float kTipStayTime = 1;

}  // namespace

void TipComponent::Describe(Schema<TipComponent>& s) {
  s.Field("mTipTemplate", &TipComponent::mTipTemplate);
  s.Field("mTip", &TipComponent::mTip);
}

void TipComponent::OnUpdate() {
  // A toast raised as the scene changes, such as the word that ends a trip on the way home, waits under the mask and
  // rises once the next scene shows, so that it is read.
  if (!TransitionScene::IsScreenCovered()) mTipTemplateObjects.Rise(*mTipTemplate);
}

void TipComponent::AddTip(const std::string& content) {
  if (!mTipTemplate->FindChild("TextTip")) {
    Log::Error("the toast has no TextTip");
    return;
  }
  Node* toast = Instantiate(mTipTemplate, GetNode());
  toast->SetLocalPosition(Vec2(0, kToastStartY));
  toast->FindChild("TextTip")->GetComponent<Text>()->text = content;
  mTipTemplateObjects.Add(*toast);
}

void TipComponent::ShowTip(const std::string& content) {
  if (mShownTip) mShownTip->Destroy();
  Text* tip = Instantiate(mTip, GetNode());
  tip->text = content;
  Node* node = tip->GetNode();
  node->SetScale(kTipStartScale);
  mShownTip = node;
  Tweens::Sequence(node)
      .Append(Tweens::Scale(node, 1, kTipChangeTime))
      .AppendInterval(kTipStayTime)
      .Append(Tweens::Fade(tip, 0, kTipChangeTime))
      .OnComplete([node] { node->Destroy(); });
}
