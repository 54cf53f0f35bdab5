/*
 * Builds a small, predictable game for tests: a recording SDK, the managers, a few planted table
 * rows and a reset player. The constructor depends on its order, because the real tables are
 * loaded first and then overwritten, and the player's hero is looked up in the planted ones.
 * Planting goes through CompleteTable, which fills short rows up to the real table's columns. The
 * remaining helpers turn game state into plain strings and numbers that a test can compare.
 */
#include "tests/support/SmallGameTest.h"

#include "battle/flow/RunningManager.h"
#include "data/StaticConfig.h"
#include "data/StaticDataInterface.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "engine/core/Schema.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Text.h"
#include "model/time/ReflashDataManager.h"
#include "model/time/WorldTimeManager.h"
#include "services/adverts/AdManager.h"
#include "services/sdk/StandInSdk.h"
#include "services/web/NetConfigManager.h"
#include "services/web/NetManager.h"
#include "ui/overlays/TipComponent.h"
#include "util/Utils.h"

namespace {

/// The stand-in, with its events written to a list.
class RecordingSdk : public StandInSdk {
 public:
  explicit RecordingSdk(std::vector<std::string>& events) : mEvents(events) {}

  void CustomEvent(const std::string& name, const EventParameters& parameters) override {
    // The line is extended in place: an event "buy" with the parameter id = 7 becomes "buy id=7".
    std::string& line = mEvents.emplace_back(name);
    for (const EventParameter& parameter : parameters) line += " " + parameter.key + "=" + parameter.text;
  }

  void Share(const ShareRecord& record) override {
    mEvents.push_back(fmt::format(
        "share sharePos={} shareLoginId={} imageUrl={} title={} imageUrlId={} shareGiftInfo={}", record.sharePos,
        record.shareLoginId, record.imageUrl, record.title, record.imageUrlId, record.shareGiftInfo));
  }

 private:
  std::vector<std::string>& mEvents;
};

}  // namespace

SmallGameTest::SmallGameTest() {
  StartManagers();
  // An empty result means that the tables loaded without an error. This has to come before
  // PlantTables, whose rows it would otherwise replace.
  EXPECT_EQ(StaticDataInterface::Init(), std::nullopt);
  // Assigning through the base class resets only the DataModel part; what UserModel itself adds
  // stays as it is.
  static_cast<DataModel&>(User()) = DataModel();
  PlantTables();
  User().mChapterId = 1;
  // Unlocking needs the planted role and prop rows, so it cannot move above PlantTables.
  User().OnWarRole(User().UnlockRole("tabby"));
  // Comes after the hero is unlocked and sent out, so that no piece gained on the way remains.
  User().mEquipmentInfos.clear();
  // Comes last, so that the power is worked out from the hero and the emptied equipment.
  RunningManager::Instance->UpdateFightPower();
}

void SmallGameTest::StartManagers() {
  // Installed before any manager exists, so that events sent while they start are recorded too.
  PublisherSdk::Install(std::make_unique<RecordingSdk>(mEvents));
  Instantiate(Resources::LoadTemplate("UI/Root"));
  Spawn<ReflashDataManager>();
  Spawn<RunningManager>();
  Spawn<AdManager>();
  Spawn<NetManager>();
  Spawn<NetConfigManager>();
  auto* time = Spawn<WorldTimeManager>();
  time->StartRoutine(time->UpdateWorldTime());
  // Runs one frame, so that the new components have started before the constructor goes on.
  Step();
}

