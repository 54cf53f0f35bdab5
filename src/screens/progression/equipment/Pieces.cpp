/*
 * Answers questions about pieces by joining each with its row in the equipment table and with the
 * slot records of the player state. Nothing is cached, so the answers follow a change of equipment
 * at once. Only `ShowLevelTransferTip` touches the screen.
 */
#include "screens/progression/equipment/Pieces.h"

#include <algorithm>

#include "data/rules/HeroRules.h"
#include "data/rules/TextRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ItemTables.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"

namespace Pieces {

EquipmentType SlotOf(const EquipmentInfo& piece) {
  const Static_Equip_t* row = StaticEquip::Find(piece.ID);
  return row ? static_cast<EquipmentType>(row->Position) : EquipmentType::None;
}

WeaponType WeaponTypeOf(const EquipmentInfo& piece) {
  const Static_Equip_t* row = StaticEquip::Find(piece.ID);
  return row ? static_cast<WeaponType>(row->WeaponType) : WeaponType::None;
}

// The slot record decides: it must name this very UID, so a second copy of the same item counts as
// spare.
bool IsWorn(const EquipmentInfo& piece) {
  const EquipmentSlotInfoPtr slot = UserModel::Instance->mEquipmentSlotInfos.Get(SlotOf(piece));
  return slot && slot->equipmentUID == piece.UID;
}

PieceList Spare() {
  PieceList pieces = UserModel::Instance->mEquipmentInfos.Values();
  // The filter works on a list of pointers made for the caller; the player's own collection keeps
  // its pieces.
  std::erase_if(pieces, [](const auto& piece) { return !StaticEquip::GetEquip(piece->ID) || IsWorn(*piece); });
  return pieces;
}

void SortByScore(PieceList& pieces) {
  std::ranges::stable_sort(pieces, std::greater(),
                           [](const auto& piece) { return GameFunction::GetEquipmentScore(*piece); });
}

void SortBySlot(PieceList& pieces) {
  SortByScore(pieces);
  // The second sort is stable and so keeps the score order within a slot. Slot and score pairs
  // 2/50, 1/30, 2/80 become 2/80, 2/50, 1/30 and then 1/30, 2/80, 2/50.
  std::ranges::stable_sort(pieces, std::less(), [](const auto& piece) { return SlotOf(*piece); });
}

std::string RecastText(const EquipmentInfo& piece) {
  if (piece.castingsAttributes.empty()) return {};
  // With several recasts only the last entry is shown.
  const CastingAttributeInfo& recast = piece.castingsAttributes.back();
  const auto* row = StaticBasicsAttribute::GetBasics(recast.ID);
  return (row ? row->Des : "") + GameFunction::GetFloatToString(recast.attribute);
}

void ShowLevelTransferTip() {
  constexpr int kNoLongerBeginner = 3000;
  if (UserModel::Instance->LevelWave() >= kNoLongerBeginner) return;
  DialogManager::Instance->AddTipDialog("强化等级已转移至新装备");
}

}  // namespace Pieces
