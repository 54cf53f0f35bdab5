/*
 * Plays through the recasting of a weapon: enter the forge, begin, paint, finish, and then look
 * for the painting in the saved file and on the figure. The forge takes its piece from
 * RunningManager, so EnterForge sets it before loading the scene. Painting uses one fixed spot,
 * and the cases check the pixel that belongs to it. The remaining cases cover double presses, too
 * few hammers, files that cannot be written or read, and a missing weapon.
 */
#include <fstream>

#include "battle/flow/RunningManager.h"
#include "engine/motion/Skeleton.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "screens/progression/recasting/EquipmentRecastingDialog.h"
#include "tests/support/PlayerTest.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/skins/SkeletonSkinControllers.h"

namespace {

constexpr Pixel kRed{0xe5, 0x40, 0x2f, 0xff};
constexpr Pixel kBlue{0x3f, 0x9c, 0xf0, 0xff};
/// A place beside the blade, on the screen and in the picture.
const Vec2 kOnScreen{330, 1390};
// The same spot as kOnScreen, in pixels of the 200 by 300 picture. The two must be changed
// together, or the checks read a pixel that was never painted.
constexpr int kPictureX = 30;
constexpr int kPictureY = 50;

class RecastingTest : public PlayerTest {
 protected:
  // Together with what the player has already, this makes three hammers. The cases depend on it:
  // one recasting leaves 2, and taking away 3 leaves none.
  RecastingTest() { Run("reach 7\n give RecastingHammer 2\n press enterGame\n until scene MainScene"); }

  static EquipmentInfoPtr Sword() {
    return User().mEquipmentInfos.Get(User().mEquipmentSlotInfos.Get(EquipmentType::Weapon)->equipmentUID);
  }
  static int64_t Hammers() { return User().PropCount("RecastingHammer"); }
  static std::filesystem::path Folder() { return Application::DataFolder() / "RecastingEquip"; }
  // The name is built from the sword's UID, so a new painting of the same sword replaces the old
  // file.
  static std::filesystem::path File() { return Folder() / fmt::format("{}equip.png", Sword()->UID); }
  /// Runs a button's action without the frames that a tap takes.
  static void Click(const char* name) {
    Node::Find("ForgeCanvas")->GetComponentInParent<EquipmentRecastingDialog>()->Call("ButtonClick", name);
  }

  void Enter(const std::string& scene) {
    DialogManager::Instance->DestroyAllDialog();
    EngineHelper::LoadSceneAsync(scene);
    Run("until scene " + scene + "\n wait 2");
  }
  void EnterForge(EquipmentInfoPtr piece) {
    RunningManager::Instance->mEquipmentInfo = std::move(piece);
    Enter("RecastingEquipScene");
  }
  void Paint(const std::string& pot) {
    Wait(0.5f);
    Press(pot);
    Tap(kOnScreen);
    Wait(0.5f);
  }
  void Recast(const std::string& pot) {
    EnterForge(Sword());
    Press("Begin");
    Paint(pot);
    Run("press FinishRecastingBtn\n until text 神兵出炉");
  }

