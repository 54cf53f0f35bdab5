#include "screens/features/feedback/AppraiseDialog.h"

#include "engine/core/Singleton.h"
#include "engine/widgets/TextInput.h"
#include "model/time/WorldTimeManager.h"
#include "services/web/NetAPI.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

constexpr int kLongestText = 200;
constexpr int64_t kCommitIntervalMilliseconds = 60'000;

/// What has been sent in this run of the game; it outlives the form.
struct Outbox {
  static inline Singleton<Outbox> Instance;

  int64_t mLastCommitTime = 0;
  bool mIsSending = false;
};

/// The length of a UTF-8 text in UTF-16 code units, which is how the limit is counted.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (const unsigned char byte : text) {
    const bool beginsCharacter = (byte & 0xC0) != 0x80;
    const bool needsSurrogates = byte >= 0xF0;
    units += beginsCharacter + needsSurrogates;
  }
  return units;
}

/// Why a text cannot be sent now; null when it can.
const char* Obstacle(const std::string& text) {
  if (text.empty()) return "请填写您的意见和建议";
  if (Utf16Length(text) > kLongestText) return "字数过长，请适当精简";
  const int64_t sinceLast = WorldTimeManager::Instance->TimestampNow() - Outbox::Instance->mLastCommitTime;
  if (Outbox::Instance->mIsSending || sinceLast < kCommitIntervalMilliseconds) return "请勿频繁提交";
  return nullptr;
}

void OnSent() {
  Outbox::Instance->mIsSending = false;
  Outbox::Instance->mLastCommitTime = WorldTimeManager::Instance->TimestampNow();
  DialogManager::Instance->AddTipDialog("提交成功，感谢您的宝贵意见~");
}

void OnFailed() {
  Outbox::Instance->mIsSending = false;
  DialogManager::Instance->AddTipDialog("提交失败，请稍后重试");
}

}  // namespace

void AppraiseDialog::Describe(Schema<AppraiseDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mInput", &AppraiseDialog::mInput);
  s.Action("ButtonClick", &AppraiseDialog::ButtonClick);
}

void AppraiseDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "close") CloseDialog();
  if (parameter == "commit") Commit();
}

void AppraiseDialog::Commit() {
  if (const char* obstacle = Obstacle(mInput->GetText())) return DialogManager::Instance->AddTipDialog(obstacle);
  Outbox::Instance->mIsSending = true;
  const auto thankAndClose = [form = Ref<AppraiseDialog>(this)] {
    OnSent();
    if (form) form->CloseDialog();
  };
  NetAPI::commitIssue(mInput->GetText(), thankAndClose, OnFailed);
}
