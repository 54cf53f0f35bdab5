#pragma once

#include <string>

#include "model/save/SerializableDictionary.h"
#include "ui/CustomBehaviour.h"

/// The daily store: once-a-day markers that are forgotten when the game day changes, at midnight UTC+8.
class ReflashDataManager : public CustomBehaviour {
 public:
  static inline Ref<ReflashDataManager> Instance;
  static constexpr const char* REFLASH_DATA_KEY = "REFLASH_DATA_KEY";
  static constexpr const char* LASH_LOGIN_TIME_KYE = "LASH_LOGIN_TIME_KYE";

  /// Loads the store, checks the day, and keeps checking it once a minute.
  void Init();
  /// Empties the store if the day has changed since the last check.
  void CkeckReflash();
  /// Empties the store and announces the new day.
  void ResetData();
  void SaveData();

  /// An absent key reads as empty, false or 0.
  std::string GetString(const std::string& key) const;
  bool GetBool(const std::string& key) const;
  int GetInt(const std::string& key) const;
  void SetString(const std::string& key, const std::string& value);
  void SetBool(const std::string& key, bool value);
  void SetInt(const std::string& key, int value);

  void OnCreate() override;

 private:
  SerializableDictionary<std::string, std::string> datas;
};
