/*
 * Turns statements, split at line ends and semicolons, into a `Motion`. `ReadFile` and `Read` can
 * follow one another and nest through `use`; they all fill the same `mMotion`, where a full
 * statement replaces an earlier clip, bone or slot of the same name. Curves and events go into the
 * clip that `mClip` marks as open. References to clips, slots and pictures stay names until
 * `Finish`, which checks the states, resolves the curves and then builds the skins. `Finish` comes
 * last, as it moves the motion out of the reader.
 */
#include "engine/motion/MotionReader.h"

#include "engine/scene/Element.h"
#include "engine/scene/Resources.h"

namespace {

// Marks a key without a time until `SpreadKeys` gives it one.
constexpr float kUntimed = -1;
// As a parent it stands for no bone, as a picture for no sprite.
constexpr std::string_view kNothing = "-";

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

void Expect(bool fits, std::string_view form) {
  if (!fits) Fail("expected \"{}\"", form);
}

/// Replaces the entry of the same name or adds one, and returns its index.
template <class Named>
int Put(std::vector<Named>& all, Named entry) {
  // The entry is replaced as a whole but keeps its index, so that a parent or bone index stored
  // earlier still points to the entry of that name.
  const int index = static_cast<int>(std::ranges::find(all, entry.name, &Named::name) - all.begin());
  if (index == Count(all)) all.emplace_back();
  all[index] = std::move(entry);
  return index;
}

bool IsHeld(MotionProperty property) {
  return property == MotionProperty::picture || property == MotionProperty::active;
}

// Reads `TIME:VALUE` or `VALUE` alone. A picture is kept as a name here, because the prefix may
// still change; `ResolveCurve` looks it up.
MotionCurve::Key ReadKey(MotionProperty property, std::string_view word, Ease ease) {
  MotionCurve::Key key;
  const size_t colon = word.find(':');
  key.time = colon == std::string_view::npos ? kUntimed : Parse::Float(word.substr(0, colon));
  key.ease = ease;
  // Without a colon `npos + 1` wraps round to 0, and the whole word is the value.
  const std::string_view value = word.substr(colon + 1);
  if (property == MotionProperty::picture) {
    key.pictureName = value;
  } else if (property == MotionProperty::color) {
    key.color = ValueTraits<Color>::Parse(value);
  } else {
    key.number = Parse::Float(value);
  }
  return key;
}

/// Gives the keys without a time an even share of the span between their timed neighbours.
void SpreadKeys(MotionCurve& curve, float duration) {
  std::vector<MotionCurve::Key>& keys = curve.keys;
  if (keys.front().time == kUntimed) keys.front().time = 0;
  // The last of held values needs a share of the time too, so it comes one step before the end.
  const int end = IsHeld(curve.property) ? Count(keys) : Count(keys) - 1;
  // Works from left to right, so the key before `i` has its time already. Four untimed keys in a
  // clip of 1 second land at 0, 1/3, 2/3 and 1; held ones land at 0, 0.25, 0.5 and 0.75.
  for (int i = 1; i < Count(keys); ++i) {
    int next = i;
    while (next < end && keys[next].time == kUntimed) ++next;
    const bool isTimed = next < Count(keys) && keys[next].time != kUntimed;
    // With no timed key ahead the span runs to the end of the clip. If the key before already lies
    // past that end, its own time is taken, so that the untimed ones do not go back.
    const float nextTime = isTimed ? keys[next].time : std::max(duration, keys[i - 1].time);
    // A timed key has `next == i` and keeps its time. An untimed one goes one step of the `next -
    // i + 1` that are left: with neighbours at 0 and 1 and two keys between them, first 1/3 of the
    // way, then 1/2 of the rest.
    keys[i].time = next == i ? nextTime : Lerp(keys[i - 1].time, nextTime, 1.f / (next - i + 1));
    if (keys[i].time < keys[i - 1].time) Fail("the keys of {} go back in time", curve.target);
  }
}

}  // namespace

void MotionReader::ReadFile(const std::string& path) {
  const std::string file = path + ".motion";
  const std::optional<std::string> text = Resources::ReadFile(file);
  if (!text) Fail("there is no motion {}", path);
  // `mOpenFiles` holds the chain of files now being read, not all that were ever read. A file may
  // thus be used twice in a row, but not from within itself, which would recurse without end.
  if (std::ranges::count(mOpenFiles, path) > 0) Fail("{} uses itself", path);
  mOpenFiles.push_back(path);
  Read(*text, file);
  mOpenFiles.pop_back();
}

