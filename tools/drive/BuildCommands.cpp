// Commands that arrange what a battle offers, so that a script can play a build of its choice.

#include <algorithm>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "skills/build/RunBuild.h"
#include "tools/drive/Script.h"
#include "util/Utils.h"

namespace {

/// A talent or a treasure, written "ID" or "ID:LEVEL".
struct Offer {
  // "12:3" gives the id "12" and level 3, while "12" alone keeps level 1.
  explicit Offer(const std::string& word) {
    const std::vector<std::string_view> parts = Utils::Split(word, ':');
    id = parts.at(0);
    if (parts.size() > 1) level = Utils::IntParseByString(parts[1]);
  }

  std::string id;
  int level = 1;
};

// The commands here reach the battle through this function, so that one used outside a battle
// fails with a message instead of following a null player.
BattleManager& Battle() {
  if (!BattleManager::Instance->mPlayerData) throw std::runtime_error("there is no battle");
  return *BattleManager::Instance;
}

template <class Record>
std::vector<Record> ReadOffers(Arguments& arguments, Record (*make)(const std::string&, int)) {
  // Takes every word that is left, so the offers must be the last arguments. Without any words the
  // list is empty. The function passed in decides both the type of the records and how each is
  // made.
  std::vector<Record> records;
  while (!arguments.IsEmpty()) {
    const Offer offer(arguments.Word());
    records.push_back(make(offer.id, offer.level));
  }
  return records;
}

// Looks through talents and treasures alike, for the exact level: a talent at level 3 does not
// satisfy "ID:2", and a bare ID asks for level 1.
bool Owns(const Offer& wanted) {
  const BattlePlayerObjectData& hero = *Battle().mPlayerData;
  const auto isTalent = [&](const BattleTalentPtr& talent) {
    return talent->mTalentId == wanted.id && talent->mCurTalentLevel == wanted.level;
  };
  const auto isTreasure = [&](const BattleTreasurePtr& treasure) {
    return treasure->mTreasureId == wanted.id && treasure->mCurTreasureLevel == wanted.level;
  };
  return std::ranges::any_of(hero.mBattleTalentDataList, isTalent) ||
         std::ranges::any_of(hero.mBattleTreasureDataList, isTreasure);
}

const ScriptCommand kLevelUp("levelup", [](Driver&, Arguments&) {
  Battle().mPlayerData->SetCurExp(Battle().mPlayerData->GetMaxExp());
});

const ScriptCommand kSkipTo("skipto", [](Driver& driver, Arguments& arguments) {
  // The condition calls Battle(), which throws when there is no battle, so the command then fails
  // at once instead of waiting.
  driver.WaitUntil([] { return Battle().mBattleState == BattleState::COMMON; });
  // Accept tries the word "last" first; only if it does not match is the argument read as a
  // number.
  const int wave = arguments.Accept("last") ? Battle().mMaxWave : arguments.Integer();
  // The current wave and earlier ones are refused, as is any beyond the last, before the battle is
  // touched.
  if (wave <= Battle().mCurWave || wave > Battle().mMaxWave) throw std::runtime_error("no such wave lies ahead");
  // One short of the goal, because StartNextWave moves on by one: to reach wave 5 from wave 2, the
  // counter is set to 4 first.
  Battle().mCurWave = wave - 1;
  Battle().StartNextWave();
});

const ScriptCommand kRage("rage", [](Driver&, Arguments&) {
  Battle().mPlayerData->RecoveryRage(Battle().mPlayerData->GetMaxRage());
});

const ScriptCommand kFall("fall", [](Driver&, Arguments&) { Battle().mPlayerData->Dead(); });

const ScriptCommand kCoins("coins",
                           [](Driver&, Arguments& arguments) { Battle().mTreasureMoney = arguments.Integer(); });

const ScriptCommand kTalents("talents", [](Driver&, Arguments& arguments) {
  // Comes before the list is set, so that the offers from the script replace whatever the
  // selection started with. In the other order the start could overwrite them.
  Battle().StartSelectTalent(false);
  Battle().mCanSelectTalentDataList = ReadOffers(arguments, MakeTalent);
});

const ScriptCommand kTreasures("treasures", [](Driver&, Arguments& arguments) {
  // Replaces the offers only. It does not open the shop, which the script has to do itself.
  Battle().mCanSelectTreasureDataList = ReadOffers(arguments, MakeTreasure);
});

const ScriptCommand kSurprise("surprise", [](Driver&, Arguments& arguments) {
  Battle().DropSurprise(arguments.Word(), Battle().mPlayerData->Pos());
});

const ScriptCondition kOwns("owns", [](Driver&, Arguments& arguments) {
  // The word is parsed once and the closure keeps its own copy, so the condition can be tested on
  // many frames after the arguments are gone.
  return [wanted = Offer(arguments.Word())] { return Owns(wanted); };
});

}  // namespace
