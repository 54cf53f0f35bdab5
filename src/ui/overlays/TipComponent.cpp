#include "ui/overlays/TipComponent.h"

#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float kToastStartY = 200;
constexpr float kToastSpeed = 350;
/// Above the template's own place.
constexpr float kToastCeiling = 500;

constexpr float kTipStartScale = 1.2f;
constexpr float kTipChangeTime = 0.2f;
constexpr float kTipStayTime = 1;

void Raise(Node& toast, float distance) { toast.SetLocalPosition(toast.LocalPosition() + Vec3(0, distance, 0)); }

}  // namespace

void TipComponent::Describe(Schema<TipComponent>& s) {
  s.Field("mTipTemplate", &TipComponent::mTipTemplate);
  s.Field("mTip", &TipComponent::mTip);
}

void TipComponent::AddTip(const std::string& content) {
  if (!mTipTemplate->FindChild("TextTip")) {
    Log::Error("the toast has no TextTip");
    return;
  }
  Node* toast = Instantiate(mTipTemplate, GetNode());
  toast->SetLocalPosition(Vec2(0, kToastStartY));
  toast->FindChild("TextTip")->GetComponent<Text>()->text = content;
  mTipTemplateObjects.push_back(toast);
  SetTipOffPosition();
}

void TipComponent::SetTipOffPosition() {
  const size_t count = mTipTemplateObjects.size();
  if (count < 2) return;
  const float gap = mTipTemplateObjects[count - 2]->LocalPosition().y - mTipTemplateObjects.back()->LocalPosition().y;
  const float overlap = mTipTemplate->Size().y - gap;
  for (size_t i = 0; overlap > 0 && i < count - 1; ++i) Raise(*mTipTemplateObjects[i], overlap);
}

void TipComponent::OnUpdate() {
  for (Node* toast : mTipTemplateObjects) {
    Raise(*toast, kToastSpeed * Clock::DeltaTime());
    if (toast->LocalPosition().y >= mTipTemplate->LocalPosition().y + kToastCeiling) toast->Destroy();
  }
  std::erase_if(mTipTemplateObjects, [](const Node* toast) { return toast->IsBeingDestroyed(); });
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