void SmallGameTest::PlantTables() {
  SetConstants({{"RoleSkillUnlockLevel", "2"}});
  // Other tables refer to these ids: the roles name their fragments, "tabbyBits" and "shadowBits",
  // and the equipment positions name the drawings "d1" to "d6". An id changed here must change
  // there as well.
  Plant<StaticProp>({"Id,Name,Type,Quality,Parameter", "Gold,金币,1,2,0", "Diamond,喵玉,1,4,0", "Physical,体力,1,1,0",
                     "BoxKey,钥匙,4,1,0", "TreeCoin,灵韵,1,1,0", "RecastingHammer,重铸锤,0,1,0", "Drawing,图纸,2,1,0",
                     "d1,图纸,2,1,0", "d2,图纸,2,1,0", "d3,图纸,2,1,0", "d4,图纸,2,1,0", "d5,图纸,2,1,0",
                     "d6,图纸,2,1,0", "goldBag,钱袋,601,1,10", "drawingBag,图纸袋,602,1,30", "tabbyBits,碎片,3,2,0",
                     "shadowBits,碎片,3,3,0"});
  Plant<StaticRole>({"Id,Fragment,Quality,WeaponType,Atk,Hp,Stunt", "tabby,tabbyBits,2,1,10,100,pounce",
                     "shadow,shadowBits,3,2,20,100,vanish"});
  Plant<StaticRoleLevel>(
      {"Level,CostFragment,CostGold,NeigongNumber", "1,50;50;50,0;0;100,0;0;0", "2,10;10;10,500;500;500,2;2;2"});
  Plant<StaticEquip>({"Id,Position,WeaponType,Quality,IsRandom,GoldPrice,DiamondPrice", "sword,1,1,1;2;3,1,100,7",
                      "knife,1,2,1;2;3,1,100,7", "ring,3,0,1;2;3,1,100,7", "hat,4,0,1;2;3,1,100,7"});
  Plant<StaticEquipPosition>({"Id,Drawing,AttributeType,AttributeValue,EquipBrokenCount", "1,d1,10101,10,2",
                              "2,d2,20101,50,2", "3,d3,20101,50,2", "4,d4,20101,100,2", "5,d5,20101,50,2",
                              "6,d6,20101,50,2"});
  Plant<StaticQuality>({"Id,BasicsQualityWeight,DiamondQualityWeight,FragmentQualityWeight", "1,1,10,2", "2,1,20,4",
                        "3,1,30,6", "5,1,50,8"});
  Plant<StaticBasicsAttribute>(
      {"ID,AttributeId,Type,BasicsValue,QualityUpValue", "claws,10102,1,3,2", "belly,20102,8,40,0"});
  // Each row needs a cell for every named column, hence the trailing commas. A cell left empty
  // here stays empty, even in a column whose default would be 0. The two towers have separate
  // floors, 1 to 10 and 11 to 20.
  Plant<StaticChapter>(
      {"Id,Name,MaxWaves,BoxEquipLevel,ChapterTarget,TimeGold,TimeDrawing,TicketConsume,ChapterType,StageStartEnd,"
       "FirstClearAwardProp,FirstClearAwardCount",
       "1,1.竹林,10,4,10,3600,60,5,1,,Gold,1000", "2,2.古道,10,5,10,3600,60,5,1,,,", "1001,塔一,10,1,,,,0,2,1;10,,",
       "1002,塔二,10,1,,,,0,2,11;20,,"});
  // From here on only a column name is given, which leaves the table without rows.
  Plant<StaticAttribute>({"AttributeId"});
  Plant<StaticWeaponType>({"Id"});
  Plant<StaticChapterAward>({"Id"});
  Plant<StaticRoleQualityFloors>({"Chapter"});
  Plant<StaticUnlock>({"Id"});
  Plant<StaticTask>({"ID"});
}

// Keeps the first three lines of the real table, of which the second names the columns and the
// third gives their types, and builds new rows below them. If the real columns are Id, Name and
// Type, with the types string, string and int, then "Type,Id" with the row "4,BoxKey" becomes
// "BoxKey,,4".
std::string SmallGameTest::CompleteTable(const std::string& realTable, const Texts& lines) {
  const auto realLines = Utils::Split(realTable, '\n');
  const auto columns = Utils::Split(realLines.at(1), ',');
  const auto types = Utils::Split(realLines.at(2), ',');
  const auto given = Utils::Split(lines.at(0), ',');
  std::string table = fmt::format("{}\n{}\n{}\n", realLines[0], realLines[1], realLines[2]);
  for (size_t line = 1; line < lines.size(); ++line) {
    std::vector<std::string_view> row;
    // Starts with a default for every column, so that the test's rows need to name only what
    // matters to them.
    for (const std::string_view type : types) row.push_back(type == "string" ? "" : "0");
    const auto cells = Utils::Split(lines[line], ',');
    // The given columns may stand in any order, since each is looked up by name. An unknown name
    // yields the index past the last column, and a row with too few cells runs out; in both cases
    // at() throws instead of planting a wrong table.
    for (size_t i = 0; i < given.size(); ++i)
      row.at(std::ranges::find(columns, given[i]) - columns.begin()) = cells.at(i);
    table += fmt::format("{}\n", fmt::join(row, ","));
  }
  return table;
}

void SmallGameTest::SetConstants(const std::map<std::string, std::string>& constants) {
  // Planting replaces the whole table, so earlier constants are kept and written again. Setting
  // one more leaves "RoleSkillUnlockLevel" at 2 unless it is named again.
  for (const auto& [key, value] : constants) mConstants[key] = value;
  Texts lines = {"Key,Value"};
  for (const auto& [key, value] : mConstants) lines.push_back(key + "," + value);
  Plant<StaticConfig>(lines);
}

int64_t SmallGameTest::OwnedDrawings() {
  // Adds up the six drawings of the equipment positions; the separate prop "Drawing" is not
  // counted.
  return Owned("d1") + Owned("d2") + Owned("d3") + Owned("d4") + Owned("d5") + Owned("d6");
}

EquipmentInfoPtr SmallGameTest::AddPiece(const std::string& id, int quality, int level) {
  // AddEquipment returns the key of the new piece. The piece changed here is the one the player
  // owns, not a copy.
  EquipmentInfoPtr piece = User().mEquipmentInfos.at(User().AddEquipment(id, quality, level));
  piece->attachedAttributes.clear();
  return piece;
}

SmallGameTest::Texts SmallGameTest::TakeToasts() {
  Texts toasts;
  for (Text* label : TipComponent::Instance->GetNode()->GetComponentsInChildren<Text>()) {
    // Taking the text also empties the label, so the next call does not report the same toast
    // again.
    if (!label->text.empty()) toasts.push_back(std::exchange(label->text, {}));
  }
  return toasts;
}

SmallGameTest::Texts SmallGameTest::Listed(const GoodsList& goods) {
  Texts entries;
  for (const GoodsInfoPtr& entry : goods) entries.push_back(fmt::format("{} x{}", entry->ID, entry->count));
  return entries;
}
