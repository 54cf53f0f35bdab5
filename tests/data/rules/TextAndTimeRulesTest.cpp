/*
 * Checks number, percentage and geometry helpers against tables of inputs and results, then the
 * countdowns to the end of the week. The first three tests call plain functions and need no
 * fixture, while the countdowns depend on the game's clock and messages and so run on
 * SmallGameTest.
 */
#include "data/rules/Geometry.h"
#include "data/rules/TextRules.h"
#include "data/rules/WeekRules.h"
#include "tests/support/SmallGameTest.h"

using namespace GameFunction;

namespace {

TEST(TextRules, NumbersAreCutNotRounded) {
  const std::pair<int64_t, const char*> cases[] = {{-20000, "-20000"},  {9999, "9999"},       {10000, "1m"},
                                                   {15000, "1.5m"},     {99999, "9.9m"},      {99'999'999, "10000m"},
                                                   {100'000'000, "1b"}, {123'456'789, "1.2b"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GetScienceNumber(number), text);
  EXPECT_EQ(GetScienceNumberByNormalFront(15000), "1.5万");
  EXPECT_EQ(GetScienceNumberByNormalFront(123'456'789), "1.2亿");
}

TEST(TextRules, PercentagesHaveTwoDecimalsOrNone) {
  // The two decimals come as a pair or not at all: 0.125 gives 12.50%, not 12.5%. The last digit
  // is rounded, so 0.12345 gives 12.35%.
  const std::pair<float, const char*> cases[] = {
      {1, "100%"}, {0.5f, "50%"}, {0.125f, "12.50%"}, {0.12345f, "12.35%"}, {0.0001f, "0.01%"}};
  for (const auto& [fraction, text] : cases) EXPECT_EQ(GetFloatToString(fraction), text);
}

TEST(Geometry, AnglesPointFromTheSecondPointToTheFirst) {
  const Vec2 from(2, 3);
  // The offsets start from a point other than the origin, so both arguments count. Equal points
  // have no direction and must give 90.
  const std::pair<Vec2, float> cases[] = {{{4, 0}, 0},    {{4, 4}, 45},     {{0, 4}, 90}, {{-4, 0}, 180},
                                          {{0, -4}, -90}, {{-4, -4}, -135}, {{0, 0}, 90}};
  for (const auto& [offset, degrees] : cases) EXPECT_NEAR(GetAngleByPoint(from + offset, from), degrees, 1e-3);
  EXPECT_FLOAT_EQ(getDistanceByPoint(Vec3(0, 0, 9), Vec3(3, 4, 0)), 5);
}

using WeekRules = SmallGameTest;

TEST_F(WeekRules, TheWeekEndsOnSundayNightInTheGamesZone) {
  // The countdown runs to Sunday 23:59:59 at +08:00. Saturday 23:59:59 is exactly 24 hours earlier
  // and still reads as a clock; two seconds before that, whole days are shown. 07:59 at -08:00 is
  // 23:59 at +08:00, which leaves 59 seconds.
  const std::pair<const char*, const char*> cases[] = {
      {"2030-01-07T00:00:00+08:00", "6天"},      {"2030-01-12T23:59:57+08:00", "1天"},
      {"2030-01-12T23:59:59+08:00", "24:00:00"}, {"2030-01-13T23:59:59+08:00", "00:00:00"},
      {"2030-01-13T07:59:00-08:00", "00:00:59"}, {"2030-01-13T08:00:00-08:00", "6天"},
  };
  for (const auto& [time, left] : cases) {
    SetClock(time);
    EXPECT_EQ(GetClimbTowerShowDownTime(), left) << time;
  }
}

TEST_F(WeekRules, WithoutValidTimeTheCountdownRestsAtZero) {
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
  EXPECT_EQ(GetBattlePassEndDownTime(), 0);
  EXPECT_EQ(GetBattlPassShowDownTime(), "00:00:00");
}

}  // namespace
