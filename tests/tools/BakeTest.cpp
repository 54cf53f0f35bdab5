/*
 * Bakes small source files written by each test and checks the result from outside, through the
 * output files or the list of messages that Bake returns. The fixture gives each test its own
 * source and output folder. Some tests bake repeatedly with the same output folder, because a
 * later bake has to follow edited and deleted sources.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "tools/bake/Bakery.h"
#include "tools/drive/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const TemporaryFolder cache;
    setenv("XDG_CACHE_HOME", cache.Path().c_str(), true);
  }

  void Write(const std::string& name, const std::string& content) { bake::WriteFile(mSource / name, content); }
  std::string Read(const std::string& name) { return bake::ReadFile(mOutput / name); }
  std::vector<std::string> Bake() { return bake::BakeAssets({mSource, mOutput}); }

  // Must stay ahead of mSource and mOutput: members are initialised in order of declaration and
  // both use its path.
  TemporaryFolder mFolder;
  fs::path mSource = mFolder.Path() / "source";
  fs::path mOutput = mFolder.Path() / "output";
};

TEST_F(BakeTest, VariantsRecolourSharedShapesAndFollowTheirChanges) {
  Write("Art/Shared/Box.svg", R"(<svg><rect id="box" with="paint=#f00" width="8" height="8" fill="$paint"/></svg>)");
  Write("Art/A.svg", R"(<svg folder="UI/" viewBox="0 0 8 8">
      <symbol id="Plain" pivot="2 2" slice="1 2 3 4" resolution="0.5"><use href="#box"/></symbol>
      <variant id="Blue" of="Plain" with="paint=#0000ff"/>
    </svg>)");
  ASSERT_THAT(Bake(), IsEmpty());
  // A view of 8 units at resolution 0.5 makes 4 pixels a side, and Blue starts at x 4. The pivot 2
  // 2 becomes 2/8 = 0.25 and 1 - 2/8 = 0.75; the slice 1 2 3 4 is listed as 1 4 3 2.
  EXPECT_THAT(Read("atlas.txt"), HasSubstr("UI/Blue\tArt/A-0.png\t4\t0\t4\t4\t8\t8\t0.25\t0.75\t1\t4\t3\t2\n"));
  const auto pixel = [&](int x) { return Bitmap::LoadPng(mOutput / "Art/A-0.png")->At(x, 1); };
  EXPECT_EQ(pixel(1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(pixel(5), (Pixel{0, 0, 255, 255}));

  Write("Art/Shared/Box.svg", R"(<svg><rect id="box" with="paint=#f00" width="8" height="8" fill="$paint-50"/></svg>)");
  // A.svg itself is unchanged, so the new colour shows that an edited shared shape reaches its
  // users: $paint-50 turns blue 255 into 128.
  ASSERT_THAT(Bake(), IsEmpty());
  EXPECT_EQ(pixel(5), (Pixel{0, 0, 128, 255}));
}

TEST_F(BakeTest, MistakesNameFileAndLine) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"A.svg", "<svg>\n<symbol id='a'></g></svg>", "A.svg:2: Start-end tags mismatch"},
      {"A.svg", "<svg><g id='a'/>\n<g id='a'/></svg>", "A.svg:2: the id \"a\" is used twice"},
      {"A.svg", "<svg><symbol id='U/a'/>\n<symbol folder='U/' id='a'/></svg>", "A.svg:2: \"U/a\" already comes from"},
      {"A.svg", "<svg><symbol id='a'>\n<use href='#b'/></symbol></svg>", "A.svg:2: unknown shape"},
      {"A.svg", "<svg><symbol id='a'>\n<g fill='$b'/></symbol></svg>", "A.svg:2: unknown parameter $b"},
      {"A.svg", "<svg><variant id='a' of='a'/></svg>", "A.svg:1: a shape uses itself"},
      {"A.svg", "<svg><symbol id='a' viewBox='1 2'/></svg>", "A.svg:1: viewBox takes 4"},
      {"A.score", "sound a\nplay koto C4 D4:2 | E4", "A.score:2: a bar line falls on beat 3"},
      {"A.score", "sound a\ntone length=1 from=9 gian=2", "A.score:2: unknown setting \"gian\""},
      {"A.score", "sound a\nplay koto r", "A.score:1: the sound is silent"},
  };
  for (const auto& [name, content, message] : cases) {
    // Without this, A.svg would still be there when the A.score cases expect exactly one message.
    fs::remove_all(mSource);
    Write(name, content);
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr(message)));
  }
}

TEST_F(BakeTest, ALoopLastsExactlyItsBeats) {
  constexpr size_t kHeaderBytes = 44;
  constexpr size_t kBytesPerSecond = 44100 * 4;
  // The phrase has 1 + .5 + .5 = 2 beats and is played twice. Four beats at tempo 240 last 4 * 60
  // / 240 = 1 s, hence one second of samples.
  Write("Sound/A.score", "phrase up C4 E4+G4!:.5 r:.5\nsound Tune tempo=240 loop=1\nplay harp @up*2 |");
  ASSERT_THAT(Bake(), IsEmpty());
  EXPECT_EQ(Read("Sound/Tune.wav").size(), kHeaderBytes + kBytesPerSecond);
}

TEST_F(BakeTest, ListsWhatCanBePreloadedAndDropsWhatIsGone) {
  Write("Data/Skill/Fire.xml", "<Skill/>");
  Write("UI/A/Dialog.xml", "<Node/>");
  Write("UI/B.xml", "<Node/>");
  Write("UI/Row.xml", R"(<Node fragment="true"/>)");
  Bake();
  EXPECT_EQ(Read("Data/Skill/resources_list.txt"), "Data/Skill/Fire.asset");
  // Row.xml is left out because it is a fragment; Dialog.xml is listed although it lies one folder
  // deeper.
  EXPECT_EQ(Read("UI/resources_list.txt"), "UI/A/Dialog.layout,UI/B.layout");

  fs::remove(mSource / "UI/B.xml");
  Bake();
  EXPECT_FALSE(fs::exists(mOutput / "UI/B.xml"));
}

TEST_F(BakeTest, LeavesAForeignOutputFolderAlone) {
  bake::WriteFile(mOutput / "diary.txt", "mine");
  EXPECT_THAT(Bake(), ElementsAre(HasSubstr("neither empty nor a baked folder")));
  EXPECT_EQ(Read("diary.txt"), "mine");
}

}  // namespace
