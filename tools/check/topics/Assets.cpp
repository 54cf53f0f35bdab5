// The pictures and templates that tables name, and that every layout and data asset loads.
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "screens/progression/chapter/ChapterMapDialog.h"
#include "tools/check/Report.h"

namespace {

// Appended to names from the tables, and cut off again in `CheckLayouts`, where the files are
// listed with their extension.
constexpr std::string_view kXml = ".xml";

/// Folders whose XML files are neither layouts nor data assets.
constexpr std::string_view kOtherXmlFolders[] = {"GestureSet/"};

/// Each piece of the cell, between `prefix` and `suffix`, names a picture.
void ExpectPicture(const Cell& cell, std::string_view prefix, std::string_view suffix = {}) {
  // An empty cell is itself a finding here, whereas `ExpectFile` lets one pass.
  for (const std::string& piece : cell.NotEmpty().Pieces()) {
    const std::string name = fmt::format("{}{}{}", prefix, piece, suffix);
    cell.Expect(Sprites::Find(name) != nullptr, "there is no picture " + name);
  }
}

/// Each piece of the cell, after `prefix`, names a layout or a data asset.
void ExpectFile(const Cell& cell, std::string_view prefix) {
  for (const std::string& piece : cell.Pieces()) {
    // The prefix may end within the file name: "Prefab/FishWave/Wave" and the piece "12" give
    // "Prefab/FishWave/Wave12.xml".
    const std::string file = fmt::format("{}{}{}", prefix, piece, kXml);
    cell.Expect(Resources::Locate(file).has_value(), "there is no file " + file);
  }
}

void CheckHeroPictures(Report& report) {
  for (const auto& hero : StaticRole::GetAllDatas()) {
    // One `ModID` serves four pictures, so a hero that lacks several of them gets a finding for
    // each, told apart by the picture name in the reason.
    for (const char* prefix : {"head_", "icon_head_", "ace_head_", "cat_body_"}) {
      ExpectPicture(CELL(hero, ModID), fmt::format("Common/Role/{}", prefix));
    }
    ExpectPicture(CELL(hero, ScribeShape), "Common/Skill/cat_skillbar_");
  }
  for (const auto& skill : StaticSkill::GetAllDatas()) {
    ExpectPicture(CELL(skill, ID), "Common/Skill/ace_name_");
    ExpectPicture(CELL(skill, Icon), "Common/Skill/");
  }
  for (const auto& talent : StaticNeigongTalent::GetAllDatas()) {
    // The picture depends on two columns: an icon "a" on layer 3 needs "UI/Inborn/a_3". The
    // finding names the icon column, even if the layer is what is wrong.
    ExpectPicture(CELL(talent, AttributeIcon), "UI/Inborn/", fmt::format("_{}", talent.Layer));
  }
}

void CheckBattlePictures(Report& report) {
  // Boss and map icons are required of campaign chapters alone; the loop below asks for a battle
  // background from every chapter, tower stages included.
  for (const Static_Chapter_t* chapter : StaticChapter::GetAllDatas(ChapterLevelType::Level)) {
    ExpectPicture(CELL(*chapter, BossIcon), "UI/ChapterMonsterIcon/");
    ExpectPicture(CELL(*chapter, BackgroundIcon), "UI/ChapterMapIcon/");
  }
  for (const auto& chapter : StaticChapter::GetAllDatas()) ExpectPicture(CELL(chapter, MapBackground), "Battle/");
  for (const auto& enemy : StaticEnemy::GetAllDatas()) {
    // Enemies of other types are skipped, so they need no head picture.
    if (enemy.Type == static_cast<int>(EnemyBaseType::Boss)) ExpectPicture(CELL(enemy, Mod), "Battle/boss_head_");
  }
  for (const auto& talent : StaticChapterAbility::GetAllDatas()) ExpectPicture(CELL(talent, Icon), "Common/Skill/");
  for (const auto& treasure : StaticChapterTreasure::GetAllDatas())
    ExpectPicture(CELL(treasure, Icon), "Common/Skill/");
  for (const auto& offer : StaticChapterMysticalTreasure::GetAllDatas())
    ExpectPicture(CELL(offer, Icon), "Common/Skill/");
  for (const auto& effect : StaticBattlefieldEffect::GetAllDatas()) {
    ExpectPicture(CELL(effect, ID), "UI/EndlessEvm/shilian_buf_txt_");
  }
}

/// Each page of the map has a place for every chapter that it shows.
void CheckMapSlots(Report& report) {
  // Loads the real layout, so the number of places is counted from its nodes and follows any
  // change to the map without a constant to keep in step.
  const Node* map = Resources::LoadTemplate("UI/ChapterLevel/ChapterMapDialog");
  const auto* dialog = map->GetComponent<ChapterMapDialog>();
  for (const bool isSecondPage : {false, true}) {
    const int places = dialog->Page(isSecondPage).mPointesRoot->ChildCount();
    const auto chapters = ChapterMapDialog::ChaptersOnPage(isSecondPage);
    // Starts at the first chapter without a place. With 10 places and 12 chapters, the chapters at
    // indexes 10 and 11 are reported; with enough places the loop does not run.
    for (int i = places; i < Count(chapters); ++i) {
      const auto& chapter = *chapters[i];
      CELL(chapter, Id).Fail(fmt::format("page {} of the map has places for {} chapters only", isSecondPage ? 2 : 1, places));
    }
  }
}

}  // namespace

