/*
 * Checks when sharing counts as done: the player has to leave the game for long enough after
 * asking. Invitations send a share event, whereas the prompts after a stage, a fishing game or a
 * tower floor do not. The plain manager grants nothing for its prompts, so a subclass that agrees
 * to each is used to reach the payment.
 */
#include "engine/core/Schema.h"
#include "engine/platform/Store.h"
#include "services/sharing/QvGameShareManager.h"
#include "tests/support/SmallGameTest.h"

using testing::ElementsAre;

namespace {

/// As if the prompts were switched on and the player agreed to each.
class EagerSharer : public QvGameShareManager {
  void ShowShareDialog(const Action& share, const Action& /*cancel*/) override { share(); }
};

class Sharing : public SmallGameTest {
 protected:
  void LeaveFor(double seconds) {
    // The time must pass between losing and regaining the focus, since the length of that absence
    // decides the result.
    SetFocus(false);
    Away(seconds);
    SetFocus(true);
  }

  int mSuccesses = 0;
  const Action mSucceed = [this] { ++mSuccesses; };
};

TEST_F(Sharing, AnInvitationSucceedsOnlyAfterTimeAway) {
  auto* sharing = Spawn<QvGameShareManager>();
  sharing->InviteFriend(mSucceed);
  LeaveFor(1);
  EXPECT_THAT(TakeToasts(), ElementsAre("分享失败"));

  // The time of the last leaving must not count for a share that never left the game.
  Away(60);
  sharing->InviteFriend(mSucceed);
  // The game reports being shown although the focus was never lost, which must not complete the
  // invitation.
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
  EXPECT_EQ(mSuccesses, 0);

  sharing->InviteFriend(mSucceed);
  LeaveFor(3);
  // The invitation was used up by the first absence, so a second one must not count again.
  LeaveFor(3);
  EXPECT_EQ(mSuccesses, 1);
  const std::string invitation =
      "share sharePos=friend_share shareLoginId= imageUrl= title= imageUrlId= shareGiftInfo=";
  EXPECT_THAT(TakeEvents(), ElementsAre(invitation, invitation, invitation));
}

TEST_F(Sharing, PromptsGrantNothingButTheTowerNotesEveryFifthFloor) {
  auto* sharing = Spawn<QvGameShareManager>();
  // Just multiples of five are stored: 4 leaves 0, 5 stores 5, 9 leaves the 5 and 10 replaces it.
  for (const auto& [floor, stored] : {std::pair{4, 0}, {5, 5}, {9, 5}, {10, 10}}) {
    sharing->ShowWuJin(floor, mSucceed);
    EXPECT_EQ(Store::GetInt("SaveKey_WuJin_Floor"), stored);
  }
  sharing->ShowStageFinished(mSucceed);
  LeaveFor(3);
  EXPECT_EQ(mSuccesses, 0);
  EXPECT_EQ(Owned("Diamond"), 0);
  EXPECT_THAT(TakeEvents(), testing::IsEmpty()) << "a prompt never reaches the share sheet";
}

TEST_F(Sharing, AnAcceptedPromptPaysOnceADay) {
  auto* sharing = Spawn<EagerSharer>();
  for (int attempt = 0; attempt < 2; ++attempt) {
    sharing->ShowFishFinished(mSucceed);
    LeaveFor(3);
  }
  // The second round falls on the same day and must neither call back nor pay, so there are 100
  // diamonds and not 200.
  EXPECT_EQ(mSuccesses, 1);
  EXPECT_EQ(Owned("Diamond"), 100);
  EXPECT_THAT(TakeEvents(), testing::IsEmpty()) << "the share sheet is for invitations alone";
}

}  // namespace
