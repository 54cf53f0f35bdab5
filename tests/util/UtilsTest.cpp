/*
 * Pins down how the small helpers of the game behave at their edges: reading numbers, saturating
 * sums, dates, digests, weighted draws, ids, angles, file copies, expressions and access to
 * members by name. The tests build their own input and can be read singly. Some expected values
 * look odd, yet callers get exactly these, so a change that alters one of them is a change in
 * behaviour.
 */
#include "util/Utils.h"

#include <fstream>

#include "tests/support/GameTest.h"
#include "util/EnumHelper.h"
#include "util/ExpressionHelper.h"
#include "util/FileHelper.h"
#include "util/IdGenerater.h"
#include "util/MD5Helper.h"
#include "util/MathHelper.h"
#include "util/MultiMap.h"
#include "util/Reflection.h"
#include "util/Saturating.h"
#include "util/TimeHelper.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

using UtilsTest = GameTest;

// The int reader drops the fraction towards zero, so "-3.7" gives -3, and it has only the
// precision of a float: 16777217 is 2^24 + 1 and comes back as 16777216. A number out of range
// reads as 0 rather than as the limit.
TEST_F(UtilsTest, WhatIsNoNumberReadsAsZero) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},   {"abc", 0},   {"1e3", 0},        {" 5", 0}, {"-", 0},
      {".", 0},  {"1.2.3", 0}, {"3000000000", 0}, {"+7", 7}, {"007", 7},
      {"5.", 5}, {"2.99", 2},  {"-3.7", -3},      {".5", 0}, {"16777217", 16777216},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(Utils::IntParseByString(text), number) << text;
  EXPECT_EQ(Utils::FloatParseByString("-.5"), -0.5f);
  EXPECT_EQ(Utils::FloatParseByString(std::string(50, '9')), 0);
  // 2^53 + 1 does not fit a double, so a reader that went through one would return
  // 9007199254740992.
  EXPECT_EQ(Utils::LongParseByString("9007199254740993"), 9007199254740993);
  EXPECT_EQ(Utils::LongParseByString("1.5"), 0);
}

// The 9 stays because pieces are appended, and an empty text adds none. In "1;x;;3;" the x, the
// gap between two separators and the end after the last one each give a 0.
TEST_F(UtilsTest, SplittingAppendsAndKeepsEmptyPieces) {
  std::vector<int> list = {9};
  Utils::ParseStrings("", list, ';');
  Utils::ParseStrings("1;x;;3;", list, ';');
  EXPECT_THAT(list, ElementsAre(9, 1, 0, 0, 3, 0));
}

TEST_F(UtilsTest, CuttingKeepsWholeCharactersAndSumsStopAtTheLimits) {
  EXPECT_EQ(Utils::CutText("猫侠ab", 3), "猫侠a");
  EXPECT_EQ(Utils::CutText("猫侠", 1), "猫");
  EXPECT_EQ(Utils::CutText("ab", 5), "ab");
  EXPECT_EQ(Utils::CutText("ab", 0), "");

  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(SaturatingSub(int64_t{30}, kMin), kMax);
  EXPECT_EQ(SaturatingSub(kMin, int64_t{1}), kMin);
  EXPECT_EQ(SaturatingAdd(kMax, int64_t{1}), kMax);
  EXPECT_EQ(SaturatingAdd(kMin, int64_t{-1}), kMin);
  EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), -1), std::numeric_limits<int>::max() - 1);
}

// Hours run past 24, and in a negative time the minutes and seconds each carry the sign. GetTimeMS
// leaves whole hours out: 3725 seconds are 1:02:05 and show as "02:05".
TEST_F(UtilsTest, CountdownTexts) {
  EXPECT_EQ(Utils::GetTimeHMS(25 * 3600 + 59), "25:00:59");
  EXPECT_EQ(Utils::GetTimeHMS(-61), "00:-01:-01");
  EXPECT_EQ(Utils::GetTimeMS(3725), "02:05");
  EXPECT_EQ(TimeHelper::ToTimeFormat(61.9f), "01:01");
}

