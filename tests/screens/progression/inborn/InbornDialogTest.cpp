/*
 * Opens the inborn talent dialog on small planted tables and checks its layers, its wording and
 * how it copes with broken rows. The table has to be in place before the dialog opens, which is
 * why OpenWith does both. The advert case keeps the normal table and closes the dialogs before the
 * reward arrives.
 */
#include "data/Constant.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Text.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "tests/support/SmallGameTest.h"
#include "ui/DialogManager.h"

namespace {

class InbornScreen : public HomeScreenTest {
 protected:
  InbornScreen() { GoHomeAt(5); }

  // Rows come without a header, which is put in front here. An empty list thus plants a table with
  // a header and no talents.
  void OpenWith(SmallGameTest::Texts rows) {
    rows.insert(rows.begin(), "Id,Name,UnlockPrice,AttributeUp,AttributeType,Layer,MaxLevel,AttributeIcon,Price");
    SmallGameTest::Plant<StaticNeigongTalent>(rows);
    Run("press inborn\nwait 1.5");
  }
};

TEST_F(InbornScreen, TalentsOfOnePriceShareALayerThatOpensWithTheTotalLevel) {
  User().OnWarRoleInfo()->level = 2;
  Run("give NeiGongTalentPoint 2");
  // Talents 1 and 3 share the unlock price 0 and so a layer. Talent 2 asks for a total level of 2,
  // so its lock must survive the first press and go with the second, which also uses up both
  // points.
  OpenWith({"1,甲乙,0,0.1,10103,1,5,hp,1", "2,丙丁,2,-0.1,10103,2,5,hp,1", "3,戊己,0,0.1,10103,1,5,hp,1"});
  EXPECT_EQ(Node::Find("Inborn1")->Parent(), Node::Find("Inborn3")->Parent());
  EXPECT_NE(Node::Find("Inborn1")->Parent(), Node::Find("Inborn2")->Parent());
  Run(R"(expect text "甲 乙"
         press levelUp
         expect text 内功等级2-解锁
         press levelUp
         expect no text 内功等级2-解锁
         press Inborn2
         expect text -10%
         expect button levelUp)");
}

// Before its first level a talent reads what one level gives; from then on the total of its levels.
TEST_F(InbornScreen, TheBonusReadsTheFirstLevelsGainUntilLearnedAndThenTheTotal) {
  Run("give NeiGongTalentPoint 3");
  OpenWith({"1,甲乙,0,0.02,10103,1,5,hp,1"});
  const Text& words = *Node::Find("mChooseDes")->GetComponent<Text>();
  // The first entry is read before any press. With 0.02 a level, levels 0 to 3 read 2%, 2%, 4% and
  // 6%.
  std::vector<std::string> read{words.text};
  for (int level = 1; level <= 3; ++level) {
    Run("press levelUp\nwait 0.2");
    read.push_back(words.text);
  }
  EXPECT_THAT(read, testing::ElementsAre("<color=#1CA255>+2%</color>", "<color=#1CA255>+2%</color>",
                                         "<color=#1CA255>+4%</color>", "<color=#1CA255>+6%</color>"));
}

TEST_F(InbornScreen, BrokenRowsAreLoggedAndLeaveTheDialogUsable) {
  Allow("inborn talent");
  // The gain holds two numbers where one belongs, and the name is empty. The dialog must still
  // open and close.
  OpenWith({"1,,0,0.1;0.2,10103,1,5,hp,1"});
  EXPECT_EQ(CountLogged("must gain one number"), 1);
  Run("press close\nwait 0.5");
  OpenWith({});
  EXPECT_EQ(CountLogged("no inborn talents"), 1);
  Run("press close\nuntil button inborn 1");
}

TEST_F(InbornScreen, AnAdvertPaysThoughItsDialogsHaveClosed) {
  Run("press inborn\nwait 1.5\npress levelUp\nwait 0.5\npress WatchAdvert\nwait 1");
  // Both dialogs are gone while the advert is still running, so the point has to be paid without
  // them.
  DialogManager::Instance->DestroyDialog(Constant::GetInbornDialog);
  DialogManager::Instance->DestroyDialog(Constant::InbornDialog);
  Wait(3);
  EXPECT_EQ(User().PropCount(Constant::NeiGongTalentPoint_ID), 1);
}

}  // namespace
