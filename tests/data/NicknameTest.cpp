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

TEST(NicknameTest, ANameIsASurnameAndAGivenNameOfTheGenderWithoutOuterSpaces) {
  const auto isIn = [&](std::span<const char* const> list, std::string_view part) {
    return std::ranges::any_of(list, [&](std::string_view entry) {
      while (entry.ends_with(kIdeographicSpace)) entry.remove_suffix(kIdeographicSpace.size());
      return entry == part;
    });
  };
  const auto splits = [&](const std::string& name, std::span<const char* const> given) {
    for (const std::string_view surname : NicknameUtil::FIRST_NiCK_NAME) {
      if (name.starts_with(surname) && isIn(given, std::string_view(name).substr(surname.size()))) return true;
    }
    return false;
  };
  const auto isTrimmed = [&](std::string_view name) {
    return !name.empty() && !name.starts_with(kIdeographicSpace) && !name.ends_with(kIdeographicSpace) &&
           !name.starts_with(' ') && !name.ends_with(' ');
  };
  // Two of the male given names end in an ideographic space; this many draws meet them many times over.
  for (int draw = 0; draw < 20000; ++draw) {
    const std::string male = NicknameUtil::GetRandomNickname(0);
    ASSERT_TRUE(isTrimmed(male)) << male;
    if (draw >= 200) continue;
    EXPECT_TRUE(splits(male, NicknameUtil::MAN_SECOND_NiCK_NAME)) << male;
    for (const int gender : {1, 7}) {
      const std::string female = NicknameUtil::GetRandomNickname(gender);
      EXPECT_TRUE(isTrimmed(female) && splits(female, NicknameUtil::WOMAN_SECOND_NiCK_NAME)) << female;
    }
  }
}

}  // namespace
