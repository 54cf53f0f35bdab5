/*
 * Finds an item's name, picture and quality in the table that belongs to its type, and puts the
 * matching quality frame on an image.
 */
#include "model/rewards/GoodsLook.h"

#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "ui/EngineHelper.h"
#include "util/Utils.h"

// A table is asked only when the type matches, so equal ids in two tables are not confused. An
// unknown id falls through to the empty result, which callers can tell by its empty icon.
GoodsLook GoodsLook::Of(GoodsType type, const std::string& id) {
  if (const auto* prop = type == GoodsType::Props ? StaticProp::GetProps(id) : nullptr) {
    return {prop->Name, "Common/Prop/" + prop->Icon, prop->Quality};
  }
  if (const auto* equip = type == GoodsType::Equip ? StaticEquip::GetEquip(id) : nullptr) {
    return {equip->Name, "Common/Equipment/" + equip->Icon, Utils::IntParseByString(equip->Quality)};
  }
  if (const auto* role = type == GoodsType::Role ? StaticRole::GetRole(id) : nullptr) {
    return {role->Name, "Common/Role/icon_head_" + role->ModID, role->Quality};
  }
  if (const auto* treasure = type == GoodsType::Treasure ? StaticChapterTreasure::Find(id) : nullptr) {
    return {treasure->Name, "Common/Skill/" + treasure->Icon, treasure->Quality};
  }
  return {};
}

void ShowQualityFrame(int quality, Image* frame) {
  // Quality 0, as in an empty look, is raised to frame 1; quality 4 gives frame 4.
  EngineHelper::UpdateSprite("Common/QualityUI/item_bar_colour_" + std::to_string(std::max(quality, 1)), frame);
}