// Timestamps are in milliseconds, and midnight at UTC+8 is 16:00 UTC on the day before. So one
// millisecond across it changes the local day but not the UTC day.
TEST_F(UtilsTest, TheGameDayTurnsAtMidnightEastEight) {
  const DateTime leapDay{2028, 2, 29};
  const int64_t midnight = Utils::DateTimeToTimestamp(leapDay, 8);
  EXPECT_EQ(Utils::TimestampToUtcDateTime(midnight - 1), (DateTime{2028, 2, 28, 15, 59, 59, 999}));
  EXPECT_EQ(Utils::GetLocalDaysInterval(midnight, midnight - 1), 1);
  EXPECT_EQ(Utils::GetLocalDaysInterval(midnight - 1, midnight), -1);
  EXPECT_EQ(Utils::GetUtcDaysInterval(midnight, midnight - 1), 0);
  // Times before the epoch must round down to their day: plain integer division would put -1 and 0
  // in the same one.
  EXPECT_EQ(Utils::GetUtcDaysInterval(0, -1), 1);
  EXPECT_EQ(leapDay.DayOfWeek(), 2);
  EXPECT_EQ(leapDay.AddDays(-60), (DateTime{2027, 12, 31}));
}

TEST_F(UtilsTest, Digests) {
  EXPECT_EQ(Utils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Utils::MD5("a猫"), Utils::MD5("a?"));
  EXPECT_EQ(Utils::MD5(""), "");
  const TemporaryFolder folder;
  std::ofstream(folder.Path() / "empty").close();
  EXPECT_EQ(MD5Helper::FileMD5(folder.Path() / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_ANY_THROW(MD5Helper::FileMD5(folder.Path() / "absent"));
}

// With weights {1, 1} the first index holds 2 of 3 shares, about 4000 of 6000 draws; with {0, 5}
// the first item still holds 1 of 6, about 1000. The margin of 150 is over four standard
// deviations, so chance alone rarely fails the test.
TEST_F(UtilsTest, TheFirstWeightHasOneExtraShare) {
  constexpr int kDraws = 6000;
  int firstOfEquals = 0;
  int weightless = 0;
  for (int i = 0; i < kDraws; ++i) {
    firstOfEquals += RandomHelper::RandomWeightsIndex({1, 1}) == 0;
    weightless += RandomHelper::RandomItemByWeights<char>({'a', 'b'}, {0, 5}) == 'a';
    ASSERT_EQ(RandomHelper::RandomWeightsIndex({0, 5, 0}), 1);
  }
  EXPECT_NEAR(firstOfEquals, kDraws * 2 / 3, 150);
  EXPECT_NEAR(weightless, kDraws / 6, 150);
  EXPECT_EQ(RandomHelper::RandomWeightsIndex({}), 0);
  EXPECT_EQ(RandomHelper::RandomItemByWeights<int>({7, 8, 9}, {1, 1}), 0);
}

TEST_F(UtilsTest, AShuffleCanGiveEveryOrder) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) orders.insert(RandomHelper::RandomSortList<int>({1, 2, 3}));
  EXPECT_EQ(orders.size(), 6);
}

// Ids drawn in the same second differ by 1 << 18, one step of the counter, which sits above the
// lowest 18 bits. In a new second the counter starts over, so the first id then has the Value 1.
TEST_F(UtilsTest, IdsCountWithinTheSecond) {
  const int64_t first = IdGenerater::GenerateId();
  EXPECT_LT(first, 0);
  EXPECT_EQ(IdGenerater::GenerateId() - first, 1 << 18);
  EXPECT_EQ(IdStruct(first).ToLong(), first);
  EXPECT_EQ(IdStruct(first).Time, TimeHelper::ClientNowSeconds() % (1 << 30));
  Away(1);
  const IdStruct later(IdGenerater::GenerateId());
  EXPECT_EQ(later.Value, 1);
  EXPECT_EQ(later.Time, IdStruct(first).Time + 1);
  EXPECT_EQ(InstanceIdStruct(IdGenerater::GenerateInstanceId()).Value, 1024001);
}

