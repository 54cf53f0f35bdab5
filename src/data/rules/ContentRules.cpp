/*
 * Fetches wave scripts, hero models, and the floor and environment of the tower. Each function
 * stands alone and draws on the resource manager or the tables. A missing script or model does not
 * stop the caller, who gets a null value or an unchanged root.
 */
#include "data/rules/ContentRules.h"

#include <nlohmann/json.hpp>

#include "data/StaticConfig.h"
#include "data/tables/BattleTables.h"
#include "data/tables/RankTables.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "ui/ResourceManager.h"
#include "ui/skins/SkeletonSkinControllers.h"
#include "util/RandomHelper.h"
#include "util/Utils.h"

namespace GameFunction {

nlohmann::json GetJsonObject(const std::string& name) {
  const std::string path = "StreamingAssets/" + name + ".json";
  const std::string text = ResourceManager::Instance->LoadResourceEditText(path);
  // With exceptions off, broken text gives a discarded value, which fails the object check below
  // just as an array would.
  nlohmann::json script = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (script.is_object()) return script;
  // Empty text is passed over in silence; only text that is there but unusable is logged.
  if (!text.empty()) Log::Error("{} does not hold a JSON object", path);
  return nullptr;
}

void InitRoleUISkin(Node& root, const std::string& roleID, int64_t equipUID) {
  const Node* original = ResourceManager::Instance->LoadTemplate("RoleModel/" + roleID);
  if (!original) return;
  Node* model = Instantiate(original, &root);
  // Scale and position are set afresh, so values kept in the template do not shift the model under
  // its root.
  model->SetScale(1);
  model->SetLocalPosition(Vec3());
  if (auto* skin = model->GetComponentInChildren<SkeletonSkinUIController>()) skin->InitEquipSkin(roleID, equipUID);
}

int GetClimbTowerRankLevel(int64_t fightPower) {
  // The config value scales the power before the lookup: 0.5 and a power of 2000 ask for the wave
  // of 1000.
  return StaticRankWave::GetWave(StaticConfig::GetFloatDataById("RankPerformerFightPowerCoefficient") * fightPower);
}

int GetRandomClimbTowerEnvironmentID() {
  std::vector<int> ids;
  for (const Static_BattlefieldEffect_t& effect : StaticBattlefieldEffect::GetAllDatas()) {
    // Ids are text in the table, and those that do not parse as whole numbers stay out of the
    // draw.
    if (const auto id = Utils::TryParse<int>(effect.ID)) ids.push_back(*id);
  }
  return RandomHelper::RandomItem(ids);
}

}  // namespace GameFunction
