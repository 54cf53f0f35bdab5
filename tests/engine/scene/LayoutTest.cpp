/*
 * Checks how XML files below a root become nodes, components and plain records, and how one scene
 * replaces another. The fixture writes a small kit into a temporary directory, and the tests add
 * their own files before loading them by name. Gong and Dojo make the results visible: a Gong's
 * event is bound in the layout to Dojo's Hear action, which collects the numbers it is given.
 */
#include <unistd.h>

#include <fstream>

#include "engine/scene/Resources.h"
#include "tests/engine/BareWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

DESCRIBED_ENUM(Mood, Calm, Fierce = 5);

struct Stance {
  static void Describe(Schema<Stance>& s) { s.Field("mood", &Stance::mood); }
  // Makes Stance polymorphic, which the dynamic_cast to CraneStance needs.
  virtual ~Stance() = default;
  Mood mood = Mood::Calm;
};

struct CraneStance : Stance {
  static void Describe(Schema<CraneStance>& s) {
    s.Base<Stance>();
    s.Field("legs", &CraneStance::legs);
    s.Field("next", &CraneStance::next);
  }
  std::vector<int> legs;
  std::vector<std::shared_ptr<Stance>> next;
};

struct Gong : Component {
  static void Describe(Schema<Gong>& s) {
    s.Field("note", &Gong::note);
    s.Field("struck", &Gong::struck);
  }
  std::string note;
  Event<> struck;
};

struct Dojo : Component {
  static void Describe(Schema<Dojo>& s) {
    s.Field("mDoor", &Dojo::mDoor);
    s.Field("mGongs", &Dojo::mGongs);
    s.Action("Hear", &Dojo::Hear);
  }
  void Hear(int gong) { heard.push_back(gong); }
  void OnCreate() override { created = true; }

  Ref<Node> mDoor;
  std::vector<Ref<Gong>> mGongs;
  std::vector<int> heard;
  bool created = false;
};

const RegisterTypes<CraneStance, Gong, Dojo> kTypes;

class Layouts : public BareWorld {
 protected:
  Layouts() {
    // The params are defaults that a use of Stand may override, and the braces insert their
    // values. An empty hit leaves out Shelf, and with it the Slot that takes the children written
    // inside a Stand.
    Write("Kit/Stand.xml", R"(<Node param.note="low" param.hit="" size="40 20">
        <Gong id="mGongs" note="{note}" struck="{hit}"/><Node name="Shelf" if="{hit}"><Slot/></Node></Node>)");
    Write("Kit/styles.xml", R"(<Styles><Stand style="high" note="high" size="10 10"/></Styles>)");
    Resources::SetRoots({mRoot});
  }
  // The tests of one process share the same path, so each must leave it empty for the next.
  ~Layouts() override { std::filesystem::remove_all(mRoot); }

  void Write(const std::string& file, const std::string& content) const {
    // An ofstream creates no directories. The temporary stream closes at the end of its statement,
    // so the content is in the file when Write returns.
    std::filesystem::create_directories((mRoot / file).parent_path());
    std::ofstream(mRoot / file) << content;
  }

  std::filesystem::path mRoot = std::filesystem::temp_directory_path() / fmt::format("inkclaw-layouts-{}", getpid());
};

TEST_F(Layouts, CopiesHaveTheirOwnReferencesAndBindings) {
  Write("Hall.xml", R"(<Dojo size="200 100">
      <Node id="mDoor" anchor="fill" inset="10 20"/>
      <Stand repeat="2" hit="Hear:{n};#mDoor.SetActive:false"><Node name="Vase"/></Stand>
      <Stand style="high" size="30 30"/>
    </Dojo>)");
  Node* original = Resources::LoadTemplate("Hall");
  auto* first = Instantiate(original)->GetComponent<Dojo>();
  auto* second = Instantiate(original)->GetComponent<Dojo>();
  EXPECT_FALSE(original->GetComponent<Dojo>()->created);
  EXPECT_TRUE(first->created);
  // The inset counts on both sides: 200 - 2 * 10 = 180 and 100 - 2 * 20 = 60.
  EXPECT_EQ(first->mDoor->Size(), Vec2(180, 60));
  EXPECT_TRUE(first->GetNode()->FindChild("Stand/Shelf/Vase"));

  ASSERT_EQ(first->mGongs.size(), 3u);
  EXPECT_EQ(first->mGongs[0]->note, "low");
  EXPECT_EQ(first->mGongs[2]->note, "high");
  // The size written at the use wins over the 10 by 10 of the style, while the note still comes
  // from the style.
  EXPECT_EQ(first->mGongs[2]->GetNode()->Parent()->Size(), Vec2(30, 30));
  // This Stand has no hit, so the Gong is its only child.
  EXPECT_EQ(first->mGongs[2]->GetNode()->Parent()->ChildCount(), 1);

  // The repeat numbers its copies from 1 in {n}, so the gong at index 1 sends 2. The binding holds
  // two calls, parted by a semicolon, and both must act on the first copy alone.
  first->mGongs[1]->struck.Invoke();
  EXPECT_THAT(first->heard, ElementsAre(2));
  EXPECT_FALSE(first->mDoor->IsActive());
  EXPECT_TRUE(second->heard.empty());
  EXPECT_TRUE(second->mDoor->IsActive());
}

