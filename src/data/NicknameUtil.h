#pragma once

#include <span>

#include "data/tables/StaticTable.h"

namespace NicknameUtil {

/// What names are built from: surnames, male and female given names. An entry may repeat, and is then drawn the more
/// often.
extern const std::span<const char* const> FIRST_NiCK_NAME;
extern const std::span<const char* const> MAN_SECOND_NiCK_NAME;
extern const std::span<const char* const> WOMAN_SECOND_NiCK_NAME;

/// A random surname and given name: male for gender 0, else female.
std::string GetRandomNickname(int gender);

}  // namespace NicknameUtil

namespace RandomData {

/// `wantNum` numbers below `dataCount`, in draw order. Without `duplicate` there are at most `dataCount` of them.
std::vector<int> RandomNum(int wantNum, int dataCount, bool duplicate);

}  // namespace RandomData

/// A ready-made player name.
struct Static_NickName_t : TableRow {
  COLUMN(int, ID);
  COLUMN(std::string, NickName);
  TABLE_KEY("NickName", ID)
};

class StaticNickName : public StaticTable<Static_NickName_t, int> {
 public:
  static std::string GetRandomText();
  /// The names of `count` different rows.
  static std::vector<std::string> GetRandomNames(int count);
};
