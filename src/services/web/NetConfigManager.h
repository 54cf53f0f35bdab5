#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "ui/MessageManager.h"
#include "util/Utils.h"

/// The settings that the web server can change: the lucky draw's dates, the players' group and the questionnaire.
/// Each has a default, so the game plays on without a server.
class NetConfigManager : public Component, public IMessageHandler {
 public:
  /// Lucky draws in all during the event, at most one a day.
  static constexpr int MAX_LOTTERY_TIMES = 3;
  static constexpr const char* LOTTERY_START_TIME = "2022-07-29";
  static constexpr const char* LOTTERY_END_TIME = "2022-08-12";

  static inline Ref<NetConfigManager> Instance;

  void OnCreate() override;
  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  /// Applies the defaults and starts loading in the background. Needs the network time.
  void Init();

  /// Works out whether the lucky draw runs now. Malformed dates leave everything as it was.
  void UpdateLotteryActiveOpenStatus();

  /// The first and last day of the lucky draw, for display.
  std::string GetLotteryActiveTime() const;

  std::string GetQQNum() const;
  std::string GetQQKey() const;

  /// Empty when there is no questionnaire or its address is not a web address.
  std::string GetQuestionnaireUrl() const;
  bool IsShowQuestionnaire() const { return !GetQuestionnaireUrl().empty(); }

  bool mIsLotteryActiveOpen = false;
  /// The ends of the lucky draw as wall-clock times of UTC+8.
  DateTime mStartTime;
  DateTime mEndTime;

 private:
  Routine LoadNetConfig();
  void Adopt(const nlohmann::json& config);
  std::string Setting(const std::string& key, const std::string& fallback) const;

  /// The remote settings in their text forms.
  std::map<std::string, std::string> mNetConfig;
};
