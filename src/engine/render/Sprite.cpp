/*
 * Finds baked pictures by name and makes sprites from bitmaps, PNG files or, for surfaces, from a
 * size alone. The index reads the "atlas.txt" lists when a lookup finds that the resource roots
 * have changed, and gives each sprite a `pixels` function that cuts its area out of a shared page.
 * A page is decoded by the first cut or ahead of it by a worker, and both ways end in the same
 * future. Scene changes and idleness drop the decoded pixels but not the page objects, so a later
 * cut decodes them again.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <map>

#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/core/FrameCost.h"
#include "engine/core/Singleton.h"
#include "engine/core/Workers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace {

/// One PNG file of baked pictures, decoded when the first of them is drawn or, when asked, ahead of that by a worker.
class AtlasPage {
 public:
  explicit AtlasPage(std::filesystem::path file) : mFile(std::move(file)) {}

  /// Decodes the page on a worker, and keeps it for the scene until the picture at `area` has been cut.
  void DecodeSoon(PixelArea area) {
    // Noted even when the page is decoded already, because a wanted area is what keeps IsIdle
    // false until its cut.
    if (std::ranges::none_of(mWanted, [&](PixelArea wanted) { return IsSame(wanted, area); })) mWanted.push_back(area);
    if (mBitmap.valid()) return;
    // A promise cannot be copied, but a lambda that holds it by shared pointer can. The task owns
    // the path and the promise instead of pointing at the page, so the page may be released or
    // destroyed while the decoding runs.
    auto promise = std::make_shared<std::promise<std::optional<Bitmap>>>();
    mBitmap = promise->get_future().share();
    Workers::Instance->Run([file = mFile, promise] {
      try {
        promise->set_value(Bitmap::LoadPng(file));
      } catch (...) {
        promise->set_exception(std::current_exception());  // thrown where the page is cut
      }
    });
  }

  Bitmap Cut(PixelArea area) {
    // Without a future the page is decoded here, on the calling thread; with one that is not ready
    // the caller waits. If LoadPng throws here, the future stays unset and the next cut tries
    // again.
    if (!mBitmap.valid()) {
      const FrameCost::Timed timed("page decode");
      std::promise<std::optional<Bitmap>> promise;
      promise.set_value(Bitmap::LoadPng(mFile));
      mBitmap = promise.get_future().share();
    } else if (mBitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      const FrameCost::Timed timed("page wait");
      mBitmap.wait();
    }
    // Both notes are updated before get() can throw, so a page that failed to decode still becomes
    // idle.
    mLastCut = Clock::FrameCount();
    std::erase_if(mWanted, [&](PixelArea wanted) { return IsSame(wanted, area); });
    // Rethrows what the worker caught, at each cut until Release drops the future.
    const std::optional<Bitmap>& bitmap = mBitmap.get();
    if (!bitmap) throw std::runtime_error("cannot read the picture " + mFile.string());
    return bitmap->Cropped(area);
  }

  /// A decoding that is under way finishes unread.
  void Release() {
    mBitmap = {};
    mLastCut.reset();
    mWanted.clear();
  }

  /// Once its pictures are on the graphics card, a page is seldom cut again; but pictures that were decoded ahead
  /// may still be coming.
  bool IsIdle() const { return mLastCut && mWanted.empty() && Clock::FrameCount() - *mLastCut > kIdleFrames; }

 private:
  static constexpr int64_t kIdleFrames = 120;

  static bool IsSame(PixelArea a, PixelArea b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }

  std::filesystem::path mFile;
  std::shared_future<std::optional<Bitmap>> mBitmap;
  std::optional<int64_t> mLastCut;
  std::vector<PixelArea> mWanted;
};

/// The pictures that the "atlas.txt" files of the resource roots list (see docs/art.md).
class AtlasIndex {
 public:
  static inline Singleton<AtlasIndex> Instance;

  SpritePtr Find(std::string_view name) {
    // Sprites handed out before a reload still own their pages through `pixels`.
    if (mRoots != Resources::Roots()) Load();
    const auto found = mSprites.find(name);
    if (found == mSprites.end()) return nullptr;
    // Each living Noting gets the picture, once per lookup; Noted() removes the repeats.
    for (std::vector<SpritePtr>* noted : mNoting) noted->push_back(found->second.sprite);
    return found->second.sprite;
  }

  Bitmap Cut(AtlasPage& page, PixelArea area) {
    ForgetOtherScenes();
    return page.Cut(area);
  }

  void DecodeAhead(const std::vector<SpritePtr>& pictures) {
    ForgetOtherScenes();
    for (const SpritePtr& picture : pictures) {
      if (!picture) continue;
      const auto found = mSprites.find(picture->name);
      // The pointers must match too: a sprite from before a reload, or one from elsewhere that
      // bears the same name, is passed over.
      if (found != mSprites.end() && found->second.sprite == picture) found->second.page->DecodeSoon(found->second.area);
    }
  }

  void ForgetIdlePages() {
    bool released = false;
    for (const auto& [file, page] : mPages) {
      if (!page->IsIdle()) continue;
      // Released but not erased, since the sprites share this page object and will cut from it
      // again.
      page->Release();
      released = true;
    }
    // Pages decoded on other threads leave their memory in those threads' pools, which keep it unless told.
    if (released) malloc_trim(0);
  }

  std::vector<std::vector<SpritePtr>*> mNoting;

 private:
  enum Column { kName, kPage, kX, kY, kWidth, kHeight, kSizeX, kSizeY, kPivotX, kPivotY, kLeft, kBottom, kRight, kTop };

  struct Entry {
    SpritePtr sprite;
    std::shared_ptr<AtlasPage> page;
    PixelArea area;
  };

  /// Decoded pages are kept for one scene, as the next one shows other pictures.
  void ForgetOtherScenes() {
    // Checked at each cut and each request to decode ahead, so the last scene's pages stay until
    // the first of these in the new scene.
    if (mScene == Scenes::ActiveName()) return;
    for (const auto& [file, decoded] : mPages) decoded->Release();
    mScene = Scenes::ActiveName();
  }

  void Load() {
    mSprites.clear();
    mPages.clear();
    for (const std::filesystem::path& root : Resources::Roots()) {
      // A root without the file adds nothing, as getline fails at once on a stream that did not
      // open.
      std::ifstream index(root / "atlas.txt");
      for (std::string line; std::getline(index, line);) Add(root, line);
    }
    // Set last: if a damaged line throws, the roots still differ and the next Find loads again.
    mRoots = Resources::Roots();
  }

  void Add(const std::filesystem::path& root, std::string_view line) {
    const std::vector<std::string_view> cells = Parse::Split(line, "\t");
    // A line has one cell for each Column, 14 in all, so the enum must keep the order of the file.
    if (cells.size() != kTop + 1) throw std::runtime_error(fmt::format("atlas.txt has a damaged line: {}", line));
    const auto whole = [&](Column column) { return Parse::Int(cells[column]); };
    const auto number = [&](Column column) { return Parse::Float(cells[column]); };

    const std::filesystem::path file = root / cells[kPage];
    // One page for each file, however many pictures lie on it, so that it is decoded once for all
    // of them.
    std::shared_ptr<AtlasPage>& page = mPages[file.string()];
    if (!page) page = std::make_shared<AtlasPage>(file);
    const PixelArea area{whole(kX), whole(kY), whole(kWidth), whole(kHeight)};

    auto sprite = std::make_shared<Sprite>();
    sprite->name = cells[kName];
    sprite->size = {number(kSizeX), number(kSizeY)};
    // An area 50 pixels wide for a size of 100 units gives 0.5.
    sprite->resolution = area.width / sprite->size.x;
    sprite->pivot = {number(kPivotX), number(kPivotY)};
    sprite->slices = {number(kLeft), number(kBottom), number(kRight), number(kTop)};
    // Goes through the index and not straight to the page, so that a cut also drops the pages of
    // an earlier scene.
    sprite->pixels = [page, area] { return Instance->Cut(*page, area); };
    // The first entry of a name stays, so an earlier root wins over a later one.
    mSprites.emplace(sprite->name, Entry{sprite, page, area});
  }

  std::vector<std::filesystem::path> mRoots;
  std::string mScene;
  std::map<std::string, std::shared_ptr<AtlasPage>> mPages;
  std::map<std::string, Entry, std::less<>> mSprites;
};

}  // namespace

SpritePtr Sprites::Find(std::string_view name) { return AtlasIndex::Instance->Find(name); }

void Sprites::DecodeAhead(const std::vector<SpritePtr>& pictures) { AtlasIndex::Instance->DecodeAhead(pictures); }

void Sprites::ForgetIdlePages() {
  if (AtlasIndex::Instance.Exists()) AtlasIndex::Instance->ForgetIdlePages();
}

// The index keeps the address of mNoted, so this object must stay where it is until the destructor
// takes the address out.
Sprites::Noting::Noting() { AtlasIndex::Instance->mNoting.push_back(&mNoted); }

Sprites::Noting::~Noting() { std::erase(AtlasIndex::Instance->mNoting, &mNoted); }

std::vector<SpritePtr> Sprites::Noting::Noted() const {
  std::vector<SpritePtr> noted = mNoted;
  // Sorted by address, just to bring repeats together for unique; the result is in neither name
  // nor lookup order.
  std::ranges::sort(noted);
  noted.erase(std::ranges::unique(noted).begin(), noted.end());
  return noted;
}

SpritePtr Sprites::FromBitmap(Bitmap bitmap, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = {bitmap.Width(), bitmap.Height()};
  sprite->pivot = pivot;
  // Returns a copy on each call, so the pixels can be fetched again.
  sprite->pixels = [bitmap = std::move(bitmap)] { return bitmap; };
  return sprite;
}

SpritePtr Sprites::LoadPng(const std::filesystem::path& file) {
  constexpr int kLargestSide = 2048;
  constexpr uintmax_t kLargestFile = uintmax_t{kLargestSide} * kLargestSide * sizeof(Pixel);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  // Refuses a large file before any memory is set aside for it. A small PNG can still unpack into
  // a huge picture, so Decode is given the limit for the sides.
  if (error || size > kLargestFile) return nullptr;
  std::string bytes(size, '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, kLargestSide);
  return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

SpritePtr Sprites::MakeSurface(int width, int height) {
  // Leaving `pixels` empty is what makes IsSurface() true.
  auto surface = std::make_shared<Sprite>();
  surface->size = {width, height};
  return surface;
}

const Sprite& Sprites::White() {
  static const SpritePtr white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
  return *white;
}

SpritePtr ValueTraits<SpritePtr>::Parse(std::string_view text) {
  SpritePtr sprite = Sprites::Find(text);
  // Empty text stands for no picture and gives null.
  if (!sprite && !text.empty()) throw std::runtime_error(fmt::format("there is no picture \"{}\"", text));
  return sprite;
}

Insets ValueTraits<Insets>::Parse(std::string_view text) {
  const std::vector<float> values = Parse::Floats(text);
  const size_t count = values.size();
  if (count != 1 && count != 2 && count != 4) {
    throw std::runtime_error(fmt::format("\"{}\" is not one, two or four numbers", text));
  }
  // The remainders repeat short lists: "3 4" gives left 3, bottom 4, right 3, top 4, and "5" gives
  // 5 four times.
  return {values[0], values[1 % count], values[2 % count], values[3 % count]};
}
