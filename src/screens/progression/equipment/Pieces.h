#pragma once

#include <string>
#include <vector>

#include "model/state/Records.h"

using PieceList = std::vector<EquipmentInfoPtr>;

/// What the equipment screens ask about the player's pieces.
namespace Pieces {

/// `None` for a piece without a table row.
EquipmentType SlotOf(const EquipmentInfo& piece);
/// `None` for anything but a weapon.
WeaponType WeaponTypeOf(const EquipmentInfo& piece);
bool IsWorn(const EquipmentInfo& piece);

/// The owned pieces that are not worn, in the order of the player state. One without a table row is logged and left out.
PieceList Spare();
/// The best first; equal pieces keep their order.
void SortByScore(PieceList& pieces);
/// From weapons to shoes, and by score within a slot.
void SortBySlot(PieceList& pieces);

/// The piece's recast attribute with its value; empty if it has none.
std::string RecastText(const EquipmentInfo& piece);

/// After a change of pieces, tells a beginner that the strengthening stays with the slot.
void ShowLevelTransferTip();

}  // namespace Pieces
