/*
 * Tests how pictures are cut from baked pages, which pictures a layout names, and how work runs on
 * other threads. The fixture writes small pages, an atlas, a scene and a layout to a temporary
 * folder and makes it the only resource root. The tests then go through Resources, Scenes and
 * Sprites as the game would, and judge the result by picture names and single pixels.
 */
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>

#include "engine/core/Workers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "tests/engine/BareWorld.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// Baked pictures on two pages: "Test/red" and "Test/blue" share the first, "Test/lone" has the second to itself;
/// "Test/broken" lies on a page that is no picture at all.
class PicturePages : public BareWorld {
 protected:
  PicturePages() {
    std::filesystem::create_directories(mRoot / "Scenes");
    std::filesystem::create_directories(mRoot / "Layouts");
    Bitmap page(20, 10, kRed);
    // The right half of the page turns blue, from column 10 on, which is where the atlas places
    // "Test/blue".
    for (int y = 0; y < 10; ++y) std::fill_n(&page.At(10, y), 10, kBlue);
    page.SavePng(mRoot / "page-0.png");
    Bitmap(4, 4, kBlue).SavePng(mRoot / "page-1.png");
    std::ofstream(mRoot / "page-2.png") << "not a picture";
    std::ofstream(mRoot / "atlas.txt") << "Test/red\tpage-0.png\t0\t0\t10\t10\t10\t10\t0.5\t0.5\t0\t0\t0\t0\n"
                                          "Test/blue\tpage-0.png\t10\t0\t10\t10\t10\t10\t0.5\t0.5\t0\t0\t0\t0\n"
                                          "Test/lone\tpage-1.png\t0\t0\t4\t4\t4\t4\t0.5\t0.5\t0\t0\t0\t0\n"
                                          "Test/broken\tpage-2.png\t0\t0\t4\t4\t4\t4\t0.5\t0.5\t0\t0\t0\t0\n";
    std::ofstream(mRoot / "Scenes/Stage.xml") << R"(<Scene><Image picture="Test/red"/></Scene>)";
    std::ofstream(mRoot / "Layouts/Card.xml") << R"(<Node><Image picture="Test/lone"/><Image picture="Test/blue"/></Node>)";
    Resources::SetRoots({mRoot});
  }
  ~PicturePages() override { std::filesystem::remove_all(mRoot); }

  // Sorting makes the comparison independent of the order of loading, while a picture named twice
  // would still show.
  static std::vector<std::string> Names(const std::vector<SpritePtr>& pictures) {
    std::vector<std::string> names;
    for (const SpritePtr& picture : pictures) names.push_back(picture->name);
    std::ranges::sort(names);
    return names;
  }

  // The process id keeps test programs that run at the same time out of each other's folders.
  std::filesystem::path mRoot = std::filesystem::temp_directory_path() / fmt::format("inkclaw-pages-{}", getpid());
};

TEST_F(PicturePages, ALayoutNamesItsPicturesEachOnceAndAgainOnceItIsKept) {
  const Sprites::Noting scene;
  EXPECT_THAT(Names(Resources::PicturesOf("Layouts/Card")), testing::ElementsAre("Test/blue", "Test/lone"));
  Sprites::Find("Test/lone");
  // Kept from the first load, the template still names its pictures to a layout that is being built.
  const Sprites::Noting later;
  EXPECT_THAT(Names(Resources::PicturesOf("Layouts/Card")), testing::ElementsAre("Test/blue", "Test/lone"));
  EXPECT_THAT(Names(later.Noted()), testing::ElementsAre("Test/blue", "Test/lone"));
  // The outer note was open all along, so it holds both pictures too, each once in spite of the
  // repeated loads.
  EXPECT_THAT(Names(scene.Noted()), testing::ElementsAre("Test/blue", "Test/lone"));
  EXPECT_TRUE(Resources::PicturesOf("Layouts/Missing").empty());
}

TEST_F(PicturePages, PicturesDecodedAheadAreCutFromTheirOwnPages) {
  Scenes::Load("Stage");
  // The empty pointer and the picture made from a bitmap have no page to decode and must do no
  // harm in the list.
  Sprites::DecodeAhead({Sprites::Find("Test/blue"), Sprites::Find("Test/lone"), nullptr, Sprites::FromBitmap(Bitmap(1, 1))});
  for (const auto& [name, pixel] : {std::pair{"Test/red", kRed}, {"Test/blue", kBlue}, {"Test/lone", kBlue}}) {
    const Bitmap pixels = Sprites::Find(name)->pixels();
    ASSERT_EQ(pixels.Width(), std::string_view(name) == "Test/lone" ? 4 : 10) << name;
    EXPECT_EQ(pixels.At(0, 0).r, pixel.r) << name;
    // The last pixel shows a cut that is too wide: "Test/red" has no blue there, but one column
    // further the page has 255.
    EXPECT_EQ(pixels.At(pixels.Width() - 1, pixels.Height() - 1).b, pixel.b) << name;
  }
  // The next scene starts afresh, and a page decoded twice reads the same.
  Scenes::Load("Stage");
  EXPECT_EQ(Sprites::Find("Test/blue")->pixels().At(0, 0).b, 255);
}

TEST_F(PicturePages, APageThatCannotBeReadFailsWhenDrawnWhetherDecodedAheadOrNot) {
  Scenes::Load("Stage");
  const SpritePtr broken = Sprites::Find("Test/broken");
  // Finding the picture worked; the bad page is noticed when its pixels are asked for.
  EXPECT_THROW(broken->pixels(), std::runtime_error);
  Scenes::Load("Stage");
  // Decoding ahead must not throw by itself. The error has to wait for the call that needs the
  // pixels.
  Sprites::DecodeAhead({broken});
  EXPECT_THROW(broken->pixels(), std::runtime_error);
}

TEST(Workers, RunWorkOffTheCallingThread) {
  constexpr int kJobs = 40;
  std::atomic<int> done = 0;
  std::vector<std::future<std::thread::id>> threads;
  for (int i = 0; i < kJobs; ++i) {
    // A promise cannot be copied, but a shared pointer to it can, so the job stays copyable and
    // keeps the promise alive until it has run.
    auto promise = std::make_shared<std::promise<std::thread::id>>();
    threads.push_back(promise->get_future());
    Workers::Instance->Run([promise, &done] {
      // The count goes up before the promise is fulfilled, so once all the futures below have
      // returned, it must be 40.
      ++done;
      promise->set_value(std::this_thread::get_id());
    });
  }
  for (auto& thread : threads) EXPECT_NE(thread.get(), std::this_thread::get_id());
  EXPECT_EQ(done, kJobs);
  EXPECT_GE(Workers::Instance->Count(), 1);
  Workers::Instance.Reset();
}

}  // namespace
