/*
 * Passes events, legal pages and the rating request to whichever PublisherSdk is current at the
 * time of the call, and answers the remaining questions itself. The device id lives in Store,
 * while one shared Status remembers that start-up has run: InitSDK sets it and Init loops until it
 * is set.
 */
#include "services/platform/BriskoHelper.h"

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "services/sdk/PublisherSdk.h"
#include "util/Utils.h"

namespace BriskoHelper {
namespace {

constexpr int kDeviceIdLength = 16;
constexpr float kInitRetrySeconds = 1;

struct Status {
  bool mIsInited = false;
};

Singleton<Status> status;

}  // namespace

std::string GetDeviceId() {
  std::string id = Store::GetString(Constant::KEY_FAKE_DEVICE_ID);
  // An empty stored id counts as missing and is replaced.
  if (id.empty()) {
    id = Utils::RandomString(kDeviceIdLength);
    Store::SetString(Constant::KEY_FAKE_DEVICE_ID, id);
  }
  return id;
}

void ReportEvent(const std::string& eventName, const EventParameters& parameters) {
  PublisherSdk::Current().CustomEvent(eventName, parameters);
}

void OpenPersonalPrivacySettingWindow() { PublisherSdk::Current().OpenPrivacyPolicy(); }

void OpenUserProtocol() { PublisherSdk::Current().OpenUserAgreement(); }

// The request itself happens while this argument is evaluated, so removing the log line would also
// remove the rating sheet.
void InAppRating() { Log::Debug("开启引用内评分：{}", EventParameter::TextOf(PublisherSdk::Current().OpenRating())); }

void VerifySensitiveWords(const std::string& /*words*/, const std::function<void(bool passed)>& callback) {
  if (callback) callback(true);
}

std::string FetchAgeLimitTips() { return {}; }

void AntiAddiction() {}

void CheckDeviceRealName(const std::function<void(bool)>& /*callback*/) {}

Routine Init() {
  while (!IsInited()) {
    co_await InitSDK();
    // InitSDK sets the flag on its first run, so the pause is reached only if an attempt leaves it
    // unset.
    if (!IsInited()) co_await Seconds(kInitRetrySeconds);
  }
  AntiAddiction();
}

Routine InitSDK() {
  status->mIsInited = true;
  co_await NextFrame();
}

bool IsInited() { return status->mIsInited; }

}  // namespace BriskoHelper
