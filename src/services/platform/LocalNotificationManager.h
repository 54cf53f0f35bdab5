#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

/// The home of reminder notifications. Reminders are switched off: nothing is ever scheduled.
class LocalNotificationManager : public Component {
 public:
  static constexpr int NotificationId = 1;
  static constexpr std::array Texts = {
      "没有梦想和咸鱼有什么区别？快来挑战天下第一喵！",
      "鱼池波动很剧烈，像是有宝物现世!",
      "谁会是真正的天下第一喵呢",
      "积累了很多奖励没有领取哟",
  };

  static inline Ref<LocalNotificationManager> Instance;

  void OnCreate() override;

  /// Permission counts as already asked for, so the player sees nothing.
  void RequestNotificationPermission();
  bool IsRequestedPermission() const { return true; }
  bool IsHasPermission() const { return false; }
  bool IsHasScheduled() const { return false; }

  void ScheduleDailyNotification(const std::string& /*title*/, const std::string& /*des*/, int /*hour*/,
                                 int /*minute*/) {}
  void ScheduleDefaultNotification() {}
  void GetLastNotification() {}
  void ClearAllNotification();
};
