/*
 * Shows progress as the width of an image and, where a text is set, as a percentage.
 */
#include "ui/widgets/ProgressBarComponent.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void ProgressBarComponent::Describe(Schema<ProgressBarComponent>& s) {
  s.Field("progressBar", &ProgressBarComponent::progressBar);
  s.Field("progressBarWidth", &ProgressBarComponent::progressBarWidth);
  s.Optional("percentText", &ProgressBarComponent::percentText);
}

void ProgressBarComponent::SetProgress(float progress) {
  Node* bar = progressBar->GetNode();
  bar->SetSize({progressBarWidth * progress, bar->Size().y});
  // The integer division drops the fraction: 0.999 becomes 999, then 99%.
  if (percentText) percentText->text = fmt::format("{}%", ToInt(progress * 1000) / 10);
}
