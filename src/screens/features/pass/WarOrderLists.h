#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Component.h"
#include "ui/widgets/ReuseScrollListCtrl.h"

/// What the pass's two recycling lists share: rows made from one template.
class WarOrderList : public Component, public IReuseScrollList {
 public:
  static void Describe(Schema<WarOrderList>& s);

  Vec2 GetItemSize() override { return mItem->Size(); }
  std::vector<Node*> CreateUIItems(int count) override;

 protected:
  /// Builds all rows anew.
  void Reload() { mScrollCtrl->InitComponent(this); }

  std::vector<Ref<Node>> mItemCtrl;

 private:
  Ref<Node> mItem;
  Ref<Node> mScrollRoot;
  Ref<ReuseScrollListCtrl> mScrollCtrl;
};

/// The ladder of levels.
class WarOrderScrollCtrl : public WarOrderList {
 public:
  static void Describe(Schema<WarOrderScrollCtrl>& s) { s.Base<WarOrderList>(); }

  void OnStart() override;
  Vec2 GetItemGap() override { return {0, kRowGap}; }
  int GetAllDataCount() override { return Count(mAllDatas); }
  void UpdateItem(int itemIndex, int dataIndex) override;

 private:
  static constexpr float kRowGap = 10;

  std::vector<int> mAllDatas;
};

/// The pass's tasks of one kind.
class WarOrderTaskScrollCtr : public WarOrderList {
 public:
  static void Describe(Schema<WarOrderTaskScrollCtr>& s) { s.Base<WarOrderList>(); }

  void Init(TaskKind taskKind);
  Vec2 GetItemGap() override { return {0, kRowGap}; }
  int GetAllDataCount() override { return Count(mAllDatas); }
  void UpdateItem(int itemIndex, int dataIndex) override;

 private:
  static constexpr float kRowGap = 50;

  std::vector<std::string> mAllDatas;
};
