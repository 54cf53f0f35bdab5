#include "app/home/CourtyardGuideCtrl.h"

#include "app/home/MainUI.h"

void CourtyardGuideCtrl::OnUpdate() {
  if (GetComponentInParent<MainUI>()->IsUndisturbed()) GuideCtrl::OnUpdate();
}