void MotionReader::Read(std::string_view text, const std::string& source) {
  // The first source names the whole motion in the errors of `Finish`, when there is no single
  // line to point to.
  if (mSource.empty()) mSource = source;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may have no line break after it, so the step is kept within the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    for (const std::string_view statement : Parse::Split(line.substr(0, line.find("//")), ";")) {
      AtPlace(fmt::format("{}:{}: {}", source, number, statement), [&] { ReadStatement(Parse::Split(statement)); });
    }
  }
  // No clip stays open past the end of a text. As `use` comes through here too, curves that follow
  // it must first open a clip again.
  mClip = -1;
}

void MotionReader::ReadStatement(Words words) {
  const std::string_view keyword = words.front();
  const Words rest = words.subspan(1);
  const auto argument = [&] {
    if (rest.size() != 1) Fail("{} takes one word", keyword);
    return std::string(rest.front());
  };
  if (keyword == "clip") return ReadClip(rest);
  if (keyword == "event") return ReadEvent(rest);
  if (keyword == "on") return ReadRule(MotionRule::Kind::Trigger, rest);
  if (keyword == "when") return ReadRule(MotionRule::Kind::FlagOn, rest);
  if (keyword == "bone") return ReadBone(rest);
  if (keyword == "slot") return ReadSlot(rest);
  if (keyword == "skin") return ReadSkin(rest);
  if (keyword == "use") return ReadFile(argument());

  if (keyword == "start") {
    mStart = argument();
  } else if (keyword == "pictures") {
    mPrefix = argument();
  } else if (keyword == "size") {
    mMotion.size = Parse::Float(argument());
  } else {
    // Any other first word is the target of a curve, so a target that has the name of a keyword
    // cannot stand there alone.
    ReadCurve(words);
  }
}

void MotionReader::ReadClip(Words words) {
  constexpr std::string_view kForm = "clip NAME SECONDS [loop] [EASE] [then NEXT]";
  // A known name alone opens that clip again to add to it. With a duration the statement makes a
  // new clip, and the curves and events of an old one of that name are lost.
  if (words.size() == 1 && mMotion.FindClip(words[0])) return ReopenClip(words[0]);
  Expect(words.size() >= 2, kForm);
  MotionClip clip;
  clip.name = words[0];
  clip.duration = Parse::Float(words[1]);
  // Written as a negation so that a NaN is refused too.
  if (!(clip.duration > 0)) Fail("a clip must take some time");
  mClipEase = Ease::Linear;
  for (size_t i = 2; i < words.size(); ++i) {
    if (const auto ease = EnumFromName<Ease>(words[i])) {
      mClipEase = *ease;
    } else if (words[i] == "loop") {
      clip.loop = true;
    } else {
      Expect(words[i] == "then" && i + 1 < words.size(), kForm);
      // Steps over the name, so that a clip called `loop` can be the next one.
      clip.next = words[++i];
    }
  }
  mClip = Put(mMotion.clips, std::move(clip));
}

void MotionReader::ReopenClip(std::string_view name) {
  // An index is kept and not the pointer, which would dangle once `clips` grows.
  mClip = static_cast<int>(mMotion.FindClip(name) - mMotion.clips.data());
  // The ease from the clip's own statement is not stored with the clip, so added curves begin with
  // this one instead.
  mClipEase = Ease::InOutSine;
}

MotionClip& MotionReader::OpenClip() {
  if (mClip < 0) Fail("this belongs in a clip");
  return mMotion.clips[mClip];
}

