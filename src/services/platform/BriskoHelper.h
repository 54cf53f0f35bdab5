#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "services/analytics/EventParameter.h"

namespace BriskoConfig {

/// The advert unit, reported with every advert event.
inline constexpr const char* ANDROID_AD_ID = "home_vurn";
inline constexpr const char* IOS_AD_ID = "home_vurn";
inline constexpr const char* AD_ID = ANDROID_AD_ID;

}  // namespace BriskoConfig

/// The test group that this installation belongs to.
struct ABTestManager {
  static constexpr const char* TEST_TYPE_A = "TEST_TYPE_A";
  static constexpr const char* TEST_TYPE_B = "TEST_TYPE_B";

  static inline Singleton<ABTestManager> Instance;

  std::string TestType = TEST_TYPE_A;
};

/// The game's layer over the publisher's services, for everything but adverts and sharing.
namespace BriskoHelper {

/// Sixteen random characters, made on first use and kept for the life of the installation.
std::string GetDeviceId();

void ReportEvent(const std::string& eventName, const EventParameters& parameters);

void OpenPersonalPrivacySettingWindow();
void OpenUserProtocol();

/// Asks the store to show its rating sheet.
void InAppRating();

/// Answers at once whether a text may be used. There is no word list, so every text passes.
void VerifySensitiveWords(const std::string& words, const std::function<void(bool passed)>& callback);

/// The publisher's age advice; there is none.
std::string FetchAgeLimitTips();

/// Play time is not limited and identities are not checked: these do nothing, and the callback never runs.
void AntiAddiction();
void CheckDeviceRealName(const std::function<void(bool)>& callback);

/// Brings the publisher's services up, trying once a second until they are.
Routine Init();
Routine InitSDK();
bool IsInited();

}  // namespace BriskoHelper
