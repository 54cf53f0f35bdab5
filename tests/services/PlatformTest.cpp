/*
 * Checks the services that touch the device: the stored device ID, the group panel with its
 * clipboard and link, and the clearing of downloaded adverts.
 */
#include <fstream>

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Resources.h"
#include "services/platform/BriskoHelper.h"
#include "services/platform/PlatformHelper.h"
#include "tests/support/SmallGameTest.h"

namespace fs = std::filesystem;

namespace {

using Platform = SmallGameTest;

TEST_F(Platform, TheDeviceIdIsKeptAndOwesNothingToTheGamesSeed) {
  // The same seed is set before both IDs are made. They must differ all the same, and the first
  // must last until the store is emptied.
  Random::Seed(1);
  const std::string id = BriskoHelper::GetDeviceId();
  // Sixteen characters from a set without look-alikes such as I, L, O, 0 and 1.
  EXPECT_THAT(id, testing::MatchesRegex("[A-HJKMNP-TW-Za-fh-kmnpr-tw-z2-8]{16}"));
  EXPECT_EQ(BriskoHelper::GetDeviceId(), id);
  Store::DeleteAll();
  Random::Seed(1);
  EXPECT_NE(BriskoHelper::GetDeviceId(), id);
}

TEST_F(Platform, TheGroupPanelNeedsAKeyAndKeepsItWithinTheLink) {
  Settings::Set("group_number", "<color=#FF0000>42");
  Settings::Set("group_link", "chat://join?k=");
  Instantiate(Resources::LoadTemplate("Services/GroupPage"));
  Step();
  Run("expect no button Group");

  Settings::Set("group_key", "a-_ &x=/猫");
  Instantiate(Resources::LoadTemplate("Services/GroupPage"));
  Step();
  Run("expect text <color=#FF0000>42\npress Group\nexpect text QQ群已复制");
  EXPECT_EQ(Application::Clipboard(), "<color=#FF0000>42");
  // The key is percent-encoded byte by byte, so its & cannot begin another parameter, and 猫
  // becomes its three UTF-8 bytes E7 8C AB.
  EXPECT_THAT(Application::OpenedUrls(), testing::ElementsAre("chat://join?k=a-_%20%26x%3D%2F%E7%8C%AB"));
}

TEST_F(Platform, ClearingTheAdvertCacheStaysInsideTheDataFolder) {
  const TemporaryFolder outside;
  const fs::path inside = options.dataFolder / "downloads";
  fs::create_directory(inside);
  // If the clearing followed this link, it would delete other.apk in the outside folder.
  fs::create_directory_symlink(outside.Path(), inside / "link");
  // The flag tells whether the file must survive. The name game.apk.txt contains .apk but does not
  // end in it, so it stays.
  const std::pair<fs::path, bool> files[] = {
      {inside / "game.apk", false}, {inside / "game.apk.txt", true}, {outside.Path() / "other.apk", true}};
  for (const auto& [file, isKept] : files) std::ofstream(file) << "x";
  EXPECT_TRUE(PlatformHelper::ClearAdCache());
  for (const auto& [file, isKept] : files) EXPECT_EQ(fs::exists(file), isKept) << file;
}

}  // namespace
