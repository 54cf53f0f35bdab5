#include "guide/SpeechPlacement.h"

#include <gtest/gtest.h>

namespace {

// A screen of 1080 by 1920 around its centre, and a speech box of 1000 by 300.
const Rect kScreen{{-540, -960}, {540, 960}};
const Rect kSpeech{{-500, -150}, {500, 150}};
constexpr Vec2 kTop{0, 576};

Rect SpeechAt(Vec2 place) { return {kSpeech.min + place, kSpeech.max + place}; }

TEST(SpeechPlacement, StaysWhereTheStepPutsItWhenNothingIsInTheWay) {
  const Rect button{{-200, -500}, {200, -380}};
  EXPECT_EQ(PlaceSpeech(kSpeech, kTop, kScreen, {&button, 1}, {}), kTop);
}

TEST(SpeechPlacement, MovesOffTheTargetsAndTheTitlesToTheNearestClearPlace) {
  struct Case {
    const char* name;
    std::vector<Rect> targets;
    std::vector<Rect> landmarks;
  };
  const Case cases[] = {
      {"a title under the top place", {Rect{{-300, -600}, {300, -480}}}, {Rect{{-300, 500}, {300, 630}}}},
      {"a target under the top place", {Rect{{-200, 540}, {200, 620}}}, {}},
      {"a task box in a corner and a bubble below", {}, {Rect{{-520, 580}, {-200, 680}}, Rect{{100, -880}, {400, -790}}}},
      {"a title above a target", {Rect{{-200, 200}, {200, 320}}}, {Rect{{-300, 420}, {300, 560}}}},
      {"a hero in the middle, two dummies above it and the wave counter over them",
       {Rect{{-150, -100}, {150, 200}}, Rect{{100, 300}, {260, 480}}, Rect{{100, 560}, {260, 740}}},
       {Rect{{-230, 780}, {230, 850}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec2 place = PlaceSpeech(kSpeech, kTop, kScreen, c.targets, c.landmarks);
    const Rect speech = SpeechAt(place);
    EXPECT_GE(speech.min.y, kScreen.min.y);
    EXPECT_LE(speech.max.y, kScreen.max.y);
    for (const Rect& target : c.targets) EXPECT_FALSE(speech.Overlaps(target));
    for (const Rect& landmark : c.landmarks) EXPECT_FALSE(speech.Overlaps(landmark));
  }
}

TEST(SpeechPlacement, TakesTheClearPlaceNearestToTheStepsOwn) {
  // A title just below the top place: moving up clears it sooner than moving down past it.
  const Rect title{{-300, 330}, {300, 420}};
  const Vec2 place = PlaceSpeech(kSpeech, kTop, kScreen, {}, {&title, 1});
  EXPECT_GT(place.y, kTop.y);
  EXPECT_LE(SpeechAt(place).max.y, kScreen.max.y);
}

TEST(SpeechPlacement, KeepsOffTheTargetWhenNoPlaceIsClearOfEverything) {
  // The target fills the upper half and the titles the lower half, save for a strip at the bottom too thin to clear.
  const Rect target{{-540, 0}, {540, 960}};
  const Rect title{{-540, -700}, {540, -20}};
  const Vec2 place = PlaceSpeech(kSpeech, kTop, kScreen, {&target, 1}, {&title, 1});
  EXPECT_FALSE(SpeechAt(place).Overlaps(target));
  EXPECT_GE(SpeechAt(place).min.y, kScreen.min.y);
}

TEST(SpeechPlacement, AStepPlaceOffTheScreenIsBroughtOnIt) {
  const Vec2 place = PlaceSpeech(kSpeech, {0, 900}, kScreen, {}, {});
  EXPECT_FLOAT_EQ(place.y, kScreen.max.y - kSpeech.max.y);
}

}  // namespace