TEST_F(UtilsTest, AnglesGrowCounterClockwiseFromUp) {
  const std::pair<Vec3, float> cases[] = {{{0, 1, 0}, 0},   {{-1, 0, 0}, 90}, {{0, -1, 0}, 180},
                                          {{1, 0, 0}, 270}, {{1, 1, 0}, 315}, {{0, 0, 4}, 0}};
  for (const auto& [direction, angle] : cases) EXPECT_NEAR(MathHelper::GetRotationByDirection(direction), angle, 0.001);
  EXPECT_EQ(MathHelper::FixAngle(725), 5);
  // In float, 360 - 1e-8 rounds to 360, which has to come out as 0.
  EXPECT_EQ(MathHelper::FixAngle(-1e-8f), 0);
  EXPECT_EQ(MathHelper::GetOperatorResult(-7, 3, OperatorType::Modulo), -1);
  EXPECT_EQ(MathHelper::GetOperatorResult(5, 2, OperatorType{}), 5);
}

TEST_F(UtilsTest, CopiesBesideAFolderButNotIntoIt) {
  const TemporaryFolder folder;
  const std::filesystem::path source = folder.Path() / "a";
  std::filesystem::create_directories(source / "inner");
  std::ofstream(source / "inner/old.apk") << "old";
  std::ofstream(source / "note.txt") << "note";
  EXPECT_THROW(FileHelper::CopyDirectory(source / "", source / "b"), std::invalid_argument);
  FileHelper::CopyDirectory(folder.Path() / "absent", folder.Path() / "never");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "never"));

  // "ab" starts with the same letter as "a" but lies beside it, so the check against copying into
  // the source cannot compare plain text.
  FileHelper::CopyDirectory(source, folder.Path() / "ab");
  FileHelper::DeleteFile(source, ".apk");
  std::vector<std::string> files;
  FileHelper::GetAllFiles(files, source);
  FileHelper::GetAllFiles(files, folder.Path() / "ab");
  EXPECT_THAT(files, ElementsAre(EndsWith("a/note.txt"), EndsWith("ab/note.txt"), EndsWith("ab/inner/old.apk")));

  FileHelper::CleanDirectory(source);
  EXPECT_TRUE(std::filesystem::is_empty(source));
}

TEST_F(UtilsTest, AMultiMapDropsAKeyWithItsLastValue) {
  MultiMap<int, char> map;
  EXPECT_THROW(map.FirstKey(), std::out_of_range);
  map.Add(2, 'b');
  map.Add(1, 'a');
  map.Add(2, 'c');
  EXPECT_EQ(map.FirstKey(), 1);
  EXPECT_FALSE(map.Remove(1, 'b'));
  EXPECT_TRUE(map.Remove(1, 'a'));
  EXPECT_EQ(map.Count(), 1);
  map.Add(3, 'd');
  EXPECT_THAT(map.GetAll(3), ElementsAre('d'));
  EXPECT_EQ(map.GetOne(2), 'b');
  EXPECT_TRUE(map.Contains(2, 'c'));
}

TEST_F(UtilsTest, Expressions) {
  const auto damage = ExpressionHelper::TryEvaluate("2 * (level + 1.5)");
  ASSERT_TRUE(damage);
  damage->Set("level", 3);
  EXPECT_EQ(damage->Evaluate(), 9);
  Allow("");
  EXPECT_FALSE(ExpressionHelper::TryEvaluate("2 * (1 +"));
  EXPECT_EQ(CountLogged("2 * (1 +"), 1);
}

struct Purse {
  static void Describe(Schema<Purse>& s) { s.Field("coins", &Purse::coins); }
  void Add(int amount) { coins += amount; }

  int coins = 3;
};

TEST_F(UtilsTest, MembersAreReachedByExactNameAndType) {
  Purse purse;
  // A float does not match the int field, so coins stay 3 until the next line sets 5; Add then
  // makes 7.
  EXPECT_FALSE(Utils::SetProperty(purse, "coins", 9.f));
  EXPECT_TRUE(Utils::SetProperty(purse, "coins", 5));
  MethodInfoHelper::Run(&Purse::Add, purse, 2);
  EXPECT_EQ(Utils::GetProperty(purse, "coins", -1), 7);
  EXPECT_EQ(Utils::GetProperty(purse, "Coins", -1), -1);
  EXPECT_EQ(EnumHelper::EnumIndex<JudgeType>(3), 2);
  EXPECT_EQ(EnumHelper::EnumIndex<JudgeType>(0), -1);
  EXPECT_EQ(EnumHelper::FromString<JudgeType>("gt"), JudgeType{});
}

}  // namespace
