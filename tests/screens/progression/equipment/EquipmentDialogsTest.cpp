/*
 * Checks the bag, the information dialog and the decomposition dialog against a player whose
 * equipment is known piece by piece. The fixture strips the spare pieces first, so a case can
 * compare whole lists with just what it gained. Results are read from two sides: IdsOf turns
 * records of the model into IDs, and Chosen reads the highlighted cells off the open dialog.
 * Several cases alter a gained record directly before the dialog opens, to reach states that play
 * would take long to produce or never would.
 */
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/PointerEvents.h"
#include "model/rewards/PropItem.h"
#include "screens/progression/equipment/EquipmentDialog.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "ui/DialogManager.h"

namespace {

using Ids = std::vector<std::string>;

// Keeps order and duplicates, so a comparison with its result also checks the sorting.
Ids IdsOf(const PieceList& pieces) {
  Ids ids;
  for (const EquipmentInfoPtr& piece : pieces) ids.push_back(piece->ID);
  return ids;
}

/// A player in chapter 4 who owns nothing but the sword and the necklace that are worn.
class EquipmentTest : public HomeScreenTest {
 protected:
  EquipmentTest() {
    Run("reach 4");
    for (const EquipmentInfoPtr& piece : Pieces::Spare()) User().RemoveEquipment(piece->UID);
  }

  // Returns the record that the player's equipment holds, not just its UID, so that a case can go
  // on to change its ID, UID or affixes.
  static EquipmentInfoPtr Gain(const std::string& id, int quality, int level) {
    return User().mEquipmentInfos.Get(User().AddEquipment(id, quality, level));
  }

