#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"

template <class T>
class Schema;

/// An affix of an equipment piece: a row of the basics-attribute table at a quality counted from 1.
struct BasicsAttributeInfo {
  std::string ID;
  int quality = 0;

  static void Describe(Schema<BasicsAttributeInfo>& s);
};

using AffixList = std::vector<BasicsAttributeInfo>;

/// One granted, pending or offered item: the unit of every reward list.
struct GoodsInfo {
  GoodsType type = GoodsType::None;
  std::string ID;
  int64_t count = 0;
  int quality = 0;
  int level = 0;
  bool isNew = false;
  /// Granted once even when the reward is multiplied.
  bool isOnlyOneTimes = false;
  AffixList attachedAttributes;

  static void Describe(Schema<GoodsInfo>& s);
};

using GoodsInfoPtr = std::shared_ptr<GoodsInfo>;
using GoodsList = std::vector<GoodsInfoPtr>;

inline GoodsInfoPtr MakeGoods(GoodsType type, std::string id, int64_t count, int quality = 0, int level = 0) {
  return std::make_shared<GoodsInfo>(GoodsInfo{type, std::move(id), count, quality, level});
}