TEST_F(Layouts, FaultsNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Tiger/>", "Bad.xml:3: Tiger is neither"},
      {"<Gong pitch='1'/>", "Bad.xml:3: no component of Gong has a field pitch"},
      {"<Node size='wide'/>", "Bad.xml:3: \"wide\" is not a number"},
      {"<Node id='mWindow'/>", "Bad.xml:3: no component here or above has a free field mWindow"},
      {"<Stand hit='Sing'/>", "Bad.xml:3: nothing here has the action Sing"},
      {"<Stand hit='Hear:loud'/>", "Bad.xml:3: \"loud\" is not a whole number"},
      {"<Stand style='low'/>", "Bad.xml:3: Stand has no style low"},
      {"<Dojo/>", "Bad.xml:3: Dojo.mDoor is not bound"},
      {"<Use layout='Bad'/>", "Bad.xml:3: Bad contains itself"},
      {"<Node>", "Bad.xml:3:"},
  };
  for (const auto& [line, message] : cases) {
    // The case lands on the third line. The second line binds the outer Dojo's mDoor, so that only
    // the case itself can be at fault; an inner Dojo needs a door of its own.
    Write("Bad.xml", fmt::format("<Dojo>\n<Node id='mDoor'/>\n{}</Dojo>", line));
    Resources::SetRoots({mRoot});
    EXPECT_THAT([] { Resources::LoadTemplate("Bad"); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << line;
  }
}

TEST_F(Layouts, DataAssetsHoldDerivedRecords) {
  Write("Crane.xml", R"(<CraneStance mood="Fierce"><next/><next is="CraneStance" legs="1 2"/></CraneStance>)");
  const auto crane = Resources::LoadAsset<CraneStance>("Crane");
  // Asking for the base type gives the very same object, not a second reading of the file.
  EXPECT_EQ(Resources::LoadAsset<Stance>("Crane"), crane);
  EXPECT_EQ(crane->mood, Mood::Fierce);
  ASSERT_EQ(crane->next.size(), 2u);
  // The attribute "is" picks the derived type for an element whose field holds pointers to Stance.
  EXPECT_THAT(dynamic_cast<CraneStance&>(*crane->next[1]).legs, ElementsAre(1, 2));
}

TEST_F(Layouts, PathsStayInsideTheRoot) {
  Write("Inner/Note.txt", "hello");
  // The alias maps the prefix Old/ to the root itself, so Old/Note reads Note.txt.
  Write("Inner/aliases.txt", "Old/ ./");
  Resources::SetRoots({mRoot / "Inner"});
  EXPECT_EQ(Resources::LoadText("Old/Note"), "hello");
  // Another letter case, a climb out of the root and an absolute path all give nullopt instead of
  // a text.
  for (const std::string& path : {std::string("note"), std::string("../Kit/Stand"), (mRoot / "Inner/Note").string()}) {
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
  }
}

TEST_F(Layouts, SceneLoadSparesKeptNodesAndSurvivesAFaultyScene) {
  Write("Scenes/Yard.xml", R"(<Scene><Node name="Kept"/><Node name="Lost"/></Scene>)");
  Write("Scenes/Roof.xml", "<Scene/>");
  Write("Scenes/Ruin.xml", "<Scene><Tiger/></Scene>");
  Scenes::Load("Yard");
  Scenes::Keep(Node::Find("Kept"));
  // The faulty scene throws while Yard stays loaded, so Lost can still be found on the next line.
  EXPECT_THROW(Scenes::Load("Ruin"), std::runtime_error);
  const Ref<Node> lost = Node::Find("Lost");

  std::string arrivedAt;
  Scenes::LoadAsync("Roof", [&] { arrivedAt = Scenes::ActiveName(); });
  // LoadAsync leaves the old scene alone until the next step. By the time the callback runs,
  // ActiveName already gives the new scene.
  EXPECT_TRUE(lost);
  Step();
  EXPECT_EQ(arrivedAt, "Roof");
  EXPECT_FALSE(lost);
  EXPECT_TRUE(Node::Find("Kept"));
  // The first frame after the switch reports a short delta, although BeginFrame is handed 3.
  Clock::BeginFrame(3);
  EXPECT_LT(Clock::DeltaTime(), 0.02f);
}

}  // namespace
