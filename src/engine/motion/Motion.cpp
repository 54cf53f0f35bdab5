/*
 * Answers questions about a loaded motion: the value of a curve at a time, the clip, skin, bone or
 * slot of a name, and which events a playhead passes. `MotionReader` builds the motions, and those
 * from files are shared through a cache by path.
 */
#include "engine/motion/Motion.h"

#include "engine/core/Singleton.h"
#include "engine/motion/MotionReader.h"

namespace {

Singleton<std::map<std::string, MotionPtr>> gLoadedMotions;

// The first match wins when a name occurs twice.
template <class Named>
int IndexOf(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// Needs at least one key, in order of time. Before the first key and after the last the value
// holds. Between 10 at 1 second and 20 at 3 seconds, linear easing gives 15 at 2 seconds. Keys at
// the same time make a jump and never divide by zero, since `from.time <= time < to.time`.
template <class T>
T Sample(const std::vector<MotionCurve::Key>& keys, T MotionCurve::Key::*value, float time) {
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  if (next == 0) return keys.front().*value;
  if (next == keys.size()) return keys.back().*value;
  const MotionCurve::Key& from = keys[next - 1];
  const MotionCurve::Key& to = keys[next];
  return Lerp(from.*value, to.*value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

}  // namespace

float MotionCurve::NumberAt(float time) const { return Sample(keys, &Key::number, time); }

Color MotionCurve::ColorAt(float time) const { return Sample(keys, &Key::color, time); }

const MotionCurve::Key& MotionCurve::KeyAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return next == keys.begin() ? *next : *(next - 1);
}

SpritePtr Skin::GetAttachment(int slot, const std::string& attachment) const {
  const auto found = attachments.find({slot, attachment});
  return found == attachments.end() ? nullptr : found->second;
}

void Skin::SetAttachment(int slot, const std::string& attachment, SpritePtr picture) {
  attachments[{slot, attachment}] = std::move(picture);
}

// Where both skins have an attachment for a slot, the one from `other` replaces it.
void Skin::AddSkin(const Skin& other) {
  for (const auto& [key, picture] : other.attachments) attachments[key] = picture;
}

MotionPtr Motion::Load(const std::string& path) {
  // A reference into the cache, filled in below. If reading throws, the entry stays null and the
  // next call reads the file again.
  MotionPtr& motion = (*gLoadedMotions)[path];
  if (!motion) {
    MotionReader reader;
    reader.ReadFile(path);
    motion = reader.Finish();
  }
  return motion;
}

MotionPtr Motion::FromText(std::string_view text, const std::string& source) {
  MotionReader reader;
  reader.Read(text, source);
  return reader.Finish();
}

// Points into `clips`, so it is valid only as long as the motion lives and that list is unchanged.
const MotionClip* Motion::FindClip(std::string_view name) const {
  const int index = IndexOf(clips, name);
  return index < 0 ? nullptr : &clips[index];
}

SkinPtr Motion::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skins, name, [](const SkinPtr& skin) { return std::string_view(skin->name); });
  return found == skins.end() ? nullptr : *found;
}

int Motion::FindBone(std::string_view name) const { return IndexOf(bones, name); }

int Motion::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

MotionPtr ValueTraits<MotionPtr>::Parse(std::string_view text) {
  const std::vector<std::string_view> words = Parse::Split(text);
  // A single word is taken as a path; anything else is read as motion text.
  if (words.size() == 1) return Motion::Load(std::string(words.front()));
  try {
    return Motion::FromText(text);
  } catch (const std::exception& error) {
    // A plain error, so that the layout adds its own file and line.
    throw std::runtime_error(error.what());
  }
}

// At 5 seconds into a clip of 2, a looping one is at 1 and any other stays at 2. The duration must
// not be 0.
float Playhead::ClipTime() const {
  if (!clip) return 0;
  return loop ? std::fmod(time, clip->duration) : std::min(time, clip->duration);
}

bool Playhead::Advance(float seconds, std::vector<const MotionEvent*>& passed) {
  if (!clip || !(seconds > 0)) return false;
  // Time is never wrapped or capped, so it also counts the completed runs.
  const float before = std::exchange(time, time + seconds);
  const int firstRun = ToInt(before / clip->duration);
  const int lastRun = ToInt(time / clip->duration);
  // A clip that is already over still gains time, but passes no more events.
  if (!loop && firstRun > 0) return false;

  for (int run = firstRun; run <= (loop ? lastRun : 0); ++run) {
    for (const MotionEvent& event : clip->events) {
      const float at = clip->duration * run + event.time;
      // An event exactly at the new time waits for the next call, which includes its own starting
      // time, so it is raised once. The second test covers events at the very end of a completed
      // run. Going from 1.5 to 2.5 in a looping clip of 2 seconds, an event at 0.25 is passed as
      // 2.25 in the second run.
      const bool isReached = at < time || run < lastRun;
      if (at >= before && isReached) passed.push_back(&event);
    }
  }
  return lastRun > firstRun;
}
