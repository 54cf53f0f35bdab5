#pragma once

#include <vector>

#include "data/Enums.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Image;

/// On the root of a tab's page: tells the tab bar which tab it belongs to.
class UIAnimCtrl : public Component {
 public:
  UIName UIIndex = UIName::Scene;
};

/// One button of the tab bar.
class HomeTab : public Component {
 public:
  static void Describe(Schema<HomeTab>& s);

  /// A locked tab never looks selected.
  void ShowState(bool selected, bool locked);

  /// The layout of its page; empty for the courtyard.
  std::string page;
  Ref<Node> mRed;

 private:
  Ref<Image> mIcon;
  Ref<Node> mSelected;
  Ref<Node> mLocked;
};

/// The five tabs at the bottom of the home screen. The middle one shows the courtyard, each other one a page.
class DownWidget : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<DownWidget>& s);

  /// "RoleBtn", "EquipmentBtn", "SceneBtn", "LevelBtn" or "ShopBtn".
  void ButtonClick(const std::string& parameter);
  /// For tutorial steps: opens "RoleBtn", "LevelBtn" or "ShopBtn" and folds the quest widget away.
  void StartGuideEvent(const std::string& parameter);
  /// A locked tab only says when it opens.
  void OpenDialog(UIName uiName, const Params& parameter = {});

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  void OpenPage(UIName uiName, const Params& parameter);
  void ClosePage();
  void RefreshButton(UIName selected);
  void UpdateRed();
  HomeTab& Tab(UIName name) const { return *mTabs.at(static_cast<size_t>(name)); }

  Ref<Node> mParentRoot;
  /// In the order of `UIName`.
  std::vector<Ref<HomeTab>> mTabs;
  UIName mStartName = UIName::Scene;
  /// The open page; none while the courtyard shows.
  Ref<UIAnimCtrl> mUIAnimCtrl;
};
