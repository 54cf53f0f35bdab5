#include "model/time/ReflashDataManager.h"

#include "engine/scene/Scenes.h"
#include "model/save/SettingsStoreEx.h"
#include "model/time/ClockWatch.h"
#include "model/time/WorldTimeManager.h"
#include "util/Utils.h"

namespace {

constexpr float kCheckInterval = 60;
constexpr const char* kTrue = "1";
constexpr const char* kFalse = "0";
/// The day check on a clock that stands behind the last one.
constexpr const char* kBehindKey = "LASH_LOGIN_TIME_BEHIND";

}  // namespace

void ReflashDataManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void ReflashDataManager::Init() {
  StartScheduler([this] { CkeckReflash(); }, kCheckInterval, kForever);
  if (const auto stored = SettingsStoreEx::GetObject<decltype(datas)>(REFLASH_DATA_KEY)) datas = std::move(*stored);
  CkeckReflash();
}

void ReflashDataManager::CkeckReflash() {
  if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return;
  const int64_t now = WorldTimeManager::Instance->TimestampNow();
  const auto lastCheck = Utils::TryParse<int64_t>(SettingsStoreEx::GetString(LASH_LOGIN_TIME_KYE));
  int64_t kept = now;
  if (lastCheck) {
    // A clock behind the last check has seen no new day until it runs on over a midnight of its own.
    ClockWatch watch(kBehindKey);
    if (Utils::GetLocalDaysInterval(now, watch.Since(*lastCheck, now)) >= 1) ResetData();
    kept = watch.Take(*lastCheck, now).kept;
  }
  SettingsStoreEx::SetString(LASH_LOGIN_TIME_KYE, std::to_string(kept));
}

void ReflashDataManager::ResetData() {
  datas.entries.clear();
  SettingsStoreEx::DeleteKey(REFLASH_DATA_KEY);
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
  Log::Debug("清除昨日数据");
}

void ReflashDataManager::SaveData() { SettingsStoreEx::SetObject(REFLASH_DATA_KEY, datas); }

std::string ReflashDataManager::GetString(const std::string& key) const { return datas.entries.Get(key); }

bool ReflashDataManager::GetBool(const std::string& key) const { return GetString(key) == kTrue; }

int ReflashDataManager::GetInt(const std::string& key) const { return Utils::TryParse<int>(GetString(key)).value_or(0); }

void ReflashDataManager::SetString(const std::string& key, const std::string& value) {
  // Every kill in a battle sets the daily-task marker again; only the first is worth encoding the store.
  const std::string* stored = datas.entries.Find(key);
  if (stored && *stored == value) return;
  datas.entries[key] = value;
  SaveData();
}

void ReflashDataManager::SetBool(const std::string& key, bool value) { SetString(key, value ? kTrue : kFalse); }

void ReflashDataManager::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
