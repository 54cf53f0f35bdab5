#pragma once

#include "data/tables/StaticTable.h"

/// One tunable value of the game.
struct Static_Config_t : TableRow {
  COLUMN(std::string, Key);
  COLUMN(std::string, Value);
  COLUMN(std::string, Description);
  TABLE_KEY("Config", Key)
};

/// The game constants by key. A missing key reads as "", 0 or an empty list. So does a value that is not the number or
/// list of numbers asked for, which is also logged as an error with its key.
class StaticConfig : public StaticTable<Static_Config_t, std::string> {
 public:
  static std::string GetDataById(const std::string& id);
  static int GetIntDataById(const std::string& id);
  static int64_t GetLongDataById(const std::string& id);
  static float GetFloatDataById(const std::string& id);
  static std::vector<int> GetIntArrayDataById(const std::string& id);
  static std::vector<int64_t> GetLongArrayDataById(const std::string& id);
  static std::vector<float> GetFloatArrayDataById(const std::string& id);
  static std::vector<std::string> GetStringArrayDataById(const std::string& id);
};
