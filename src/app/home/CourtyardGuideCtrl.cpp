/*
 * Lets the guide step update only while no map is due, no scene is loading and the home screen is
 * undisturbed.
 */
#include "app/home/CourtyardGuideCtrl.h"

#include "app/home/MainUI.h"
#include "battle/flow/RunningManager.h"
#include "engine/scene/Scenes.h"

void CourtyardGuideCtrl::OnUpdate() {
  // Stays set until MainUI asks for the map page.
  const bool isMapComing = RunningManager::Instance->PassLevel;
  const bool isLeaving = Scenes::IsLoading();
  if (!isMapComing && !isLeaving && GetComponentInParent<MainUI>()->IsUndisturbed()) GuideCtrl::OnUpdate();
}