  /// Whether the figure under that controller holds a picture with this paint on it.
  template <class Controller>
  static bool Holds(const std::string& under, Pixel paint) {
    // The controller may sit in another branch than the named node, so the search climbs to the
    // root and covers the whole tree.
    Node* root = Node::Find(under);
    while (root->Parent()) root = root->Parent();
    Skeleton* figure = root->GetComponentInChildren<Controller>()->template GetComponent<Skeleton>();
    return std::ranges::any_of(figure->Snapshot(), [&](const PosedPicture& part) {
      return part.picture->size == Vec2(200, 300) && part.picture->pixels().At(kPictureX, kPictureY) == paint;
    });
  }
};

TEST_F(RecastingTest, TheHeroHoldsTheLatestPaintingAtHomeAndInBattleAfterARestart) {
  Recast("red");
  Enter("MainScene");
  EXPECT_TRUE(Holds<SkeletonSkinController>("HomeCanvas", kRed));

  Recast("blue");
  // Two recastings leave a single file, so the older painting cannot come back.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
  // After the restart the blue painting can only come from the saved file.
  ComeBackAfter(60);
  Run("fight 1\n wait 3");
  EXPECT_TRUE(Holds<SkeletonSkinAnimatorController>("Battle", kBlue));
}

TEST_F(RecastingTest, DoublePressesNeitherShiftTheStrokesNorPayTwice) {
  EnterForge(Sword());
  // Both clicks run with no frame between them, faster than taps could. The second must neither
  // start the stage over nor, at the end, take another hammer.
  Click("StartRecastingBtn");
  Click("StartRecastingBtn");
  Paint("red");
  Click("FinishRecastingBtn");
  Click("FinishRecastingBtn");
  Run("until text 神兵出炉");

  EXPECT_EQ(Hammers(), 2);
  const Bitmap picture = Bitmap::LoadPng(File()).value();
  EXPECT_EQ(picture.Width(), 200);
  EXPECT_EQ(picture.Height(), 300);
  EXPECT_EQ(picture.At(kPictureX, kPictureY), kRed);
  // A corner that no stroke touched stays fully transparent.
  EXPECT_EQ(picture.At(0, 0), Pixel{});
}

TEST_F(RecastingTest, ARefusalLeavesTheStageAsItIs) {
  Run("give RecastingHammer -3");
  EnterForge(Sword());
  Run("press Begin\n expect text 重铸锤不足\n give RecastingHammer 1\n press Begin");
  Paint("red");
  // The hammer disappears between beginning and finishing. The refusal must write no file and keep
  // the painting, as the second attempt below succeeds without painting again.
  Run("give RecastingHammer -1\n press FinishRecastingBtn\n expect text 重铸锤数量不足\n wait 0.5\n press Close\n wait "
      "0.5");
  EXPECT_FALSE(std::filesystem::exists(File()));

  Run("give RecastingHammer 1\n press FinishRecastingBtn\n until text 神兵出炉");
  EXPECT_EQ(Bitmap::LoadPng(File())->At(kPictureX, kPictureY), kRed);
}

TEST_F(RecastingTest, AFailedWriteIsReportedAndTheForgingGoesOn) {
  // An ordinary file now bears the folder's name, so the folder cannot be created and saving is
  // bound to fail.
  std::ofstream(Folder()) << "a file in the folder's place";
  Allow("picture was not saved");
  EnterForge(Sword());
  Press("Begin");
  Paint("red");
  Run("press FinishRecastingBtn\n until text 图案保存失败\n until text 神兵出炉");
  // Only the picture is lost: the hammer is paid as usual and the sword still gains its attribute.
  EXPECT_EQ(Hammers(), 2);
  EXPECT_EQ(Sword()->castingsAttributes.size(), 1u);
}

TEST_F(RecastingTest, AnOversizedOrBrokenFileCountsAsMissing) {
  std::filesystem::create_directories(Folder());
  // A valid picture, but 2049 pixels wide, so it is turned down for its size alone.
  Bitmap(2049, 1).SavePng(File());
  EXPECT_EQ(Sprites::LoadPng(File()), nullptr);
  std::ofstream(File()) << "no picture";
  // Marks the sword as recast, so that entering the forge looks for its picture and meets the
  // broken file.
  User().CastingEquipment(Sword()->UID);
  EnterForge(Sword());
  EXPECT_EQ(CountLogged("cannot read the picture"), 1);
}

TEST_F(RecastingTest, WithoutAWeaponTheSceneReturnsHome) {
  const EquipmentInfoPtr hat = User().mEquipmentInfos.Get(User().AddEquipment("MZ201", 1, 1));
  // No piece at all and a piece that is not a weapon must both lead back to the main scene.
  for (const EquipmentInfoPtr& piece : {EquipmentInfoPtr(), hat}) {
    EnterForge(piece);
    EXPECT_EQ(Scenes::ActiveName(), "MainScene");
  }
}

}  // namespace
