/*
 * Declares the two scrolling lists of the pass. Each keeps only keys, reports their number to the
 * list base and binds a row on request in UpdateItem. The ladder fills itself on start, while the
 * task list stays empty until its owner calls Init.
 */
#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Component.h"
#include "ui/widgets/TemplateScrollList.h"

/// The ladder of levels.
class WarOrderScrollCtrl : public Component, public TemplateScrollList {
 public:
  static void Describe(Schema<WarOrderScrollCtrl>& s) { DescribeList(s); }

  void OnStart() override;
  Vec2 GetItemGap() override { return {0, kRowGap}; }
  int GetAllDataCount() override { return Count(mAllDatas); }
  void UpdateItem(int itemIndex, int dataIndex) override;

 private:
  static constexpr float kRowGap = 10;

  std::vector<int> mAllDatas;
};

/// The pass's tasks of one kind.
class WarOrderTaskScrollCtr : public Component, public TemplateScrollList {
 public:
  static void Describe(Schema<WarOrderTaskScrollCtr>& s) { DescribeList(s); }

  // Replaces the whole content, so it can be called again with another kind.
  void Init(TaskKind taskKind);
  Vec2 GetItemGap() override { return {0, kRowGap}; }
  int GetAllDataCount() override { return Count(mAllDatas); }
  void UpdateItem(int itemIndex, int dataIndex) override;

 private:
  static constexpr float kRowGap = 50;

  std::vector<std::string> mAllDatas;
};
