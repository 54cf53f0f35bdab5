/*
 * These rules build on the basic expectations of a cell and add lookups in the static tables.
 * Parallel lists are compared by length first and then read entry by entry. Where a rule derives a
 * key or a quality from a cell, the finding is still reported against that cell, so the reader is
 * led to the column that caused it.
 */
#include "tools/check/Rules.h"

#include "data/AttributeType.h"
#include "data/Constant.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Math.h"

namespace {

void ExpectGoodsID(const Cell& type, const Cell& id) {
  // Reads the first piece without a check, so the caller must pass a cell with at least one piece.
  switch (static_cast<GoodsType>(Utils::IntParseByString(type.Pieces().front()))) {
    case GoodsType::Props: id.Names<StaticProp>(); break;
    case GoodsType::Equip: id.Names<StaticEquip>(); break;
    case GoodsType::Role: id.Names<StaticRole>(); break;
    case GoodsType::Treasure: id.Names<StaticChapterTreasure>(); break;
    default: type.Fail(fmt::format("\"{}\" is no kind of goods", type.Pieces().front()));
  }
}

}  // namespace

void ExpectGoods(const Cell& types, const Cell& ids, const Cell& counts) {
  ids.NotEmpty().LengthOf(types);
  // `Positive` reads decimals, so `Integers` is called just for its findings: each count must also
  // parse as an integer.
  counts.LengthOf(types).Positive().Integers();
  // Lists of unequal length are already reported above; the shorter one bounds the loop so that
  // neither is read past its end.
  for (int i = 0; i < std::min(types.Size(), ids.Size()); ++i) {
    ExpectGoodsID(types.With(types.Pieces()[i]), ids.With(ids.Pieces()[i]));
  }
}

void ExpectProps(const Cell& ids, const Cell& counts) {
  ids.Names<StaticProp>();
  counts.LengthOf(ids).Positive().Integers();
}

void ExpectPlainProps(const Cell& ids) {
  for (const std::string& id : ids.Pieces()) {
    const Static_Prop_t* prop = StaticProp::Find(id);
    // An id without a row passes here unless it is the drawing id; `Names` is the rule that
    // reports missing rows.
    const bool standsForOthers = id == Constant::Drawing_ID || (prop && prop->Parameter > 0);
    ids.Expect(!standsForOthers, fmt::format("\"{}\" is not turned into its contents here", id));
  }
}

void ExpectAttributeCodes(const Cell& codes) {
  for (const int64_t code : codes.Integers()) {
    codes.Expect(IsAttributeType(ToInt(code)), fmt::format("{} is no attribute code", code));
  }
}

void ExpectPartCodes(const Cell& codes) {
  ExpectAttributeCodes(codes);
  for (const int64_t code : codes.Integers()) {
    codes.Expect(IsPartCode(static_cast<AttributeType>(ToInt(code))),
                 fmt::format("the kind {} has no effect on a hero; name one of its parts", code));
  }
}

void ExpectAttributeChanges(const Cell& codes, const Cell& values) {
  // With no code but "0" the values are not looked at. Otherwise the zeros still count for the
  // length, so "0;12" needs two values.
  if (codes.Except("0").Size() == 0) return;
  ExpectAttributeCodes(codes.Except("0"));
  values.LengthOf(codes).Decimals();
}

void ExpectEquipmentOf(const Cell& cause, int quality) {
  cause.With(std::to_string(quality)).Names<StaticQuality>();
  const auto expectPiece = [&](EquipmentType slot, WeaponType weapon, const std::string& name) {
    cause.Expect(StaticEquip::GetRandomEquip(quality, slot, weapon),
                 fmt::format("there is no random {} of quality {}", name, quality));
  };
  for (const WeaponType weapon : kWeaponTypes) expectPiece(EquipmentType::Weapon, weapon, EnumName(weapon));
  for (const EquipmentType slot : kEquipmentSlots) {
    // The weapon slot is left out because the loop above has tried it once for each weapon type.
    if (slot != EquipmentType::Weapon) expectPiece(slot, WeaponType::None, EnumName(slot));
  }
}

void ExpectEquipmentFor(const Cell& qualityWeights) {
  // Weights "0;0;5" can give quality 3 alone, so no pieces are demanded for qualities 1 and 2.
  for (const int quality : qualityWeights.Weights()) ExpectEquipmentOf(qualityWeights, quality);
}

void ExpectHeroOf(const Cell& cause, int quality) {
  cause.Expect(!StaticRole::GetRandomRolesByQuality(quality).empty(),
               fmt::format("there is no hero of quality {}", quality));
}
