#pragma once

#include "engine/platform/Store.h"
#include "model/save/SerializeHelper.h"

/// The key-value store with whole objects as values.
namespace SettingsStoreEx {

using Store::DeleteAll;
using Store::DeleteKey;
using Store::GetFloat;
using Store::GetInt;
using Store::GetString;
using Store::HasKey;
using Store::SetFloat;
using Store::SetInt;
using Store::SetString;

/// Brings all changes to the disk.
inline void Save() { Store::Flush(); }

/// Null when the key is absent or empty; `defaultValue`, with an error logged, when its text is no stored `T`.
template <class T>
std::shared_ptr<T> GetObject(const std::string& key, std::shared_ptr<T> defaultValue = nullptr) {
  const std::string text = GetString(key);
  if (text.empty()) return nullptr;
  const std::shared_ptr<T> object = SerializeHelper::BinaryDeSerilalizeByString<T>(text);
  return object ? object : defaultValue;
}

/// Tells whether it wrote. An object that cannot be encoded leaves the old value alone.
template <class T>
bool SetObject(const std::string& key, const T& object) {
  std::string text = SerializeHelper::BinarySerilizeToString(object);
  if (text.empty()) return false;
  SetString(key, std::move(text));
  return true;
}

}  // namespace SettingsStoreEx
