#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/StaticTable.h"
#include "model/state/UserModel.h"
#include "tests/support/GameTest.h"

/// A fixture with the game's managers, a handful of table rows in round numbers and a player who owns nothing but the
/// hero "tabby". Tuning the real tables does not change what these tests see.
///
/// Heroes: "tabby" (quality 2, sword), "shadow" (quality 3, knife). Equipment: "sword", "knife", "hat", "ring".
/// Chapters 1 and 2 have ten waves, cost 5 stamina and pay 3600 gold and 60 drawings an hour; stages 1001 and 1002 have
/// ten floors each. Every feature is open and there are no tasks.
class SmallGameTest : public GameTest {
 public:
  using Texts = std::vector<std::string>;

  /// Replaces a table by a line of column names and the rows after it. Columns that are left out hold 0 or "".
  template <class Table>
  static void Plant(const Texts& lines) {
    Table::Load(CompleteTable(ReadTableText(Table::Row::kFile), lines));
  }

 protected:
  SmallGameTest();

  void SetConstants(const std::map<std::string, std::string>& constants);

  static UserModel& User() { return *UserModel::Instance; }
  static int64_t Owned(const std::string& propsID) { return User().PropCount(propsID); }
  static int64_t OwnedDrawings();

  /// A new piece without affixes.
  static EquipmentInfoPtr AddPiece(const std::string& id, int quality = 1, int level = 1);

  /// The toasts shown since the last call.
  Texts TakeToasts();

  /// The analytics events and shares since the last call, each as "name key=value key=value"; a share is named "share".
  Texts TakeEvents() { return std::exchange(mEvents, {}); }

  /// Each entry as "ID xCOUNT".
  static Texts Listed(const GoodsList& goods);

 private:
  static std::string CompleteTable(const std::string& realTable, const Texts& lines);
  void StartManagers();
  void PlantTables();

  std::map<std::string, std::string> mConstants;
  Texts mEvents;
};

/// Counts what arrives on one route of the bus and keeps the last payload.
struct RouteSpy : IMessageHandler {
  explicit RouteSpy(const std::string& route) { MessageManager::Instance->AddListener(route, this); }

  void MessageCallbackHandler(const std::string&, const std::any& msg) override {
    ++count;
    payload = msg;
  }

  int count = 0;
  std::any payload;
};
