/*
 * Fills two dialogs about the divine trees as they start, and changes nothing in the player's
 * state. One looks up a single level's row by its "Board" parameter; the other clones a template
 * line for each bonus that `TreeSteps::SumBonuses` returns.
 */
#include "screens/features/trees/BonusDialogs.h"

#include "data/tables/FeatureTables.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "screens/features/trees/TreeSteps.h"

void DivineTreesBoardDialog::Describe(Schema<DivineTreesBoardDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mHeadName", &DivineTreesBoardDialog::mHeadName);
  s.Field("mBoardDes", &DivineTreesBoardDialog::mBoardDes);
}

void DivineTreesBoardDialog::OnStart() {
  const auto* step = StaticTreasureTree::GetTreasureLevel(GetParameter<int>("Board"));
  // An unknown level leaves both texts as the layout has them.
  if (!step) return;
  mHeadName->text = step->Describe;
  mBoardDes->text = step->AttributeDescribe;
}

void DivineTreesDetailDialog::Describe(Schema<DivineTreesDetailDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mAttribute", &DivineTreesDetailDialog::mAttribute);
  s.Field("mScrollRoot", &DivineTreesDetailDialog::mScrollRoot);
}

void DivineTreesDetailDialog::OnStart() {
  for (const TreeSteps::BonusLine& line : TreeSteps::SumBonuses(UserModel::Instance->mTreasureTreeLevelIndex)) {
    const std::vector<Text*> texts = Instantiate(mAttribute, mScrollRoot)->GetComponentsInChildren<Text>();
    // The order matters: the template's first text takes the name, its second the value.
    texts.at(0)->text = line.des;
    texts.at(1)->text = line.Text();
  }
}
