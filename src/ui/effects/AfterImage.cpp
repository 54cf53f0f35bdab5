#include "ui/effects/AfterImage.h"

#include "engine/motion/Skeleton.h"

void AfterImage::Describe(Schema<AfterImage>& s) {
  s.Field("duration", &AfterImage::duration);
  s.Field("interval", &AfterImage::interval);
}

void AfterImage::OnStart() { lastCreatePos = GetNode()->Position(); }

void AfterImage::OnUpdate() {
  if (interval <= 0) return;
  const Vec3 position = GetNode()->Position();
  for (int copies = ToInt(glm::distance(lastCreatePos, position) / interval); copies > 0; --copies) {
    lastCreatePos = MoveTowards(lastCreatePos, position, interval);
    Create(lastCreatePos);
  }
}

void AfterImage::Create(const Vec3& position) {
  auto* model = GetComponent<Skeleton>();
  if (!model) return;
  Node* copy = Node::Create("AfterImage");
  copy->SetPosition(position);
  copy->SetScale(GetNode()->WorldScale());
  copy->SetAngle(GetNode()->WorldAngle());

  auto* snapshot = copy->AddComponent<PoseSnapshot>();
  snapshot->pose = model->Snapshot();
  snapshot->material = model->material;
  snapshot->order = model->order;

  auto* item = copy->AddComponent<AfterImageItem>();
  item->duration = duration;
  item->deleteTime = Clock::Now() + duration;
}

void AfterImageItem::OnUpdate() {
  const auto timeLeft = static_cast<float>(deleteTime - Clock::Now());
  if (timeLeft <= 0) {
    GetNode()->Destroy();
  } else if (auto* snapshot = GetComponent<PoseSnapshot>()) {
    snapshot->material.SetFloat("_Alpha", timeLeft / duration);
  }
}
