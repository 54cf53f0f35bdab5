#include <map>
#include <set>

#include "data/NicknameUtil.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

std::u32string Characters(std::string_view name) {
  std::u32string characters;
  while (!name.empty()) characters += Utf8::TakeFirst(name);
  return characters;
}

/// How many entries have each length in characters, a trailing ideographic space apart, and how many differ.
struct Shape {
  std::map<std::string, int> lengths;
  size_t distinct = 0;
  bool operator==(const Shape&) const = default;
};

Shape ShapeOf(std::span<const char* const> names) {
  Shape shape;
  for (std::string_view name : names) {
    const bool isSpaced = name.ends_with(kIdeographicSpace);
    if (isSpaced) name.remove_suffix(kIdeographicSpace.size());
    ++shape.lengths[std::to_string(Characters(name).size()) + (isSpaced ? "+space" : "")];
  }
  shape.distinct = std::set<std::string_view>(names.begin(), names.end()).size();
  return shape;
}

TEST(NicknameTest, TheListsHaveTheirSizesAndForms) {
  using NicknameUtil::FIRST_NiCK_NAME, NicknameUtil::MAN_SECOND_NiCK_NAME, NicknameUtil::WOMAN_SECOND_NiCK_NAME;
  EXPECT_EQ(ShapeOf(FIRST_NiCK_NAME), (Shape{{{"1", 553}, {"2", 319}}, 795}));
  EXPECT_EQ(ShapeOf(MAN_SECOND_NiCK_NAME), (Shape{{{"1", 42}, {"2", 1080}, {"2+space", 2}}, 1095}));
  EXPECT_EQ(ShapeOf(WOMAN_SECOND_NiCK_NAME), (Shape{{{"1", 28}, {"2", 1065}}, 1087}));

  for (const auto list : {FIRST_NiCK_NAME, MAN_SECOND_NiCK_NAME, WOMAN_SECOND_NiCK_NAME}) {
    for (const std::string_view name : list) {
      for (const char32_t character : Characters(name)) {
        EXPECT_TRUE(character == U'\u3000' || (character >= U'\u4e00' && character <= U'\u9fff')) << name;
        EXPECT_TRUE(Font::Default().Has(character)) << name << " has a character that the font lacks";
      }
    }
  }
}

// A name is a surname and a given name of the gender just as the lists hold them, so it is two to five characters long,
// the ideographic space that ends two male given names included.
TEST(NicknameTest, ANameIsASurnameAndAGivenNameOfTheGenderAsListed) {
  const auto isIn = [](std::span<const char* const> list, std::string_view part) {
    return std::ranges::find(list, part) != list.end();
  };
  const auto splits = [&](const std::string& name, std::span<const char* const> given) {
    for (const std::string_view surname : NicknameUtil::FIRST_NiCK_NAME) {
      if (name.starts_with(surname) && isIn(given, std::string_view(name).substr(surname.size()))) return true;
    }
    return false;
  };
  const auto isOfLength = [](const std::string& name) {
    const size_t length = Characters(name).size();
    return length >= 2 && length <= 5;
  };
  // The two spaced entries among 1124 male given names are met about 36 times in this many draws.
  std::map<size_t, int> spacedLengths;
  for (int draw = 0; draw < 20000; ++draw) {
    const std::string male = NicknameUtil::GetRandomNickname(0);
    ASSERT_TRUE(isOfLength(male)) << male;
    if (male.ends_with(kIdeographicSpace)) ++spacedLengths[Characters(male).size()];
    if (draw >= 200) continue;
    EXPECT_TRUE(splits(male, NicknameUtil::MAN_SECOND_NiCK_NAME)) << male;
    for (const int gender : {1, 7}) {
      const std::string female = NicknameUtil::GetRandomNickname(gender);
      EXPECT_TRUE(isOfLength(female) && splits(female, NicknameUtil::WOMAN_SECOND_NiCK_NAME)) << female;
    }
  }
  // Spaced names come with a surname of one character or of two, so four and five characters long.
  EXPECT_THAT(spacedLengths, testing::ElementsAre(testing::Pair(4, testing::Gt(0)), testing::Pair(5, testing::Gt(0))));
}

}  // namespace
