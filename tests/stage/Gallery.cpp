// The components of the scene "GalleryDemo", which shows the kit and exercises the dialog framework.
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/DialogManager.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"
#include "ui/widgets/ReuseScrollListCtrl.h"

namespace {

// Holds the handlers that the dialogs of this scene share. Describe publishes them by name, so
// renaming one there breaks whatever refers to that name.
class Gallery : public BaseDialog {
 public:
  static void Describe(Schema<Gallery>& s) {
    s.Base<BaseDialog>();
    s.Action("Open", &Gallery::Open);
    s.Action("Ask", &Gallery::Ask);
    s.Action("Toast", &Gallery::Toast);
    s.Action("Praise", &Gallery::Praise);
  }

 private:
  // The name is only the last part of the path: "Kit" opens "Gallery/Kit".
  void Open(const std::string& name) { DialogManager::Instance->CreateDialog("Gallery/" + name); }
  void Toast(const std::string& text) { DialogManager::Instance->AddTipDialog(text); }
  void Ask() {
    // The first callback answers a yes, the second a no. Both use this dialog, which must still
    // exist when the answer comes.
    DialogManager::Instance->AddPopDialog("要不要再练一回？", [this] { Toast("好样的"); }, [this] { Toast("改日再练"); });
  }
  void Praise() {
    DialogManager::Instance->ShowTip("功力大增");
    ShowFinishedEffectComponent::Instance->ShowEffect("初入江湖");
  }
};

class KitDialog : public Gallery {};

class RosterDialog : public Gallery, public IReuseScrollList {
 public:
  static void Describe(Schema<RosterDialog>& s) {
    s.Base<Gallery>();
    s.Field("mList", &RosterDialog::mList);
    s.Field("mRow", &RosterDialog::mRow);
    s.Action("Reload", &RosterDialog::Reload);
  }

  // From here on the list asks this dialog for sizes, rows and contents through the methods below.
  void OnStart() override { mList->InitComponent(this); }

  Vec2 GetItemSize() override { return mRow->Size(); }
  Vec2 GetItemGap() override { return {0, 12}; }
  int GetAllDataCount() override { return 200; }
  // Makes only as many rows as the list asks for, not one for each of the 200 entries. Their order
  // matters, since UpdateItem finds a row by its index in `mViews`.
  std::vector<Node*> CreateUIItems(int count) override {
    mViews.clear();
    while (Count(mViews) < count) mViews.push_back(Instantiate(mRow, mList->GetComponent<ScrollView>()->content));
    return mViews;
  }
  // `itemIndex` picks the row and `dataIndex` the entry it shows now. Entries count from 0 but are
  // shown from 1, so entry 0 reads "第1位弟子".
  void UpdateItem(int itemIndex, int dataIndex) override {
    mViews[itemIndex]->GetComponentInChildren<Text>()->text = fmt::format("第{}位弟子", dataIndex + 1);
  }

 private:
  void Reload() { mList->ReloadScroll(); }

  Ref<ReuseScrollListCtrl> mList;
  Ref<Node> mRow;
  std::vector<Node*> mViews;
};

const RegisterTypes<Gallery, KitDialog, RosterDialog> kTypes;

}  // namespace