void CheckPictures(Report& report) {
  for (const auto& prop : StaticProp::GetAllDatas()) ExpectPicture(CELL(prop, Icon), "Common/Prop/");
  for (const auto& equip : StaticEquip::GetAllDatas()) ExpectPicture(CELL(equip, Icon), "Common/Equipment/");
  for (const auto& quality : StaticQuality::GetAllDatas())
    ExpectPicture(CELL(quality, Id), "Common/QualityUI/item_bar_colour_");
  for (const auto& cat : StaticTravelCat::GetAllDatas()) ExpectPicture(CELL(cat, ModID), "UI/Cat/");
  for (const auto& step : StaticTreasureTree::GetAllDatas())
    ExpectPicture(CELL(step, AttributeIcon), "UI/DivineTrees/");
  // The tables above need one picture per row and column, while heroes and battles have rules of
  // their own for prefixes, layers and row types.
  CheckHeroPictures(report);
  CheckBattlePictures(report);
}

void CheckTemplates(Report& report) {
  for (const auto& hero : StaticRole::GetAllDatas()) {
    // Each hero needs a file in all four folders under the same `ModID`, so renaming a model means
    // renaming all four.
    for (const char* folder : {"Battle/Unit/", "RoleModel/", "RoleSceneModel/", "Data/RoleSkin/"}) {
      ExpectFile(CELL(hero, ModID), folder);
    }
  }
  // `Length(1)` comes first because a cell is split at ';' and `ExpectFile` would accept an empty
  // list or several names, while an enemy must name exactly one unit.
  for (const auto& enemy : StaticEnemy::GetAllDatas()) ExpectFile(CELL(enemy, Mod).Length(1), "Battle/Unit/");
  for (const auto& offer : StaticChapterMysticalTreasure::GetAllDatas()) ExpectFile(CELL(offer, Res), "Battle/Effect/");
  for (const auto& fish : StaticFishing::GetAllDatas()) ExpectFile(CELL(fish, ID), "Prefab/FishWave/Wave");
  for (const auto& cat : StaticTravelCat::GetAllDatas()) ExpectFile(CELL(cat, Id), "CatModel/");
  // Runs last, after the plain file lookups, because it loads a whole template instead of just
  // locating it.
  CheckMapSlots(report);
}

void CheckLayouts(Report& report) {
  for (const std::string& file : Resources::ListFiles("", kXml)) {
    // The folder names end in a slash, so a file is skipped for its folder and not because its own
    // name begins the same way.
    if (std::ranges::any_of(kOtherXmlFolders, [&](std::string_view folder) { return file.starts_with(folder); }))
      continue;
    // Caught inside the loop, so one broken file becomes a finding and the remaining files are
    // still checked.
    try {
      // Resources are named without their extension here, as in `LoadTemplate`, so ".xml" is cut
      // from the listed path.
      Resources::Check(file.substr(0, file.size() - kXml.size()));
    } catch (const std::exception& error) {
      // The problem concerns the whole file, so row and column stay empty and the finding prints
      // as the path and the error text.
      report.Add({.file = file, .reason = error.what()});
    }
  }
}