void MotionReader::ReadCurve(Words words) {
  constexpr std::string_view kForm = "TARGET PROPERTY KEY...";
  Expect(words.size() >= 3, kForm);
  const auto property = EnumFromName<MotionProperty>(words[1]);
  if (!property) Fail("there is no property {}", words[1]);

  MotionCurve curve;
  curve.target = words[0];
  curve.property = *property;
  Ease ease = mClipEase;
  // An ease holds for the keys after it, up to the next ease; keys before the first one take the
  // ease of the clip. The word is tried as an ease first, so a picture with such a name needs a
  // time before it.
  for (const std::string_view word : words.subspan(2)) {
    if (const auto named = EnumFromName<Ease>(word)) {
      ease = *named;
    } else {
      curve.keys.push_back(ReadKey(*property, word, ease));
    }
  }
  Expect(!curve.keys.empty(), kForm);
  // The times depend on the length of the clip, so a clip must be open by now.
  SpreadKeys(curve, OpenClip().duration);
  // Each target in a list gets a copy of its own: `a,b x 0 5` makes two curves with the same keys.
  for (const std::string_view target : Parse::Split(words[0], ",")) {
    curve.target = target;
    OpenClip().curves.push_back(curve);
  }
}

void MotionReader::ReadEvent(Words words) {
  Expect(words.size() == 2 || words.size() == 3, "event SECONDS NAME [ARGUMENT]");
  MotionClip& clip = OpenClip();
  MotionEvent event{Parse::Float(words[0]), std::string(words[1]), std::string(words.size() == 3 ? words[2] : "")};
  if (event.time < 0 || event.time > clip.duration) Fail("the event lies outside its clip");
  // Keeps the events sorted by time. `upper_bound` puts one with an equal time behind those
  // already there, so they stay in the order of the text.
  clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &MotionEvent::time), event);
}

void MotionReader::ReadRule(MotionRule::Kind kind, Words words) {
  // Three words are refused, since `from` needs at least one state after it.
  Expect(words.size() == 2 || (words.size() > 3 && words[2] == "from"), "on|when PARAMETER STATE [from STATE...]");
  // Only `when` can be negated: `when !ground fall` makes a `FlagOff` rule for `ground`. After
  // `on` the mark is part of the name.
  const bool isNegated = kind == MotionRule::Kind::FlagOn && words[0].starts_with('!');
  MotionRule rule;
  rule.kind = isNegated ? MotionRule::Kind::FlagOff : kind;
  rule.parameter = words[0].substr(isNegated ? 1 : 0);
  rule.to = words[1];
  if (words.size() > 2) rule.from.assign(words.begin() + 3, words.end());
  mMotion.rules.push_back(std::move(rule));
}

void MotionReader::ReadBone(Words words) {
  Expect(words.size() == 4, "bone NAME PARENT X Y");
  const int parent = words[1] == kNothing ? -1 : BoneIndex(words[1]);
  const Vec2 pivot{Parse::Float(words[2]), Parse::Float(words[3])};
  // Keeps each parent at a lower index than its children. A new bone goes to the end and always
  // passes; the check is for a bone stated again, which keeps its old index and may now name
  // itself or a later bone as its parent.
  if (Put(mMotion.bones, Bone{std::string(words[0]), parent, pivot}) <= parent) Fail("a parent must come first");
}

void MotionReader::ReadSlot(Words words) {
  // Four words would be an X without a Y.
  Expect(words.size() >= 3 && words.size() != 4 && words.size() <= 7, "slot NAME BONE PICTURE [X Y [ANGLE [SCALE]]]");
  const auto number = [&](size_t i, float fallback) { return i < words.size() ? Parse::Float(words[i]) : fallback; };
  Slot slot;
  slot.name = words[0];
  slot.bone = BoneIndex(words[1]);
  // The picture of the setup pose goes by the name of the slot; `ResolveSkins` files the pictures
  // of every skin under it.
  slot.attachment = slot.name;
  slot.placement = Affine::Of({number(3, 0), number(4, 0), 0}, {0, 0, number(5, 0)}, Vec3(number(6, 1)));
  const int index = Put(mMotion.slots, std::move(slot));
  // Stays parallel to `slots`, since `ResolveSkins` uses one index for both.
  mSlotPictures.resize(mMotion.slots.size());
  mSlotPictures[index] = words[2];
}

void MotionReader::ReadSkin(Words words) {
  constexpr std::string_view kForm = "skin NAME SLOT=PICTURE...";
  Expect(!words.empty(), kForm);
  // The slot names are not looked up yet, so a skin may come before its slots.
  SkinSource skin{std::string(words[0]), {}};
  for (const std::string_view word : words.subspan(1)) {
    const std::vector<std::string_view> sides = Parse::Split(word, "=");
    Expect(sides.size() == 2, kForm);
    skin.pictures.push_back({std::string(sides[0]), std::string(sides[1])});
  }
  Put(mSkins, std::move(skin));
}

