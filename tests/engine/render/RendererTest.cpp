/*
 * Tests the renderer by drawing small scenes off screen and reading single pixels of the result. A
 * test loads a scene or canvas from markup, gives its images plain coloured pictures, calls Shoot
 * and looks at points with At. Other checks count draw calls, uploads and glyphs, to show that
 * pictures share a texture and that costly work is put off when a frame has no time to spare.
 * Shoot replaces mShot, so whatever is to be compared across two shots must be read in between.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/engine/Stage.h"

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

std::string ToText(Pixel pixel) { return fmt::format("{} {} {} {}", pixel.r, pixel.g, pixel.b, pixel.a); }

MATCHER_P(Looks, wanted, ToText(wanted)) {
  *result_listener << ToText(arg);
  // The parameters are int, so the difference can be negative. A channel may be off by up to 3,
  // which leaves room for rounding in blends and averages.
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

SpritePtr Square(Pixel fill, int side = 100) { return Sprites::FromBitmap(Bitmap(side, side, fill)); }

/// A picture of 30 x 30 with a border of 10.
std::shared_ptr<Sprite> Framed(Pixel border, Pixel middle) {
  Bitmap bitmap(30, 30, border);
  for (int y = 10; y < 20; ++y) std::fill_n(&bitmap.At(10, y), 10, middle);
  // The copy is needed to get a sprite whose slices can be set.
  auto sprite = std::make_shared<Sprite>(*Sprites::FromBitmap(bitmap));
  // The 10 pixels on each side keep their size when the picture is stretched, and only the middle
  // grows.
  sprite->slices = {10, 10, 10, 10};
  return sprite;
}

class Drawing : public Stage {
 protected:
  void Shoot() { mShot = mRenderer.Capture(540, 960); }
  /// By virtual pixels from the middle of the screen.
  Pixel At(int x, int y) const { return mShot.At(270 + x / 2, 480 - y / 2); }

  // Declared before the renderer, so that it exists whenever the renderer calls back to open it,
  // and is destroyed after the renderer.
  std::unique_ptr<Window> mWindow;
  Renderer mRenderer{[this] { mWindow = Window::OpenOffScreen({16, 16}); }};
  Bitmap mShot;
};

TEST_F(Drawing, SortsByOrderDepthAndTreeInOneCall) {
  LoadScene(R"(<Canvas><Image size="20" color="#0f0"/><Text text="猫" at="0 500" outline="3"/></Canvas>
      <Camera/>
      <SpriteRenderer name="Top" order="1" z="9" scale="0.5" color="#00f"/>
      <SpriteRenderer name="Near" z="-1" color="#f00"/>
      <SpriteRenderer name="Far" scale="2"/>
      <WorldCanvas at="3 0" z="1"><Image size="100" z="-5" color="#f00"/><Image size="40" color="#0f0"/></WorldCanvas>)");
  for (const char* name : {"Top", "Near", "Far"}) Get<SpriteRenderer>(name).picture = Square(kWhite);
  Shoot();
  // Going right from the middle, each point leaves one more picture behind. The canvas lies on
  // top; "Top" wins by its order in spite of z 9, and "Near" lies before "Far" by its smaller z.
  // The world canvas at 3 units is found at 300 pixels, where the later green image covers the red
  // one although that has z -5.
  EXPECT_THAT((std::array{At(0, 0), At(20, 0), At(40, 0), At(80, 0), At(120, 0), At(300, 0), At(340, 0)}),
              testing::ElementsAre(kGreen, kBlue, kRed, kWhite, kBlack, kGreen, kRed));
  // Canvas, text, sprites and world canvas all have to fit into this one call.
  EXPECT_EQ(mRenderer.DrawCalls(), 1);
}

TEST_F(Drawing, MaterialValuesChangeOnlyTheirOwnSprite) {
  const Pixel ink{0x3a, 0x24, 0x20, 255};
  // Some expected values can be worked out: half faded, red over black keeps 255 * 0.5 = 128;
  // halfway to white its green and blue rise to 128; in grey, red counts for about 0.3, which
  // gives 76. The inner outline recolours the dark ink but leaves green alone, and the shine at
  // 0.9 does not reach the middle.
  const struct {
    Material::Key<float> key;
    float value;
    Pixel picture;
    Pixel expected;
  } cases[] = {
      {"_FadeAmount", 0.5f, kRed, {128, 0, 0, 255}},          {"_HitEffectBlend", 0.5f, kRed, {255, 128, 128, 255}},
      {"_NegativeAmount", 1, kRed, {0, 255, 255, 255}},       {"_GreyscaleBlend", 1, kRed, {76, 76, 76, 255}},
      {"_InnerOutlineThickness", 3, ink, {255, 51, 26, 255}}, {"_InnerOutlineThickness", 3, kGreen, kGreen},
      {"_ShineLocation", 0.5f, kRed, {255, 191, 191, 255}},   {"_ShineLocation", 0.9f, kRed, kRed},
  };
  for (const auto& [key, value, picture, expected] : cases) {
    LoadScene(R"(<Camera/><SpriteRenderer name="It"/><SpriteRenderer name="Other" at="2 0"/>)");
    Get<SpriteRenderer>("It").picture = Get<SpriteRenderer>("Other").picture = Square(picture);
    Get<SpriteRenderer>("It").material.SetFloat(key, value);
    Shoot();
    EXPECT_THAT(At(0, 0), Looks(expected));
    // Both sprites have the same picture, so a value that leaked into the shared draw data would
    // show on the second one.
    EXPECT_THAT(At(200, 0), Looks(picture));
  }
}

TEST_F(Drawing, FillsSlicesClipsAndBlends) {
  LoadCanvas(R"(<Image size="100" fillAmount="0.25" fill="clockwise"/>
      <Image size="100" at="200 0" fillAmount="0.3" fill="right"/>
      <Image name="Frame" size="300 100" at="0 200"/>
      <Clip size="40" at="0 -200"><Group alpha="0.5"><Image size="100"/></Group></Clip>
      <Image size="100" at="0 -400" color="#f00"><Image size="40" color="#00f" additive="true"/></Image>)");
  Get<Image>("Frame").picture = Framed(kRed, kGreen);
  Shoot();
  // A quarter clockwise from the top fills only the upper right. The second image spans 150 to 250
  // and is filled by 0.3 from its right edge, so from 220 on: 230 is white and 210 is not.
  EXPECT_THAT((std::array{At(40, 40), At(-10, 40), At(40, -10), At(230, 0), At(210, 0)}),
              testing::ElementsAre(kWhite, kBlack, kBlack, kWhite, kBlack));
  // The frame ends at 150 and its border is 10 wide, so 144 lies in the border and 110 in the
  // middle. Stretched without slices, the border would be 100 wide and cover both.
  EXPECT_EQ(At(144, 200), kRed);
  EXPECT_EQ(At(110, 200), kGreen);
  // White at half alpha over black gives 128. The clip reaches only 20 pixels from its middle, so
  // 30 stays black although the image inside is larger.
  EXPECT_THAT(At(0, -200), Looks(Pixel{128, 128, 128, 255}));
  EXPECT_EQ(At(30, -200), kBlack);
  EXPECT_EQ(At(0, -400), (Pixel{255, 0, 255, 255}));
}

TEST_F(Drawing, AnArcLeavesTheSectorAroundItsDirection) {
  LoadScene(R"(<Camera/><SpriteRenderer><material arcCut="270" arcAngle="45"/></SpriteRenderer>)");
  Get<SpriteRenderer>("SpriteRenderer").picture = Square(kWhite);
  Shoot();
  // A cut of 270 degrees leaves 90, here from 45 to 135. The point (30, 40) lies at about 53
  // degrees and stays; (40, 30) lies at about 37 and is cut.
  EXPECT_THAT((std::array{At(30, 40), At(-30, 40), At(40, 30), At(-40, 30), At(0, -40)}),
              testing::ElementsAre(kWhite, kWhite, kBlack, kBlack, kBlack));
}

TEST_F(Drawing, AnInverseMaskCutsItsSlicedShapeWhileItsImageIsEnabled) {
  LoadCanvas(R"(<Image name="Hole" is="Mask" inverse="true" size="300 100" at="0 200">
                  <Image size="2000" color="#00f"/>
                </Image>)");
  // The border is empty and only the middle is solid. Within the mask, 110 falls in the middle and
  // is cut, while 146 falls in the border and stays.
  Get<Image>("Hole").picture = Framed({}, kWhite);
  Shoot();
  EXPECT_THAT((std::array{At(110, 200), At(146, 200), At(0, 0)}), testing::ElementsAre(kBlack, kBlue, kBlue));

  // A disabled mask image must stop cutting, not hide what it masks.
  Get<Image>("Hole").SetEnabled(false);
  Shoot();
  EXPECT_EQ(At(110, 200), kBlue);
}

TEST_F(Drawing, FinePatternsAverageOutWhenDrawnSmall) {
  Bitmap stripes(256, 256, kBlack);
  // One row in four is white, so the average is 255 / 4, about 64. At 45 pixels in the shot, more
  // than five rows fall on each pixel, and picking single rows would give black or white instead.
  for (int y = 0; y < 256; y += 4) std::fill_n(&stripes.At(0, y), 256, kWhite);
  LoadCanvas(R"(<Image size="90"/>)");
  Get<Image>("Image").picture = Sprites::FromBitmap(stripes);
  Shoot();
  for (int y = -30; y < 30; y += 2) EXPECT_THAT(At(0, y), Looks(Pixel{64, 64, 64, 255}));
}

TEST_F(Drawing, ACopyForANewSizeWaitsForAFrameWithTimeToSpare) {
  Bitmap stripes(256, 256, kBlack);
  for (int y = 0; y < 256; y += 4) std::fill_n(&stripes.At(0, y), 256, kWhite);
  LoadCanvas(R"(<Image name="Known" size="512"/><Image name="New" size="90" at="0 600"/>
      <Image name="Growing" size="90" at="0 -600"/>)");
  Get<Image>("Known").picture = Sprites::FromBitmap(stripes);
  // At 512 virtual pixels the picture fills 256 in the shot, its own size, so the copy uploaded
  // here is not a reduced one.
  Shoot();
  Get<Image>("Known").GetNode()->SetSize({90, 90});
  Get<Image>("New").picture = Square(kGreen, 256);
  Get<Image>("Growing").picture = Square(kBlue, 256);
  Get<Image>("Growing").GetNode()->SetScale(0.9f);

  // With nothing to spare, the picture already on the card stands in, its fine stripes unaveraged; a picture at rest
  // that has no copy yet is uploaded all the same, while one that grows waits unseen.
  const auto grey = [this] {
    // Each match adds one. The loop takes 30 samples, so 30 means evenly grey all over.
    int count = 0;
    for (int y = -30; y < 30; y += 2) count += testing::Value(At(0, y), Looks(Pixel{64, 64, 64, 255}));
    return count;
  };
  mShot = mRenderer.Capture(540, 960, 0);
  EXPECT_LT(grey(), 20);
  EXPECT_EQ(At(0, 600), kGreen);
  EXPECT_EQ(At(0, -600), kBlack);
  Shoot();
  EXPECT_EQ(grey(), 30);
  EXPECT_EQ(At(0, -600), kBlue);
}

TEST_F(Drawing, TextAtANewSizeWaitsForAFrameWithTimeToSpare) {
  LoadCanvas(R"(<Text text="猫爪" fontSize="40" outline="2"/><Text name="Growing" at="0 -300"/>)");
  Shoot();
  // Counted after the first shot, when the glyphs for the first size exist.
  const size_t known = Font::Default().GlyphCount();
  Get<Text>("Text").GetNode()->SetScale(2);
  Get<Text>("Growing").text = "虎";
  Get<Text>("Growing").GetNode()->SetScale(0.9f);

  mShot = mRenderer.Capture(540, 960, 0);
  // The doubled text and the new letter would both need glyphs, and neither may add them in this
  // frame.
  EXPECT_EQ(Font::Default().GlyphCount(), known);
  const auto inked = [this] {
    int count = 0;
    for (int x = -80; x < 80; x += 2) count += At(x, 0) != kBlack;
    return count;
  };
  // Must be read before the next Shoot replaces the picture it counts in.
  const int standIn = inked();
  EXPECT_EQ(At(0, -300), kBlack) << "a growing text with no glyphs yet waits";
  Shoot();
  EXPECT_EQ(Font::Default().GlyphCount(), known + 5) << "two letters, each with its outline, and the new one";
  EXPECT_NE(At(0, -300), kBlack);
  // Old glyphs drawn at their old size would cover only about half the width, so three quarters
  // shows that they were enlarged.
  EXPECT_GT(standIn, inked() * 3 / 4) << "the smaller glyphs stand in at the new size";
}

TEST_F(Drawing, PicturesStayRightWhenTheSharedTextureOverflows) {
  // A large new picture every frame, beside one that is always shown: only the regions that hold pictures no longer
  // shown are emptied for the new ones, so the old one is uploaded once.
  LoadCanvas(R"(<Image name="Old" size="100" at="0 700"/><Image name="New" size="1000"/>)");
  auto old = std::make_shared<Sprite>(*Square(kGreen));
  int oldUploads = 0;
  // The capture takes the original function before the assignment replaces it; otherwise the
  // lambda would end up calling itself.
  old->pixels = [&oldUploads, pixels = old->pixels] {
    ++oldUploads;
    return pixels();
  };
  Get<Image>("Old").picture = old;
  // The 59 pictures add up to more than 20 million pixels. The shades start at 1, so that each
  // differs from the black background and from the one before.
  for (uint8_t shade = 1; shade < 60; ++shade) {
    Get<Image>("New").picture = Square({shade, 0, 0, 255}, 590);
    Shoot();
    ASSERT_EQ(At(0, 0).r, shade);
    ASSERT_EQ(At(0, 700), kGreen);
  }
  EXPECT_EQ(oldUploads, 1);
  EXPECT_EQ(mRenderer.DrawCalls(), 1);
}

TEST_F(Drawing, PicturesNewInAFrameOfManyDrawCallsShowAtOnce) {
  // Pictures too large for the shared texture have textures of their own, so each one between small ones starts
  // another draw call; all of them are new in the first frame. Shot at full size, so that none is stored reduced.
  std::string images;
  std::array<int, 8> middles{};
  // The images are stacked downwards with gaps of 10: the first has its middle at 940 - 30 = 910,
  // the next begins at 870 and has its middle at 670.
  for (int i = 0, top = 940; i < 8; ++i) {
    const int height = i % 2 ? 400 : 60;
    middles[i] = top - height / 2;
    top -= height + 10;
    images += fmt::format(R"(<Image name="P{}" size="1000 {}" at="0 {}"/>)", i, height, middles[i]);
  }
  LoadCanvas(images);
  for (int i = 0; i < 8; ++i) {
    const Pixel shade{static_cast<uint8_t>(20 + i * 20), 0, 0, 255};
    Get<Image>(fmt::format("P{}", i)).picture = Sprites::FromBitmap(Bitmap(1000, i % 2 ? 400 : 60, shade));
  }
  const Bitmap shot = mRenderer.Capture(1080, 1920);
  // At full size one virtual pixel is one pixel of the shot, so At does not fit here; the first
  // middle, 910, is row 960 - 910 = 50.
  for (int i = 0; i < 8; ++i) ASSERT_EQ(shot.At(540, 960 - middles[i]).r, 20 + i * 20) << "picture " << i;
  // Small and large pictures alternate, so no two neighbours share a texture and all eight need a
  // call of their own.
  EXPECT_EQ(mRenderer.DrawCalls(), 8);
}

TEST(Bitmaps, ACropRepeatsTheEdgesBeyondThePicture) {
  Bitmap picture(5, 3);
  for (int y = 0; y < 3; ++y) {
    // Each pixel stores its own column and row, so a wrong one tells where it was taken from.
    for (int x = 0; x < 5; ++x) picture.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255};
  }
  for (const PixelArea area : {PixelArea{1, 1, 2, 1}, PixelArea{-2, -1, 9, 5}, PixelArea{3, 0, 4, 3},
                               PixelArea{-3, 0, 2, 2}, PixelArea{6, 2, 3, 2}, PixelArea{0, 0, 5, 3}}) {
    const Bitmap part = picture.Cropped(area);
    ASSERT_EQ(part.Width(), area.width);
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        // For the area that starts at column -2 and is 9 wide, the columns read are 0, 0, 0, 1, 2,
        // 3, 4, 4, 4. An area wholly to the right, starting at 6, repeats column 4 throughout.
        const Pixel wanted = picture.At(std::clamp(area.x + x, 0, 4), std::clamp(area.y + y, 0, 2));
        ASSERT_EQ(part.At(x, y), wanted) << area.x << " " << area.y << " " << area.width << ": " << x << " " << y;
      }
    }
  }
}

TEST_F(Drawing, PicturesOfManyHeightsShareOneTexture) {
  // Tall and short pictures, as a home screen has them, each a shade of its own. They are drawn at their full width,
  // so that none is stored reduced.
  const auto place = [](int i) { return std::pair(i % 4 * 270 - 405, i / 4 * 100); };
  std::string images;
  for (int i = 0; i < 16; ++i) {
    images += fmt::format(R"(<Image name="P{}" size="300 60" at="{} {}"/>)", i, place(i).first, place(i).second);
  }
  LoadCanvas(images);
  for (int i = 0; i < 16; ++i) {
    const auto shade = static_cast<uint8_t>(10 + i * 10);
    // The heights run from 300 to 855, no two alike.
    Get<Image>(fmt::format("P{}", i)).picture = Sprites::FromBitmap(Bitmap(300, 300 + i * 37, {shade, 0, 0, 255}));
  }
  // The second frame shows that pictures already stored are still right when nothing is new.
  for (int frame = 0; frame < 2; ++frame) {
    Shoot();
    for (int i = 0; i < 16; ++i) ASSERT_EQ(At(place(i).first, place(i).second).r, 10 + i * 10) << "picture " << i;
    EXPECT_EQ(mRenderer.DrawCalls(), 1);
  }
}

TEST_F(Drawing, AStrokeOnASurfaceIsShownAndSurvivesAPngFile) {
  LoadScene(R"(<Camera/><Camera name="Pen" layer="1" orthographicSize="1.5"/>
      <CameraLayer><Polyline points="-1 1;1 1;1 -1" width="0.4" color="#f00"/></CameraLayer>
      <Canvas><Image size="300" at="0 500"/></Canvas>)");
  // One surface is both what the pen camera draws on and what the image shows.
  Get<Image>("Image").picture = Get<Camera>("Pen").target = Sprites::MakeSurface(300, 300);
  Shoot();
  // The pen camera sees 3 units on 300 pixels. The image has its middle at 500, so the stroke at
  // height 1 appears at 600, and 400 lies below it where nothing is drawn.
  EXPECT_EQ(At(0, 600), kRed);
  EXPECT_EQ(At(0, 400), kBlack);
  EXPECT_EQ(At(0, 100), kBlack) << "the main camera does not see the stroke";

  const std::filesystem::path file = Resources::Roots().front() / "stroke.png";
  // Reduced to a third, one unit is about 33 pixels, and the corner of the stroke lies near (83,
  // 17).
  Get<Camera>("Pen").Capture().Reduced(3).SavePng(file);
  const Bitmap saved = Bitmap::LoadPng(file).value();
  EXPECT_EQ(saved.Width(), 100);
  // This point is beyond both centre lines but about 0.13 units from the corner, within half the
  // width of 0.2. The point (89, 10) is about 0.26 away, where only a square join would reach.
  EXPECT_EQ(saved.At(86, 13), kRed) << "the join is filled";
  EXPECT_EQ(saved.At(12, 16), kRed) << "the end is capped";
  EXPECT_EQ(saved.At(89, 10), Pixel{}) << "the join is round";
  EXPECT_EQ(saved.At(50, 50), Pixel{});
  // The path leads through a file as if it were a folder, so it cannot be written.
  EXPECT_THROW(saved.SavePng(file / "nowhere.png"), std::runtime_error);
}

}  // namespace
