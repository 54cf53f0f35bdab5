// The commands that read and prepare the player state.

#include <nlohmann/json.hpp>

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/TaskRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/ItemTables.h"
#include "model/save/JsonForm.h"
#include "model/state/UserModel.h"
#include "tools/drive/Script.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

using Json = nlohmann::ordered_json;

/// Null until start-up has loaded the state: looking must not create it.
Json State() {
  return UserModel::Instance.Exists() ? JsonForm::Write(TypeOf<UserModel>(), UserModel::Instance.Get()) : Json();
}

// For commands that change the player: throws while the state is missing, where State() would
// return null.
UserModel& LoadedUser() {
  if (!UserModel::Instance.Exists())
    throw std::runtime_error("the player is not loaded yet; wait for the enter button");
  return *UserModel::Instance;
}

/// One step down: a member or key by name, an element by position, or "size". Null when there is no such thing.
Json Descend(const Json& json, const std::string& step) {
  if (!json.is_structured()) return nullptr;
  // Names come before "size", so an object's own member called "size" wins over its element count.
  // Arrays contain no names and fall through to the steps below.
  if (json.contains(step)) return json[step];
  if (step == "size") return json.size();
  // A word that is no number becomes -1 and fails the range check. In an array of three, "2" gives
  // the last element and "3" gives null.
  const int position = Utils::TryParse<int>(step).value_or(-1);
  const bool isByPosition = json.is_array() && position >= 0 && position < Count(json);
  return isByPosition ? json[position] : Json();
}

std::string StateText(const std::string& path) {
  const auto steps = Utils::ParseList<std::string>(path, '.');
  // The first step is checked against the type, not the loaded data, so a misspelt field throws
  // even before the player exists. Deeper steps that lead nowhere give null instead.
  if (steps.empty() || !TypeOf<UserModel>().FindField(steps.front())) {
    throw std::runtime_error("the player state has no " + path);
  }
  Json json = State();
  for (const std::string& step : steps) json = Descend(json, step);
  // Strings come without quotes, so a script can write them plainly. Everything else is compared
  // as JSON text: 5 is "5", and a missing value is "null".
  return json.is_string() ? json.get<std::string>() : json.dump();
}

const DumpSection kStateSection("state", State);

const ScriptCondition kState("state", [](Driver&, Arguments& arguments) {
  const std::string path = arguments.Word();
  // The path is looked up anew at each test, so the condition follows the state as it changes.
  return [path, value = arguments.Word()] { return StateText(path) == value; };
});

const ScriptCommand kReach("reach", [](Driver&, Arguments& arguments) {
  UserModel& user = LoadedUser();
  const int chapter = arguments.Integer();
  // One past the last chapter is allowed: with a last ID of 20, 21 passes and 22 throws.
  if (chapter < 1 || chapter > StaticChapter::GetLastChapterID() + 1)
    throw std::runtime_error("there is no such chapter");
  user.mChapterId = chapter;
  user.mChapterMonsterWaveIndex = 0;
  // Marks every guide in the table as finished; `unlearn` takes single IDs off the list again.
  for (const Static_Guide_t& step : StaticGuide::GetAllDatas()) user.AddFinishedGuideGroupID(step.ID);
  // What the settlements on the way there would have unlocked.
  user.AddTravelCat(chapter, 0);
  user.InitClimbTowerRankData();
  RunningManager::Instance->UpdateFightPower();
});

const ScriptCommand kUnlearn("unlearn", [](Driver&, Arguments& arguments) {
  while (!arguments.IsEmpty()) std::erase(LoadedUser().mFinishedGuideGroupList, arguments.Integer());
});

const ScriptCommand kSettle("settle", [](Driver& driver, Arguments&) {
  constexpr float kGreetingSeconds = 4;
  constexpr float kDialogSeconds = 0.5f;
  const auto isOffered = [] { return DialogManager::Instance->IsDialogExist(Constant::AdsRewardDialog); };
  // No dialog within the four seconds is not an error, so scripts can use this command whether or
  // not the offer appears.
  if (!driver.WaitUntil(isOffered, kGreetingSeconds)) return;
  driver.Wait(kDialogSeconds);
  driver.Press("close");
  driver.Wait(kDialogSeconds);
});

const ScriptCommand kClimb("climb", [](Driver&, Arguments& arguments) {
  UserModel& user = LoadedUser();
  // The tower is the one looked up for wave index 0, whatever index the script passes to be
  // recorded.
  user.UpdateClimbTowerWaveIndex(StaticChapter::GetClimbTowerIDByWaveIndex(0), arguments.Integer());
  user.ExistClimbTower();
});

const ScriptCommand kDeed("deed", [](Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  // The word must be the name of a TaskType value; it is checked before the amount is read.
  const auto type = EnumFromName<TaskType>(name);
  if (!type) throw std::runtime_error("there is no task type " + name);
  GameFunction::ExecTaskEvent(*type, arguments.Integer());
});

const ScriptCommand kGive("give", [](Driver&, Arguments& arguments) {
  UserModel& user = LoadedUser();
  const std::string prop = arguments.Word();
  // Checked against the prop table first, so a misspelt name fails before the state is touched.
  if (!StaticProp::Contains(prop)) throw std::runtime_error("there is no prop " + prop);
  // Read as a double, so "1e6" works as well as "1000000".
  user.UpdateProps(prop, ToInt64(arguments.Number()));
  // Sent after the update, so that listeners find the new amount.
  MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_PROPS);
});

}  // namespace