MotionPtr MotionReader::Finish() {
  AtPlace(mSource, [&] {
    // Without a `start` statement the first clip is the start. The word `none` leaves
    // `mMotion.start` as it is, so a clip of that name cannot be chosen here.
    if (mStart.empty() && !mMotion.clips.empty()) mStart = mMotion.clips.front().name;
    if (mStart != "none") mMotion.start = mStart;
    CheckStates();
    const auto defaultSkin = std::make_shared<Skin>(Skin{"default", {}});
    for (MotionClip& clip : mMotion.clips) {
      for (MotionCurve& curve : clip.curves) ResolveCurve(curve, *defaultSkin);
    }
    if (!mMotion.bones.empty()) ResolveSkins(defaultSkin);
  });
  return std::make_shared<Motion>(std::move(mMotion));
}

void MotionReader::CheckStates() const {
  const auto check = [&](const std::string& state) {
    // An empty name means that no state was given, as for a clip without `then`.
    if (!state.empty() && !mMotion.FindClip(state)) Fail("there is no clip {}", state);
  };
  check(mMotion.start);
  for (const MotionClip& clip : mMotion.clips) check(clip.next);
  for (const MotionRule& rule : mMotion.rules) {
    check(rule.to);
    std::ranges::for_each(rule.from, check);
  }
}

void MotionReader::ResolveCurve(MotionCurve& curve, Skin& defaultSkin) const {
  const bool isRig = !mMotion.bones.empty();
  // Relies on the order of the enum: whatever comes after `active` is for nodes only, so a new
  // property must be placed on the right side of it.
  if (isRig && curve.property > MotionProperty::active) Fail("a rig has no property {}", EnumName(curve.property));
  // Without bones the index stays unset, and `NodePoser` finds its nodes by name.
  if (isRig) curve.index = curve.MovesBone() ? BoneIndex(curve.target) : SlotIndex(curve.target);
  if (curve.property != MotionProperty::picture) return;
  for (MotionCurve::Key& key : curve.keys) {
    key.picture = FindPicture(key.pictureName);
    // The default skin learns each picture that a curve shows, under the name as written, with any
    // `?` and without the prefix. Keys that have no picture add nothing.
    if (isRig && key.picture) defaultSkin.SetAttachment(curve.index, key.pictureName, key.picture);
  }
}

void MotionReader::ResolveSkins(std::shared_ptr<Skin> defaultSkin) {
  const auto dress = [&](Skin& skin, int slot, std::string_view picture) {
    skin.SetAttachment(slot, mMotion.slots[slot].attachment, FindPicture(picture));
  };
  // Receives the same skin that the curves have filled, and adds the pictures of the setup pose to
  // it.
  for (int slot = 0; slot < Count(mSlotPictures); ++slot) dress(*defaultSkin, slot, mSlotPictures[slot]);
  mMotion.skins.push_back(defaultSkin);
  for (const SkinSource& source : mSkins) {
    const auto skin = std::make_shared<Skin>(Skin{source.name, {}});
    // The picture goes under the same attachment name as in the default skin, so it stands in for
    // the setup picture of that slot.
    for (const SlotPicture& entry : source.pictures) dress(*skin, SlotIndex(entry.slot), entry.picture);
    mMotion.skins.push_back(skin);
  }
}

int MotionReader::SlotIndex(std::string_view name) const {
  const int index = mMotion.FindSlot(name);
  if (index < 0) Fail("there is no slot {}", name);
  return index;
}

int MotionReader::BoneIndex(std::string_view name) const {
  const int index = mMotion.FindBone(name);
  if (index < 0) Fail("there is no bone {}", name);
  return index;
}

SpritePtr MotionReader::FindPicture(std::string_view name) const {
  if (name == kNothing) return nullptr;
  const bool isOptional = name.ends_with('?');
  if (isOptional) name.remove_suffix(1);
  // The prefix is joined as it is, without a slash: `hero_` and `arm` give `hero_arm`. A name with
  // a slash is a full path and ignores it. The last `pictures` statement counts for all names, as
  // they are resolved only at the end.
  const std::string path = (name.find('/') == std::string_view::npos ? mPrefix : "") + std::string(name);
  return isOptional ? Sprites::Find(path) : ValueTraits<SpritePtr>::Parse(path);
}
