#pragma once

#include <string>

template <class T>
class Schema;

/// The base of the data assets: skills, buffs, units, props and skin configurations.
struct CustomSerializedAsset {
  virtual ~CustomSerializedAsset() = default;

  std::string Id = "Unknow";
  std::string Name = "未设置";

  static void Describe(Schema<CustomSerializedAsset>& s);
};
