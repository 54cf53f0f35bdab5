#pragma once

#include "data/Enums.h"
#include "model/api/ApiTypes.h"

/// Heroes, equipment and inner power. Operations that can change the fight power show its toast themselves.
namespace ApiHelper {

using UIDsCallback = std::function<void(ApiErrCode, const std::vector<int64_t>& uids)>;

/// Pays the fragments and gold of level 1 and adds the hero, off duty.
void UnlockRole(const std::string& roleID, const Callback& callBack = {});

/// Pays the fragments and gold of the hero's next level.
void UpgradeRoleLevel(int64_t roleUID, const Callback& callBack = {});

/// Puts a hero on duty, changing to a weapon it can hold. The caller announces the change of hero on the bus.
void OnWarRole(int64_t roleUID, const Callback& callBack = {});

/// Puts a piece in its slot. A weapon must suit the hero on duty, and its change is announced on the bus.
void WearEquipment(int64_t equipmentUID, const Callback& callBack = {});

/// Pays the drawings and gold of the slot's next strengthening level.
void UpgradeEquipmentSlot(EquipmentType equipType, const Callback& callBack = {});

/// Wears the best piece for every slot and reports them in slot order. Announces no weapon change.
void QuicklyOnEquipment(const UIDsCallback& callBack = {});

/// Decomposes the pieces into drawings. The caller keeps worn pieces out of the list.
void BreakEquipment(const std::vector<int64_t>& euipmentUIDs, const GoodsCallback& callBack = {});

/// Pays hammers to give the piece a new random recast attribute.
void CastingEquipemnt(int64_t equipmentUID, const Callback& callBack = {});

/// Learns or raises an inner-power talent. Answers `NotEnough`, with no tip, when only the points are short.
void NeiGongTalentUpLevel(int neiGongID, const Callback& callBack = {});

/// Grants the inner-power points of one advert. The caller enforces the daily limit.
void AddNeiGongPointByAds(const Callback& callBack = {});

}  // namespace ApiHelper
