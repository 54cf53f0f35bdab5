/*
 * Drives dialogs that the home screen has no button for, by opening them directly or creating them
 * through the dialog manager, then pressing their buttons by name. The tests check both halves of
 * a rule: what is paid, unlocked or called back, and what is refused beforehand. The fixture
 * brings the player home first, and the helpers below supply a held-open invitation dialog and
 * real picture bytes.
 */
#include <fstream>

#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/tables/RewardTables.h"
#include "engine/platform/Application.h"
#include "engine/render/Bitmap.h"
#include "screens/features/invite/WXInviteDialog.h"
#include "services/sharing/QvGameShareManager.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "ui/DialogManager.h"

namespace {

/// The dialogs that no button of the shipped game leads to.
class DormantDialogsTest : public HomeScreenTest {
 protected:
  DormantDialogsTest() { GoHomeAt(7); }

  /// Keeps the dialog from starting, which would close it.
  WXInviteDialog& OpenInvitations() {
    DialogManager::Instance->CreateDialog(Constant::WXInviteDialog);
    auto& dialog = dynamic_cast<WXInviteDialog&>(*DialogManager::Instance->FindDialog(Constant::WXInviteDialog));
    // Must come before Wait lets the dialog run; the first test shows that the same dialog, opened
    // plainly, is gone at once.
    dialog.SetEnabled(false);
    dialog.ShowNextReward();
    Wait(0.5f);
    return dialog;
  }

  // Writes a real file and reads its bytes back. A later call overwrites the file, but the strings
  // already returned keep their own bytes.
  static std::string Png(int width, int height) {
    const auto file = Application::DataFolder() / "avatar.png";
    Bitmap(width, height, {200, 80, 40, 255}).SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }
};

TEST_F(DormantDialogsTest, InvitationsAndTheGrantToolAreOutOfReach) {
  Run("expect no button WXShareInvite\nexpect no button GMTool");
  Open(Constant::WXInviteDialog);
  EXPECT_FALSE(DialogManager::Instance->IsDialogExist());
}

TEST_F(DormantDialogsTest, AnInvitationIsCountedOnlyWhenItPays) {
  const int64_t diamonds = User().PropCount("Diamond");
  WXInviteDialog& first = OpenInvitations();
  Run("press tip\nwait 0.5\npress 知道了\nwait 0.5");
  first.ShowInvitee("http://127.0.0.1/friend.png");
  EXPECT_EQ(CountLogged("only over https"), 1);
  Run("press receive\nwait 0.5\npress Collect\nwait 0.5");
  EXPECT_EQ(User().PropCount("Diamond"), diamonds + 50);
  EXPECT_EQ(QvGameShareManager::Instance->GetInvitedCount(), 1);

  const int rewards = StaticWXInviteReward::GetCount();
  // The first test payment already counted one, so the loop starts at 1: with 5 rewards it takes 4
  // more. The press that follows finds nothing left to pay and must not raise the count.
  for (int taken = 1; taken < rewards; ++taken) QvGameShareManager::Instance->GetInviteReward();
  OpenInvitations().ButtonClick("receive");
  EXPECT_EQ(QvGameShareManager::Instance->GetInvitedCount(), rewards);
}

TEST_F(DormantDialogsTest, APictureFromOutsideIsDecodedOnlyWithinItsBounds) {
  using namespace std::string_literals;
  const std::string picture = Png(8, 4);
  ASSERT_TRUE(Bitmap::Decode(picture, 8));
  EXPECT_EQ(Bitmap::Decode(picture, 8)->Height(), 4);
  // The 8 by 4 picture fits a limit of 8 exactly, while 9 by 4 and 4 by 9 exceed it by one on
  // either side. The s suffix gives the list a single element type, which the loop needs.
  for (const std::string& refused :
       {Png(9, 4), Png(4, 9), picture.substr(0, 20), "\xff\xd8\xff\xe0"s, "<svg/>"s, ""s}) {
    EXPECT_FALSE(Bitmap::Decode(refused, 8));
  }
}

TEST_F(DormantDialogsTest, TheGrantToolGrantsThroughTheOrdinaryRules) {
  const size_t pieces = User().mEquipmentInfos.size();
  Open("UI/GMTOOL/GMTOOLDialog");
  Run("give Gold 100000");
  const auto tapRow = [this](const char* list, int row) {
    Tap(Node::Find(list)->FindDescendant("Content")->Child(row)->Position());
  };
  // Without fragments this tap must change nothing. The same tap succeeds further down, once the
  // fragment row has granted 50.
  tapRow("猫侠", 1);
  EXPECT_FALSE(GameFunction::RoleIsUnlocked("role102"));
  tapRow("装备", 0);
  EXPECT_EQ(User().mEquipmentInfos.size(), pieces + 1);
  tapRow("碎片", 1);
  EXPECT_EQ(User().PropCount("role102"), 50);
  tapRow("猫侠", 1);
  EXPECT_TRUE(GameFunction::RoleIsUnlocked("role102"));
}

TEST_F(DormantDialogsTest, TheShareDialogStaysOpenUntilItIsCancelled) {
  std::string calls;
  Open(Constant::ShareDialog,
       {{"success", [&calls] { calls += "share "; }}, {"cancel", [&calls] { calls += "cancel"; }}});
  Run("press invite\nwait 0.5\npress close");
  EXPECT_EQ(calls, "share cancel");
  EXPECT_FALSE(DialogManager::Instance->IsDialogExist());
}

TEST_F(DormantDialogsTest, TheFishingOfferWaitsForFishingToOpen) {
  User().mChapterId = 2;
  Open(Constant::GettheresourceAdsDialog);
  Run("press 去钓鱼\nwait 2\nexpect scene MainScene");
  EXPECT_TRUE(IsOpen(Constant::GettheresourceAdsDialog));

  // The dialog is still open from the refused press, so the same button is tried again without
  // reopening it.
  User().mChapterId = 7;
  Run("press 去钓鱼\nuntil scene FishScene\nuntil button GoFishBtn");
  EXPECT_FALSE(IsOpen(Constant::GettheresourceAdsDialog));
}

}  // namespace
