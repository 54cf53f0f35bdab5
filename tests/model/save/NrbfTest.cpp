/*
 * Checks that described objects survive the .NET binary format, JSON and XML, and that bad input
 * ends in a SerializationError or a logged null. The main input is a stored stream from another
 * writer, decoded once per test by the fixture. Tests read it into Sample::Pantry, write it again
 * and compare the text from Printed, the identity of shared objects and the declared classes.
 * Damaged, oversized and deeply nested streams then probe the reader, and the last tests cover the
 * file and text helpers with their messages.
 */
#include "model/save/Nrbf.h"

#include <fstream>
#include <random>
#include <span>

#include "engine/scene/Resources.h"
#include "model/save/Base64.h"
#include "model/save/NrbfGraph.h"
#include "model/save/SerializableDictionary.h"
#include "model/save/SerializeHelper.h"
#include "model/state/UserModel.h"
#include "tests/model/save/FilledState.h"
#include "tests/model/save/Pantry.h"
#include "tests/support/GameTest.h"
#include "util/Utils.h"

namespace {

using namespace std::string_literals;
using Sample::Pantry;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Other versions of the pantry, as later releases might declare it.
namespace Later {
// Must keep the plain name Pantry, since the reader refuses a root of another class. `added` is
// not in the stream and keeps its 42, `shelves` is found by name in spite of the new order, and
// the stream's other members are ignored.
struct Pantry {
  int shelves = 0;
  int added = 42;
  static void Describe(Schema<Pantry>& s) {
    s.Field("added", &Pantry::added);
    s.Field("shelves", &Pantry::shelves);
  }
};
}  // namespace Later

namespace Retyped {
// The stream holds `numbers` as int. Declaring int64_t must be refused with the member's name, not
// converted.
struct Pantry {
  std::vector<int64_t> numbers;
  static void Describe(Schema<Pantry>& s) { s.Field("numbers", &Pantry::numbers); }
};
}  // namespace Retyped

// A type that contains itself, for building chains of any depth.
struct Link {
  std::shared_ptr<Link> next;
  static void Describe(Schema<Link>& s) { s.Field("next", &Link::next); }
};

template <class T>
std::shared_ptr<T> Read(std::string_view bytes) {
  // Nrbf::Read is untyped. The cast is valid because the object was made from the description of
  // the same T.
  return std::static_pointer_cast<T>(Nrbf::Read(TypeOf<T>(), bytes));
}

template <class T>
std::string Write(const T& object) {
  return Nrbf::Write(TypeOf<T>(), &object);
}

/// Each class of a stream with the names and primitive types of its members.
std::set<std::string> ClassesOf(std::string_view bytes) {
  // A set, so two streams compare equal even if they declare their classes in a different order.
  std::set<std::string> classes;
  for (const Nrbf::StoredClass& stored : Nrbf::Graph::Parse(bytes).classes) {
    std::string text = stored.name;
    for (const auto& member : stored.members) text += fmt::format(" {}:{}", member.name, static_cast<int>(member.primitive));
    classes.insert(text);
  }
  return classes;
}

void ExpectSampleContent(const Pantry& pantry) {
  // Compares the order of entries too: `stock` must keep b before a. Text alone cannot show which
  // objects are shared; ExpectSampleSharing does that.
  EXPECT_EQ(Printed(pantry),
            R"({"open":true,"shelves":3,"UID":-7687710534618841088,"weight":1.5,"owner":"","label":"茶馆",)"
            R"("numbers":[1,2,3],"items":[{"ID":"tea","count":5,"kind":"Tea"},{"ID":"rice","count":7,"kind":"Rice"}],)"
            R"("favourite":{"ID":"rice","count":7,"kind":"Rice"},"stock":{"b":2,"a":1},)"
            R"("byKind":{"Tea":{"ID":"tea","count":5,"kind":"Tea"}},"notes":[{"Name":"x","Level":2}],"empty":{}})");
  // The JSON text does not show the type in the box. any_cast throws unless it is exactly int.
  EXPECT_EQ(std::any_cast<int>(pantry.notes.at(0).at("Level")), 2);
}

void ExpectSampleSharing(const Pantry& pantry) {
  // Compares pointers: `favourite` must be the second item itself, not an equal copy.
  EXPECT_EQ(pantry.favourite, pantry.items.at(1));
  EXPECT_EQ(pantry.byKind.at(Sample::Kind::Tea), pantry.items.at(0));
}

std::string Mutated(std::string bytes, std::mt19937& random) {
  // Needs at least one byte, or the modulo divides by zero. The edits keep to this: cutting at `at
  // + 1` leaves one byte or more.
  const auto anywhere = [&] { return random() % bytes.size(); };
  // The largest, -1, smallest, 0 and 1 as little-endian 32-bit numbers, to upset lengths, counts
  // and ids. The s suffix is needed because a plain literal would end at its first zero byte.
  const std::string extremes[] = {"\xff\xff\xff\x7f"s, "\xff\xff\xff\xff"s, "\0\0\0\x80"s, "\0\0\0\0"s, "\x01\0\0\0"s};
  for (int edits = 1 + random() % 3; edits > 0; --edits) {
    const size_t at = anywhere();
    switch (random() % 5) {
      case 0: bytes.resize(at + 1); break;
      case 1: bytes[at] = static_cast<char>(random()); break;
      case 2: bytes[at] = static_cast<char>(random() % 18); break;  // A record type, or a nearby id.
      // Near the end fewer than four bytes are replaced, so the text may grow.
      case 3: bytes.replace(at, 4, extremes[random() % std::size(extremes)]); break;
      // Repeats up to nine bytes from elsewhere in the stream, which shifts everything behind
      // them.
      default: bytes.insert(at, bytes.substr(anywhere(), 9));
    }
  }
  return bytes;
}

/// How many of the mutants were refused. Anything but a value or a SerializationError fails the test.
template <class T>
int CountRefusedMutants(const std::string& bytes, int mutants) {
  // The fixed seed yields the same mutants on each run, so a failure can be repeated.
  std::mt19937 random(20300107);
  int refused = 0;
  for (int i = 0; i < mutants; ++i) {
    try {
      Read<T>(Mutated(bytes, random));
    } catch (const SerializationError&) {
      ++refused;
    }
  }
  return refused;
}

class NrbfTest : public GameTest {
 protected:
  const std::string mSample = Base64::Decode(Resources::ReadFile("Save/pantry.b64").value());
};

TEST_F(NrbfTest, ReadsAnIndependentWritersStream) {
  const auto pantry = Read<Pantry>(mSample);
  ExpectSampleContent(*pantry);
  ExpectSampleSharing(*pantry);
}

TEST_F(NrbfTest, WritesTheSameClassesAsTheIndependentWriter) {
  // Reads first and writes the result, so members lost by the reader would show up here as well.
  const std::string written = Write(*Read<Pantry>(mSample));
  EXPECT_EQ(ClassesOf(written), ClassesOf(mSample));
  EXPECT_THAT(written, HasSubstr("List`1[[Item, Inkclaw, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"));
  // The root's member declarations, byte for byte.
  const size_t declarations = mSample.find("\x06Pantry");
  // Starts at the length byte before the root's name and ends before the first closing brackets.
  EXPECT_THAT(written, HasSubstr(mSample.substr(declarations, mSample.find("]]") - declarations)));
  ExpectSampleContent(*Read<Pantry>(written));
  ExpectSampleSharing(*Read<Pantry>(written));
}

TEST_F(NrbfTest, MembersMatchByNameAndTypesMustAgree) {
  EXPECT_EQ(Printed(*Read<Later::Pantry>(mSample)), R"({"added":42,"shelves":3})");
  EXPECT_THAT([&] { Read<Retyped::Pantry>(mSample); }, ThrowsMessage<SerializationError>(HasSubstr("numbers")));
  // The stream's root is a Pantry, so asking for an Item must fail even though the stream contains
  // items.
  EXPECT_THROW(Read<Sample::Item>(mSample), SerializationError);
}

TEST_F(NrbfTest, NullCollectionsReadAsEmptyAndNullElementsAreDropped) {
  Pantry holed;
  // Only the middle element survives. The null map entry below vanishes together with its key.
  holed.items = {nullptr, std::make_shared<Sample::Item>(), nullptr};
  holed.byKind[Sample::Kind::Tea] = nullptr;
  const auto read = Read<Pantry>(Write(holed));
  EXPECT_EQ(read->items.size(), 1u);
  EXPECT_TRUE(read->byKind.empty());

  // The sample with its references to `numbers` and `items` replaced by nulls.
  const auto nulled = Read<Pantry>(Utils::Replace(mSample, "\x09\x04\0\0\0\x09\x05\0\0\0"s, "\x0a\x0a"));
  EXPECT_TRUE(nulled->numbers.empty() && nulled->items.empty());
  EXPECT_EQ(nulled->favourite->ID, "rice");
}

TEST_F(NrbfTest, RefusesHostileStreams) {
  // The first 17 bytes are the stream header, on which the made-up records below are built.
  const std::string header = mSample.substr(0, 17);
  const std::pair<std::string, const char*> cases[] = {
      {Utils::Replace(mSample, "\x09\x04\0\0\0"s, "\x09\x77\0\0\0"s), "leads nowhere"},
      {header + "\x0f\x01\0\0\0\xff\xff\xff\x7f\x09"s, "ends too early"},
      {header + "\x06\x01\0\0\0\xff\xff\xff\xff\x07"s, "ends too early"},
      {header + "\x10\x01\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f\x0b"s, "expected Pantry"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { Read<Pantry>(hostile.first); }, ThrowsMessage<SerializationError>(HasSubstr(hostile.second)));
  }
  Link chain;
  // Each round copies the present chain into a new node and points to it, so the depth grows by
  // one.
  for (int i = 0; i < 200; ++i) chain.next = std::make_shared<Link>(chain);
  EXPECT_THAT([&] { Read<Link>(Write(chain)); }, ThrowsMessage<SerializationError>(HasSubstr("too deeply")));
}

TEST_F(NrbfTest, SurvivesTruncatedAndMutatedStreams) {
  // Takes every proper prefix, the empty one included. None of them may pass as a complete stream.
  for (size_t length = 0; length < mSample.size(); ++length) {
    ASSERT_THROW(Read<Pantry>(std::string_view(mSample).substr(0, length)), SerializationError) << length;
  }
  // Some mutants remain readable, for instance when only a number changed, so the test asks for
  // more than half to be refused and not for all.
  EXPECT_GT(CountRefusedMutants<Pantry>(mSample, 14'000), 7'000);
  UserModel user;
  // Gives every list and map two entries, so the mutations also reach the parts that a fresh user
  // would leave empty.
  FillEverything(user);
  EXPECT_GT(CountRefusedMutants<UserModel>(Write(user), 1'000), 500);
}

TEST_F(NrbfTest, TheDailyStoreIsAMapUnderItsOwnClassName) {
  using Daily = SerializableDictionary<std::string, std::string>;
  const std::string bytes = Write(Daily{{{"b", "1"}, {"a", ""}}});
  EXPECT_THAT(bytes, HasSubstr("Serialization.SerializableDictionary`2[[System.String, mscorlib"));
  EXPECT_EQ(Printed(*Read<Daily>(bytes)), R"({"b":"1","a":""})");
}

TEST_F(NrbfTest, EveryFileAndTextFormKeepsTheContent) {
  using namespace SerializeHelper;
  const auto pantry = Read<Pantry>(mSample);
  const Path file = options.dataFolder / "pantry";
  // One path serves all formats in turn; each write replaces the previous content, so each read
  // must directly follow its write.
  ASSERT_TRUE(BinarySerilize(file, *pantry));
  ExpectSampleContent(*BinaryDeSerilalize<Pantry>(file));
  ExpectSampleContent(*BinaryDeSerilalize<Pantry>(std::as_bytes(std::span(mSample))));
  ASSERT_TRUE(JsonSerilize(file, *pantry));
  ExpectSampleContent(*JsonDeSerilize<Pantry>(file));
  ASSERT_TRUE(XmlSerialize(file, *pantry));
  ExpectSampleContent(*XmlDeserialize<Pantry>(file));
  ExpectSampleContent(*XmlDeserializeFromXmlString<Pantry>(SerializeToXmlString(*pantry)));
  const auto copy = Clone::DepthClone(*pantry);
  // The copy keeps the sharing among its own objects, while the next line shows that it shares
  // none of them with the original.
  ExpectSampleSharing(*copy);
  EXPECT_NE(copy->favourite, pantry->favourite);
}

TEST_F(NrbfTest, FailuresAreLoggedAndAnswerNothing) {
  using namespace SerializeHelper;
  Allow("无法");
  EXPECT_EQ(BinaryDeSerilalizeByString<Pantry>("not Base64!!"), nullptr);
  EXPECT_EQ(CountLogged("无法反序列化二级制字符串：the text is not Base64"), 1);
  EXPECT_EQ(XmlDeserializeFromXmlString<Pantry>("<!DOCTYPE Pantry [<!ENTITY e SYSTEM 'file'>]><Pantry/>"), nullptr);
  // Cut behind the 17-byte header, so the reader gets as far as the records before the bytes run
  // out.
  const std::string_view truncated = std::string_view(mSample).substr(0, 40);
  EXPECT_EQ(BinaryDeSerilalize<Pantry>(std::as_bytes(std::span(truncated))), nullptr);
  EXPECT_EQ(CountLogged("无法反序列化the stream ends too early"), 1);

  // A broken file is named with its reason and its whole content.
  const Path broken = options.dataFolder / "broken.xml";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read.
  std::ofstream(broken) << "<Pantry><shelves>three</shelves></Pantry>";
  EXPECT_EQ(XmlDeserialize<Pantry>(broken), nullptr);
  EXPECT_EQ(CountLogged(fmt::format("此xml无法转成对象: {}, ", broken.string())), 1);
  EXPECT_EQ(CountLogged("\n content:<Pantry><shelves>three</shelves></Pantry>"), 1);
  EXPECT_EQ(XmlDeserialize<Pantry>(options.dataFolder / "absent.xml"), nullptr);
  EXPECT_EQ(CountLogged("Xml文件不存在:"), 1);
  EXPECT_FALSE(BinarySerilize(options.dataFolder / "missing/file", Pantry()));
  // Unlike the helpers above, this one throws instead of logging and returning null.
  EXPECT_THROW(DeSerializerObject<Pantry>(options.dataFolder / "missing"), SerializationError);

  Pantry unstorable;
  // A vector inside std::any has no stored form, so writing fails and not reading.
  unstorable.notes.push_back({{"when", std::vector<int>()}});
  EXPECT_EQ(BinarySerilizeToString(unstorable), "");
  // CloneTest throws without logging the failure, DepthClone logs it and throws. The counts of 0
  // and 1 tell them apart.
  EXPECT_THROW(Clone::CloneTest(unstorable), SerializationError);
  EXPECT_EQ(CountLogged("Failed to serialize. Reason:"), 0);
  EXPECT_THROW(Clone::DepthClone(unstorable), SerializationError);
  EXPECT_EQ(CountLogged("Failed to serialize. Reason: a boxed"), 1);

  // A graph that is written but cannot be read back is no failure to serialise.
  Link chain;
  for (int i = 0; i < 100; ++i) chain.next = std::make_shared<Link>(chain);
  EXPECT_THROW(Clone::DepthClone(chain), SerializationError);
  // Still the one message from `unstorable`: the count covers the whole test, so the chain has
  // added none.
  EXPECT_EQ(CountLogged("Failed to serialize. Reason:"), 1);
}

TEST_F(NrbfTest, TheDailyStoreWritesAnItemForEachEntryInItsOrder) {
  using namespace SerializeHelper;
  using Daily = SerializableDictionary<std::string, std::string>;
  const std::string xml = SerializeToXmlString(Daily{{{"b", "1"}, {"a", ""}}});
  // Line breaks and spaces are stripped, so only the elements and their order are compared.
  EXPECT_THAT(Utils::Replace(Utils::Replace(xml, "\n", ""), " ", ""),
              HasSubstr("<item><key><string>b</string></key><value><string>1</string></value></item>"
                        "<item><key><string>a</string></key><value><string></string></value></item>"));
  EXPECT_EQ(Printed(*XmlDeserializeFromXmlString<Daily>(xml)), R"({"b":"1","a":""})");

  // Nothing is written for an empty store, and an empty element reads as one.
  const std::string empty = SerializeToXmlString(Daily());
  EXPECT_THAT(empty, Not(HasSubstr("item")));
  EXPECT_TRUE(XmlDeserializeFromXmlString<Daily>(empty)->entries.empty());

  Allow("此xmlString无法转成对象:");
  const std::string twice = "<item><key><string>a</string></key><value><string>1</string></value></item>";
  // A repeated key makes the whole text invalid; neither value is kept.
  EXPECT_EQ(XmlDeserializeFromXmlString<Daily>("<dictionary>" + twice + twice + "</dictionary>"), nullptr);
  EXPECT_EQ(CountLogged("a map holds a key twice"), 1);
}

}  // namespace
