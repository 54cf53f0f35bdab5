#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

class Node;

/// Wave scripts, hero models and the tower's content.
namespace GameFunction {

/// The wave script "StreamingAssets/<name>.json"; a null value when it is missing or holds no object.
nlohmann::json GetJsonObject(const std::string& name);

/// Puts a hero's model, holding the weapon `equipUID`, under `root`.
void InitRoleUISkin(Node& root, const std::string& roleID, int64_t equipUID);

/// The tower floor that a rival of this fight power has reached.
int GetClimbTowerRankLevel(int64_t fightPower);

/// A random battlefield effect for a new tower season; 0 when there is none.
int GetRandomClimbTowerEnvironmentID();

/// Retired operations without an effect. The pass level comes from `StaticBattlePass`.
inline int GetBattlePassDailyLevel() { return 0; }
inline void PlayBattleNote(int /*index*/) {}
inline void GetTestTime() {}

}  // namespace GameFunction
