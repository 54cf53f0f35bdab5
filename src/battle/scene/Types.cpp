/*
 * Lists the battle scene's types, its config data among them, as the template arguments of one
 * constant that no code here reads: it is there for the effect of being constructed.
 */
#include "battle/flow/BattleConfigData.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/scene/BattleTutorial.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/BossStage.h"
#include "battle/scene/GuideTaskPanel.h"
#include "battle/scene/HeroGauges.h"
#include "battle/scene/LineInput.h"

namespace {

const RegisterTypes<BattleScene, BattleConfigData, BattleCamera, Battlefield, SceneObjectComponent, BossStage, LineInput,
                    BattleHud, HeroGauges, HealthBar, GuideTaskPanel, BattleShowInfoManager, BattleTutorial>
    kTypes;

}  // namespace
