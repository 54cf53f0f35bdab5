/*
 * Turns presses and drags into textured strokes. A tapped pot stores its material index in the
 * manager, and the next press reads it there, so changing the pot never recolours a stroke already
 * begun. Each press clones the stroke template, and drags extend the newest clone until another
 * press replaces it.
 */
#include "screens/progression/recasting/Painting.h"

#include "data/Constant.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "screens/progression/recasting/RecastingEquipManager.h"
#include "ui/MessageManager.h"

void ColorCtr::Describe(Schema<ColorCtr>& s) {
  s.Field("color", &ColorCtr::color);
  s.Field("mMaterialIndex", &ColorCtr::mMaterialIndex);
  s.Field("mChooseSignObj", &ColorCtr::mChooseSignObj);
  s.Action("ButtonClick", &ColorCtr::ButtonClick);
}

// Touches this pot's mark alone; whoever switches pots has to call HideSign on the previous one.
void ColorCtr::SetSign() {
  mChooseSignObj->SetActive(true);
  RecastingEquipManager::Instance->SelectMaterial = mMaterialIndex;
}

void ColorCtr::ButtonClick() {
  SetSign();
  if (mChooseAction) mChooseAction(color, mMaterialIndex);
}

void RecastingEquipLineWidget::Describe(Schema<RecastingEquipLineWidget>& s) {
  s.Field("line", &RecastingEquipLineWidget::line);
  s.Field("lineWidth", &RecastingEquipLineWidget::lineWidth);
  s.Field("mMaterials", &RecastingEquipLineWidget::mMaterials);
}

void RecastingEquipLineWidget::InitLine(int materialIndex) {
  line->points.clear();
  line->width = lineWidth;
  // The old points are already gone here, so a bad index still leaves an empty stroke that can
  // take points.
  if (materialIndex < 0 || materialIndex >= Count(mMaterials)) return Log::Error("there is no paint {}", materialIndex);
  line->picture = mMaterials[materialIndex];
}

void RecastingEquipLineWidget::AddPoint(Vec2 worldPoint, int lineIndex) {
  constexpr float kDepthPerStroke = 0.001f;
  line->points.push_back(worldPoint);
  // Stroke 3 lies at z = -0.003, just in front of stroke 2 at -0.002.
  GetNode()->SetLocalPosition(Vec3(0, 0, -kDepthPerStroke * lineIndex));
}

void RecastingDrawController::Describe(Schema<RecastingDrawController>& s) {
  s.Field("mLineWidget", &RecastingDrawController::mLineWidget);
}

void RecastingDrawController::OnPointerDown(const PointerEvent& event) {
  if (!RecastingEquipManager::Instance->mIsDraw) return;
  ++mLineIndex;
  mCurLineController = Instantiate(mLineWidget, mLineWidget->GetNode()->Parent());
  mCurLineController->InitLine(RecastingEquipManager::Instance->SelectMaterial);
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_SHOW_FINISHED);
  AddPoint(event.position);
}

void RecastingDrawController::AddPoint(Vec2 screenPoint) {
  // A drag may come without a stroke, when its press fell while painting was off.
  if (!RecastingEquipManager::Instance->mIsDraw || !mCurLineController) return;
  mCurLineController->AddPoint(Camera::Main->ScreenToWorld(screenPoint), mLineIndex);
}
