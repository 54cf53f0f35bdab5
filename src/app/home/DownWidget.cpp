/*
 * Switches the home screen between the courtyard and the pages of the tab bar. Button clicks,
 * tutorial steps and messages all end in OpenDialog, which checks the lock, updates the tabs,
 * closes the old page and creates the new one. mUIAnimCtrl is null while the courtyard shows, and
 * that is how OpenDialog knows whether there is a page to close. The red dots are polled every
 * second, whereas the selected and locked looks are refreshed at the start and when an unlocked
 * tab is requested.
 */
#include "app/home/DownWidget.h"

#include <map>

#include "data/Constant.h"
#include "data/rules/RedDots.h"
#include "data/rules/UnlockRules.h"
#include "engine/widgets/Image.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/ResourceManager.h"

namespace {

// RefreshButton walks this map too, so a tab left out of it would keep its old look.
const std::map<std::string, UIName> kTabsByButton = {{"RoleBtn", UIName::Role},
                                                     {"EquipmentBtn", UIName::Equip},
                                                     {"SceneBtn", UIName::Scene},
                                                     {"LevelBtn", UIName::Battle},
                                                     {"ShopBtn", UIName::Shop}};

bool IsCourtyardRed() {
  using namespace GameFunction;
  return SignInIsRed() || DailyTaskIsRed() || GuideTaskIsRed() || DivineTreesIsRed() || AchievementRedTip() ||
         InbornIsRed();
}

}  // namespace

void HomeTab::Describe(Schema<HomeTab>& s) {
  s.Field("page", &HomeTab::page);
  s.Field("mRed", &HomeTab::mRed);
  s.Field("mIcon", &HomeTab::mIcon);
  s.Field("mSelected", &HomeTab::mSelected);
  s.Field("mLocked", &HomeTab::mLocked);
}

void HomeTab::ShowState(bool selected, bool locked) {
  constexpr float kSelectedScale = 1.3f;
  const bool raised = selected && !locked;
  mSelected->SetActive(raised);
  mLocked->SetActive(locked);
  mIcon->material.grey = locked ? 1 : 0;
  mIcon->GetNode()->SetScale(raised ? kSelectedScale : 1);
}

void DownWidget::Describe(Schema<DownWidget>& s) {
  s.Base<BaseDialog>();
  s.Field("mParentRoot", &DownWidget::mParentRoot);
  s.Field("mTabs", &DownWidget::mTabs);
  s.Field("mStartName", &DownWidget::mStartName);
  s.Action("ButtonClick", &DownWidget::ButtonClick);
  s.Action("StartGuideEvent", &DownWidget::StartGuideEvent);
}

void DownWidget::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_OPEN_DIALOG, this);
  RefreshButton(mStartName);
  UpdateRed();
  StartScheduler([this] { UpdateRed(); }, 1, kForever);
}

void DownWidget::MessageCallbackHandler(const std::string&, const std::any& msg) {
  const auto* request = MessagePayload<Params>(msg);
  // A payload of another type and one without "UIName" both leave `tab` null.
  const auto* tab = request ? request->Find<UIName>("UIName") : nullptr;
  if (!tab) return Log::Error("a request to open a tab names none");
  OpenDialog(*tab, request->Get<Params>("parameter"));
}

void DownWidget::ButtonClick(const std::string& parameter) {
  if (const auto tab = kTabsByButton.find(parameter); tab != kTabsByButton.end()) OpenDialog(tab->second);
}

void DownWidget::StartGuideEvent(const std::string& parameter) {
  if (parameter != "RoleBtn" && parameter != "LevelBtn" && parameter != "ShopBtn") return;
  ButtonClick(parameter);
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_MOVE_GUIDE_TASK);
}

void DownWidget::OpenDialog(UIName uiName, const Params& parameter) {
  // With true, a locked tab tells the player when it opens; RefreshButton passes false because it
  // needs only the answer.
  if (!GameFunction::IsUIOpen(uiName, true)) return PlayClickSound();
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_CHANGE_GUIDE_TASK, uiName == UIName::Scene);
  RefreshButton(uiName);
  if (mUIAnimCtrl) {
    PlayClickSound();
    // A request for the tab that is already open stops here: its page and the dialogs over it
    // stay, and `parameter` is dropped.
    if (mUIAnimCtrl->UIIndex == uiName) return;
    ClosePage();
  }
  DialogManager::Instance->DestroyAllDialog();
  // The courtyard has no layout, so it takes the other branch; closing the old page has already
  // uncovered it.
  if (static_cast<size_t>(uiName) < mTabs.size() && !Tab(uiName).page.empty()) {
    OpenPage(uiName, parameter);
  } else {
    PlayClickSound();
  }
}

void DownWidget::OpenPage(UIName uiName, const Params& parameter) {
  const Node* layout = ResourceManager::Instance->LoadTemplate(Tab(uiName).page);
  // Checked on the template, before anything is created, so a wrong layout leaves no stray node
  // behind and mUIAnimCtrl stays null.
  if (!layout || !layout->GetComponent<UIAnimCtrl>()) return Log::Error("{} is no tab page", Tab(uiName).page);
  Node* page = Instantiate(layout, mParentRoot);
  if (auto* dialog = page->GetComponent<BaseDialog>()) dialog->SetParameter(parameter);
  mUIAnimCtrl = page->GetComponent<UIAnimCtrl>();
  mUIAnimCtrl->UIIndex = uiName;
  AudioManager::Instance->PlaySound("Sound/UI_ClickTab");
}

// The caller has to make sure that a page is open, since null is not checked here. The member is
// cleared before the node is destroyed.
void DownWidget::ClosePage() { std::exchange(mUIAnimCtrl, nullptr)->GetNode()->Destroy(); }

void DownWidget::RefreshButton(UIName selected) {
  for (const auto& [button, name] : kTabsByButton) {
    // Tab uses `at`, which throws when mTabs has no entry for a name in the map.
    Tab(name).ShowState(name == selected, !GameFunction::IsUIOpen(name, false));
  }
}

void DownWidget::UpdateRed() {
  Tab(UIName::Role).mRed->SetActive(!GameFunction::RoleIsRed().empty());
  Tab(UIName::Equip).mRed->SetActive(GameFunction::EquipIsRed());
  Tab(UIName::Scene).mRed->SetActive(IsCourtyardRed());
  Tab(UIName::Battle).mRed->SetActive(GameFunction::ChapterBoxIsRed());
  Tab(UIName::Shop).mRed->SetActive(GameFunction::ShopBoxIsRed());
}
