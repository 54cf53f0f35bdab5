/*
 * Checks which weapon pictures a role model ends up wearing when its skin controller is dressed in
 * various ways. The fixture gives the player two weapons beside a freshly instantiated model, and
 * Shown reads the picture names back from the skeleton's current pose. A recast weapon's own
 * picture arrives over later frames, so those tests call Step before they look.
 */
#include "data/Constant.h"
#include "engine/motion/Skeleton.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"
#include "tests/support/PlayerTest.h"
#include "ui/skins/SkeletonSkinControllers.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kHero = "role103";
constexpr const char* kPainted = "painted";
constexpr int64_t kCleavers = 11;
constexpr int64_t kRecast = 123;
const Vec2 kPaintedSize{21, 33};

class WeaponSkinTest : public PlayerTest {
 protected:
  // The model already exists when this body runs, because default member initializers come first.
  WeaponSkinTest() {
    Own(kCleavers, "SHUANG201");
    Own(kRecast, "SHUANG204").castingsAttributes.emplace_back();
  }

  static EquipmentInfo& Own(int64_t uid, const std::string& id) {
    const auto piece = User().mEquipmentInfos[uid] = std::make_shared<EquipmentInfo>();
    piece->UID = uid;
    piece->ID = id;
    return *piece;
  }
  static void Paint() {
    const std::filesystem::path folder = Application::DataFolder() / "RecastingEquip";
    std::filesystem::create_directories(folder);
    // The name starts with the digits of kRecast, and the size is what Shown recognises the
    // picture by.
    Bitmap(ToInt(kPaintedSize.x), ToInt(kPaintedSize.y)).SavePng(folder / "123equip.png");
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const PosedPicture& part : mModel->GetComponentInChildren<Skeleton>()->Snapshot()) {
      names.push_back(part.picture->size == kPaintedSize ? kPainted : part.picture->name);
    }
    return names;
  }

  Node* mModel = Instantiate(Resources::LoadTemplate("RoleModel/role103"));
  WeaponSkinController* mController = mModel->GetComponentInChildren<WeaponSkinController>();
};

TEST_F(WeaponSkinTest, FollowsTheWornWeaponAndIgnoresOneThatIsNotOwned) {
  User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID = kCleavers;
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_CHANGE_WEAPON);
  // No owned piece has the id 999, so this call must leave the cleavers from the message in place.
  mController->InitEquipSkin(kHero, 999);
  EXPECT_THAT(Shown(), Contains("Weapon/held_shuang_1").Times(2));
}

TEST_F(WeaponSkinTest, ARecastWeaponShowsItsPictureOrElseTheTemplate) {
  mController->InitEquipSkin(kHero, kCleavers);
  mController->InitEquipSkin(kHero, kRecast);
  Step(3);
  EXPECT_THAT(Shown(), Contains("Weapon/held_shuang_2").Times(2));

  Paint();
  mModel->SetActive(false);
  mController->InitEquipSkin(kHero, kRecast);
  mModel->SetActive(true);
  Step(3);
  EXPECT_THAT(Shown(), Contains(kPainted).Times(2));
  const std::vector<std::string> before = Shown();
  mController->OptimizeSkin();
  EXPECT_EQ(Shown(), before);
}

TEST_F(WeaponSkinTest, ANewerDressingCancelsThePictureLoadAndLeavesNothingBehind) {
  Paint();
  mController->InitEquipSkin(kHero, kRecast);
  // Comes before any step, while the picture of the recast weapon is still to arrive.
  mController->InitEquipSkin(kHero, kCleavers);
  Step(3);
  EXPECT_THAT(Shown(), Not(Contains(kPainted)));
  EXPECT_EQ(mController->GetNode()->ChildCount(), 0);
}

}  // namespace
