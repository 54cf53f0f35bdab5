/*
 * Checks which nodes a pointer hits and what taps, drags, the wheel and typing then do to buttons,
 * scroll views, toggles and text fields. Most tests load their elements inside a Diary named Desk,
 * whose Note action the elements are bound to, then move the pointer with Tap, Hold and Lift and
 * compare what was noted. The order of notes matters, since it shows the order in which the
 * actions ran.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "tests/engine/Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the actions that are bound to it and the clicks that reach it.
struct Diary : Component, PointerClickHandler {
  static void Describe(Schema<Diary>& s) { s.Action("Note", &Diary::Note); }
  void Note(const std::string& note) { notes.push_back(note); }
  void OnPointerClick(const PointerEvent&) override { Note("click " + GetNode()->name); }

  std::vector<std::string> notes;
};

// The screen's middle is at x 540, so this lets through only points to the left of it.
struct LeftHalfOnly : Component, HitFilter {
  bool AcceptsHit(Vec2 point) const override { return point.x < 540; }
};

const RegisterTypes<Diary, LeftHalfOnly> kTypes;

class Pointer : public Stage {
 protected:
  void Load(const std::string& elements) { LoadCanvas(R"(<Diary name="Desk">)" + elements + "</Diary>"); }
  // Empties the diary as it reads it, so each expectation sees only the notes since the one
  // before.
  static std::vector<std::string> TakeNotes() { return std::exchange(Get<Diary>("Desk").notes, {}); }
  static std::vector<std::string> HitsAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Node* node : PointerEvents::HitList(point)) names.push_back(node->name);
    return names;
  }
};

TEST_F(Pointer, HitsFollowTheDrawingOrderAndEveryKindOfExemption) {
  LoadScene(R"(
      <Canvas order="1"><Image name="Clear" size="100" color="#0000"/></Canvas>
      <Canvas>
        <Image name="Parent" size="100"><Image name="Child" size="100"/></Image>
        <Image size="100" hit="false"/>
        <Image size="100" scale="0"/>
        <Image size="100" active="false"/>
        <Text size="100" text="字"/>
        <Group blocking="false"><Button size="100"/></Group>
        <Clip size="20" at="30 0"><Image name="Clipped" size="200"/></Clip>
        <LeftHalfOnly><Image name="Filtered" size="100"/></LeftHalfOnly>
      </Canvas>
      <Camera at="3 0"/>
      <SpriteRenderer name="Near" at="3 0" z="-1" size="1" hit="true"/>
      <SpriteRenderer name="Far" at="3 0" size="1" hit="true"/>)");
  // The first hit is the topmost: the canvas of higher order, then later siblings before earlier
  // ones and children before parents, and sprites after all canvases, the nearer first. Full
  // transparency does not exempt Clear. At 530 the filter accepts; the clip spans only 560 to 580,
  // so Clipped is hit at 570 but not here, although its image is 200 wide.
  EXPECT_THAT(HitsAt({530, 960}), ElementsAre("Clear", "Filtered", "Child", "Parent", "Near", "Far"));
  EXPECT_THAT(HitsAt({570, 960}), ElementsAre("Clear", "Clipped", "Child", "Parent", "Near", "Far"));
  // 60 from the middle is beyond the images, which reach 50, and beyond the clip.
  EXPECT_THAT(HitsAt({600, 960}), IsEmpty());

  Node::Find("Parent")->SetActive(false);
  Node::Find("Near")->Destroy();
  // Both changes count at once, without a frame between, and Child vanishes along with its parent.
  EXPECT_THAT(HitsAt({530, 960}), ElementsAre("Clear", "Filtered", "Far"));
}

TEST_F(Pointer, AClickBubblesToTheNearestHandlersAndNeedsItsReleaseThere) {
  Load(R"(<Button name="Go" size="100" click="Note:go"><Image size="40" at="200 0"/></Button>
          <Button size="100" at="0 200" interactable="false" click="Note:off"/>
          <Group interactable="false"><Button size="100" at="0 400" click="Note:off"/></Group>)");
  // Button and Diary sit on the same node, so both get the click. Desk, further up, handles clicks
  // too but must not note one.
  const Diary* listener = Node::Find("Go")->AddComponent<Diary>();
  // The image lies outside the button's own square, so this click reaches Go only by bubbling up
  // from its child.
  Tap(kMiddle + Vec2(200, 0));
  EXPECT_THAT(TakeNotes(), ElementsAre("go"));
  EXPECT_THAT(listener->notes, ElementsAre("click Go"));

  Tap(kMiddle + Vec2(0, 200));
  Tap(kMiddle + Vec2(0, 400));
  // The press begins on Go, but the release comes 300 to the left of it, which makes no click.
  Hold(kMiddle);
  Hold(kMiddle - Vec2(300, 0));
  Lift();
  EXPECT_THAT(TakeNotes(), IsEmpty());

  PointerEvents::Update({.position = kMiddle, .pressed = true});
  EXPECT_THAT(TakeNotes(), ElementsAre("go")) << "a tap within one frame";

  Hold(kMiddle);
  // The pressed button is gone before the release, which must cause neither a click nor an error.
  Node::Find("Go")->Destroy();
  Run();
  Lift();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_THAT(mErrors, IsEmpty());
}

TEST_F(Pointer, ADragScrollsGlidesAndSpringsBackWithoutClicking) {
  Load(R"(<ScrollView name="List" size="200 400" bar="#Bar">
            <Column><Button name="Row{i}" repeat="10" size="200 100" click="Note:{i}"/></Column>
          </ScrollView>
          <ScrollBar name="Bar" vertical="true" size="20 400" at="200 0"/>)");
  auto& list = Get<ScrollView>("List");
  const Vec2 firstRow = kMiddle + Vec2(0, 150);
  EXPECT_EQ(list.NormalizedPosition().y, 1);

  Hold(firstRow);
  for (int step = 1; step <= 3; ++step) Hold(firstRow + Vec2(0, 20 * step));
  // Ten rows of 100 in a view of 400 leave 600 to scroll, and 1 is the top. A drag of 60 moves by
  // 60 / 600 = 0.1.
  EXPECT_NEAR(list.NormalizedPosition().y, 0.9f, 0.001f);
  Lift();
  Run(10);
  // The list glides on after the release, well past the 0.9 where the drag ended.
  EXPECT_LT(list.NormalizedPosition().y, 0.8f);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  Get<ScrollBar>("Bar").SetValue(0);
  Tap(firstRow);
  // {i} counts from 0. At the bottom rows 6 to 9 are in view, so the topmost one notes 6.
  EXPECT_THAT(TakeNotes(), ElementsAre("6"));

  Hold(firstRow);
  Hold(firstRow + Vec2(0, 200));
  // While held, the list can be pulled beyond its end; only after the release does it spring back
  // to 0.
  EXPECT_LT(list.NormalizedPosition().y, 0);
  Lift();
  Run(90);
  EXPECT_NEAR(list.NormalizedPosition().y, 0, 0.001f);

  PointerEvents::Update({.position = kMiddle, .wheel = 99});
  Run();
  // However far the wheel turns, the list stops at the top, and the bar follows it there.
  EXPECT_NEAR(Get<ScrollBar>("Bar").Value(), 1, 0.001f);
}

TEST_F(Pointer, ADragGoesToTheScrollViewOfItsDirection) {
  Load(R"(<ScrollView name="Down" size="400"><Node size="400 900">
            <ScrollView name="Across" horizontal="true" size="400 900"><Node size="900"/></ScrollView>
          </Node></ScrollView>)");
  Hold(kMiddle);
  Hold(kMiddle + Vec2(-10, 100));
  // The drag is mostly vertical, so it passes over the inner Across and goes whole to Down: 100 of
  // the 900 - 400 = 500 to scroll is 0.2.
  EXPECT_NEAR(Get<ScrollView>("Down").NormalizedPosition().y, 0.8f, 0.001f);
  EXPECT_EQ(Get<ScrollView>("Across").NormalizedPosition().x, 0);
}

TEST_F(Pointer, TogglesOfAGroupExcludeEachOtherAlsoWhenSetInCode) {
  Load(R"(<Row is="ToggleGroup">
            <Toggle name="A" size="100" on="true" changed="Note"/>
            <Toggle name="B" size="100" changed="Note"><Node id="mark"/></Toggle>
          </Row>)");
  EXPECT_EQ(Node::Find("mark"), nullptr);
  Tap(kMiddle + Vec2(50, 0));
  Tap(kMiddle + Vec2(50, 0));
  // The first tap turns A off before it turns B on, hence false, then true. The second finds B on
  // already and changes nothing, as the group keeps one toggle on.
  EXPECT_THAT(TakeNotes(), ElementsAre("false", "true"));
  // The mark of a toggle is active only while it is on, and Find passes over inactive nodes.
  EXPECT_NE(Node::Find("mark"), nullptr);

  Get<Toggle>("A").SetOn(true);
  EXPECT_THAT(TakeNotes(), ElementsAre("false", "true"));
  EXPECT_FALSE(Get<Toggle>("B").IsOn());
}

TEST_F(Pointer, AFieldEditsWholeCharactersUntilATapElsewhere) {
  Load(R"(<TextInput size="300 80" maxLength="3" endEdit="Note"><Text id="label"/></TextInput>)");
  Tap(kMiddle);
  TextInput::Focused->Type("功夫\n猫咪");
  TextInput::Focused->Backspace();
  TextInput::Focused->SetComposition("xia");
  // Three characters fit, and the first Backspace takes the last of them whole. During a
  // composition Backspace leaves both the text and the composition as they are.
  TextInput::Focused->Backspace();
  Run();
  EXPECT_EQ(Get<Text>("label").text, "功夫xia");

  Tap({10, 10});
  // The unfinished composition is dropped when the field loses its focus, so only the entered text
  // is reported.
  EXPECT_THAT(TakeNotes(), ElementsAre("功夫"));
  EXPECT_FALSE(TextInput::Focused);
}

}  // namespace