  /// The highlighted pieces of the decomposition dialog.
  static Ids Chosen() {
    Ids ids;
    const Node* dialog = DialogManager::Instance->FindDialog(Constant::DecomposeDialog)->GetNode();
    for (const PropItem* cell : dialog->GetComponentsInChildren<PropItem>()) {
      // Cells that are not active are skipped, so a highlight left on a hidden cell does not count
      // as chosen.
      if (cell->IsActiveAndEnabled() && cell->IsHeigh()) ids.push_back(cell->mID);
    }
    return ids;
  }
};

TEST_F(EquipmentTest, TheBagListsBySlotAndScoreWithOtherWeaponsLast) {
  Gain("CHUI201", 1, 1);
  Gain("XZ201", 1, 1);
  Gain("MZ201", 1, 1);
  Gain("MZ203", 4, 3);
  Gain("ZHANG204", 4, 3);
  Gain("JIAN202", 2, 1);
  // The ID is changed after the gain to one that the tables do not know. Such a piece must be
  // missing from both lists without upsetting the rest of the sort.
  Gain("JZ202", 2, 1)->ID = "Unknown";
  Allow("Unknown");

  const EquipmentDialog::Bag bag = EquipmentDialog::EquipmentSort();
  // Slots come first, and within a slot the better piece leads: MZ203 of quality 4 and level 3
  // stands before MZ201 of quality 1 and level 1, though it was gained later. The other weapons
  // follow the same rule in a list of their own.
  EXPECT_EQ(IdsOf(bag.wearable), (Ids{"JIAN202", "MZ203", "MZ201", "XZ201"}));
  EXPECT_EQ(IdsOf(bag.otherWeapons), (Ids{"ZHANG204", "CHUI201"}));
}

TEST_F(EquipmentTest, ATapClearsOneNewMarkAndLeavingThePageClearsAll) {
  Run("gain MZ201 1 1\n gain XZ201 1 1");
  Open(Constant::EquipmentDialog);
  // Two gains leave two new marks. The tap removes one, and closing the page must remove the other
  // without its being tapped.
  Press("BagCell", 1);
  EXPECT_EQ(RunningManager::Instance->mNewEquipMentInfos.size(), 1u);
  DialogManager::Instance->DestroyAllDialog();
  Wait(0.5f);
  EXPECT_TRUE(RunningManager::Instance->mNewEquipMentInfos.empty());
}

TEST_F(EquipmentTest, APieceOnOfferShowsPlaceholdersAndAllowsNoAction) {
  Open(Constant::InformationDialog, {{"PropInformation", MakeGoods(GoodsType::Equip, "XL203", 1, 3, 1)}});
  // The piece is goods on offer, not a record the player owns. Finding placeholder 2 but not 3
  // pins the number of affixes at two, and there is no score to show.
  Run("expect text 附加属性2\n expect no text 附加属性3\n expect no text 评分\n expect text 佩戴4件");
  Run("expect no button Strengthen\n expect no button Replace\n expect no button Recasting");

  BaseDialog* dialog = DialogManager::Instance->FindDialog(Constant::InformationDialog);
  // The buttons are hidden, so their handlers are called directly. None of them may act on a piece
  // that is not owned, and the dialog must stay open.
  dialog->Call("ButtonClick", "Strengthen");
  dialog->Call("ButtonClick", "Replace");
  dialog->Call("RecastingBtnClick");
  Run("wait 1\n expect dialog UI/Equipment/InformationDialog");
}

TEST_F(EquipmentTest, ASlotAtItsHighestLevelShowsNoCostAndSurplusAffixesAreLeftOut) {
  const EquipmentInfoPtr hat = Gain("MZ201", 1, 1);
  hat->attachedAttributes.assign(6, {"AffixAttack", 1});
  User().WearEquipment(EquipmentType::Hat, hat->UID);
  // The strengthening level belongs to the slot, not to the piece, so the hat is worn first and
  // the slot is then set to the level in the last row of the table.
  User().mEquipmentSlotInfos.Get(EquipmentType::Hat)->level = StaticEquipStrengthen::GetAllDatas().back().Level;
  Open(Constant::InformationDialog, {{"EquipmentInformation", hat}});
  Run("expect text 攻击+2%\n expect text 已强化至满级\n expect no button Strengthen");
}

TEST_F(EquipmentTest, TheLevelFilterLimitsTheTogglesButNotATap) {
  Gain("MZ201", 1, 1);
  Gain("WJ201", 1, 2);
  Gain("XZ202", 4, 1);
  Open(Constant::DecomposeDialog);
  // On opening, the pieces of quality 1 are chosen whatever their level, and the one of quality 4
  // is not.
  EXPECT_EQ(Chosen(), (Ids{"MZ201", "WJ201"}));

  Run("press OK\n wait 0.1");
  const Node* tabs = Node::Find("mDropDownList")->FindDescendant("Content");
  const int tabCount = tabs->ChildCount();
  Run("press OK\n wait 0.1");
  // Pressing OK again must not append the tabs a second time.
  EXPECT_EQ(tabs->ChildCount(), tabCount);
  Press("lv.5 以下");
  EXPECT_EQ(Chosen(), Ids{"MZ201"});

  // The tap adds WJ201 although the filter excludes its level. Switching quality 1 off then drops
  // only MZ201, which passes the filter, so WJ201 stays.
  Run("wait 0.1\n press ScrapCell 2\n press Quality1");
  EXPECT_EQ(Chosen(), Ids{"WJ201"});
  Run("press Quality4\n press Spare");
  EXPECT_EQ(Chosen(), Ids{"XZ202"});
  // Reset brings back the neutral label of the filter but leaves the choice as it was.
  Run("press OK\n press Reset\n expect text 按等级筛选");
  EXPECT_EQ(Chosen(), Ids{"XZ202"});
}

TEST_F(EquipmentTest, TheLevelFilterIsAsTallAsItsTabsUpToItsFullSize) {
  constexpr float kFullHeight = 600;
  // The chapter is set before the dialog opens, because it decides how many tabs the filter gets.
  // The returned node lives only as long as that dialog.
  const auto openFilter = [this](int chapter) -> const Node& {
    User().mChapterId = chapter;
    Open(Constant::DecomposeDialog);
    Run("press OK\n wait 0.1");
    return *Node::Find("mDropDownList");
  };
  // A chapter of few levels: the button that clears the filter follows the last tab closely.
  const Node& few = openFilter(4);
  const Node* clearButton = few.FindDescendant("ClearFilter");
  ASSERT_NE(clearButton, nullptr);
  const Rect lastTab = PointerEvents::ScreenRect(*few.FindDescendant("Content")->Children().back());
  const Rect clear = PointerEvents::ScreenRect(*clearButton);
  // The gap between the bottom of the last tab and the top of the button must be less than half a
  // tab.
  EXPECT_LT(lastTab.min.y - clear.max.y, lastTab.Height() / 2);
  EXPECT_LT(few.Size().y, kFullHeight);
  DialogManager::Instance->DestroyDialog(Constant::DecomposeDialog);
  // Lets a frame pass, so that the lookup by name below finds the new drop-down and not the one
  // just destroyed.
  Step();
  // One of many levels scrolls them in the drop-down at its full size.
  EXPECT_FLOAT_EQ(openFilter(20).Size().y, kFullHeight);
}

TEST_F(EquipmentTest, AQualityThatWasSparedIsNotChosenAfterDecomposing) {
  Gain("MZ201", 1, 1);
  Gain("WJ201", 2, 1);
  Open(Constant::DecomposeDialog);
  // Pressing Quality2 spares WJ201, so only MZ201 is broken down. The list is filled again
  // afterwards and must remember that quality 2 was switched off.
  Run("press Quality2\n press Decompose\n wait 0.5\n press Collect\n wait 0.5");
  EXPECT_EQ(IdsOf(Pieces::Spare()), Ids{"WJ201"});
  EXPECT_TRUE(Chosen().empty());

  Press("Quality2");
  EXPECT_EQ(Chosen(), Ids{"WJ201"});
}

// Only a hand-edited save holds a record whose UID is not the key it is stored under: the cell would find no piece,
// or another one, by it.
TEST_F(EquipmentTest, APieceThatItsUIDDoesNotFindIsNotOfferedForBreakingDown) {
  Gain("MZ201", 1, 1);
  // These two cover both ways to fail: UID 1 finds no piece, while the weapon's UID finds the worn
  // sword.
  Gain("WJ201", 1, 1)->UID = 1;
  Gain("XZ202", 1, 1)->UID = User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID;
  Open(Constant::DecomposeDialog);
  EXPECT_EQ(Chosen(), Ids{"MZ201"});
  // Toggles and filter are run through once more, since none of them may bring the two faulty
  // records into the choice.
  Run("press Quality1\n press Spare\n press OK\n wait 0.1");
  Press("lv.5 以下");
  Run("press Quality1\n press Decompose\n wait 0.5\n press Collect\n wait 0.5");
  EXPECT_EQ(IdsOf(Pieces::Spare()), (Ids{"WJ201", "XZ202"}));
  // Breaking down XZ202 by the UID in its record would have destroyed the worn sword instead.
  EXPECT_TRUE(User().mEquipmentInfos.contains(User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID));
}

}  // namespace
