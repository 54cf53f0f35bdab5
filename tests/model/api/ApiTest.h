#pragma once

#include "battle/flow/RunningManager.h"
#include "data/tables/GuideTables.h"
#include "model/api/ApiHelper.h"
#include "model/save/SerializeHelper.h"
#include "tests/support/SmallGameTest.h"

/// Calls game API operations and holds each to the conventions: one answer, and no change on a refusal.
class ApiTest : public SmallGameTest {
 protected:
  /// The resource-short dialog stays locked, so that a shortage is a toast.
  ApiTest() { Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "16,2,10"}); }

  /// Runs an operation that must succeed, and returns what it reports as granted.
  template <class... Parameters, class... Arguments>
  GoodsList Granted(void (*operation)(Parameters...), const Arguments&... arguments) {
    const Outcome outcome = Call(operation, arguments...);
    EXPECT_EQ(outcome.code, ApiErrCode::Ok) << testing::PrintToString(outcome.toasts);
    return outcome.goods;
  }

  /// Runs an operation that must leave the player as it is, and returns its toasts, or "NotEnough" for that answer.
  template <class... Parameters, class... Arguments>
  std::string Refusal(void (*operation)(Parameters...), const Arguments&... arguments) {
    const std::string before = SerializeHelper::BinarySerilizeToString(User());
    Outcome outcome = Call(operation, arguments...);
    EXPECT_NE(outcome.code, ApiErrCode::Ok);
    EXPECT_TRUE(outcome.goods.empty());
    EXPECT_TRUE(SerializeHelper::BinarySerilizeToString(User()) == before) << "the refusal changed the player state";
    if (outcome.code == ApiErrCode::NotEnough) outcome.toasts.push_back("NotEnough");
    return fmt::format("{}", fmt::join(outcome.toasts, "; "));
  }

  static RunningManager& Running() { return *RunningManager::Instance; }

 private:
  struct Outcome {
    void Note(const GoodsList& list) { goods = list; }
    void Note(const GoodsInfoPtr& item) { goods = item ? GoodsList{item} : GoodsList{}; }
    void Note(const auto&) {}

    ApiErrCode code{};
    GoodsList goods;
    Texts toasts;
  };

  template <class Operation, class... Arguments>
  Outcome Call(Operation operation, const Arguments&... arguments) {
    TakeToasts();
    Outcome outcome;
    int answers = 0;
    operation(arguments..., [&](ApiErrCode code, const auto&... payload) {
      ++answers;
      outcome.code = code;
      (outcome.Note(payload), ...);
    });
    EXPECT_EQ(answers, 1);
    outcome.toasts = TakeToasts();
    return outcome;
  }
};
