// The views of the battle objects: their list, their pool, a factory for each kind, and their pictures decoded ahead.

#include <fmt/format.h>

#include <set>

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/objects/Companions.h"
#include "battle/objects/PickUps.h"
#include "battle/objects/Spawning.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "data/Constant.h"
#include "engine/core/Clock.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/ItemTables.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/PointerEvents.h"
#include "model/state/GoodsInfo.h"
#include "skills/dialogs/BuildLooks.h"
#include "ui/EngineHelper.h"
#include "ui/ResourceManager.h"
#include "util/Utils.h"

namespace {

/// A common enemy comes out of a puff of smoke.
constexpr float kEnemyAppearSeconds = 0.5f;
constexpr float kElementItemSeconds = 8;

// The callers pair the type with the model class that they then ask the view for: BOX with
// BattleEffectBoxData, EXP with BattleEffectExpData, and so on. A new factory has to keep the two
// in step.
EffectViewPtr NamedEffect(const std::string& name, float angle, float scale, EffectUnitType type) {
  auto view = std::make_shared<BattleEffectObjectUnit>();
  view->InitByEffectName(name, angle, scale, type);
  return view;
}

/// The model of a new pick-up, made ready to fly out from `startPos`.
template <class Model>
Model& Ready(const EffectViewPtr& view, Vec2 startPos, float delay) {
  // The reference points into the view's own model, so the caller goes on filling it in directly.
  // The start and the delay are set here so that they stand before the caller starts the
  // animation.
  Model& model = view->Data<Model>();
  model.mStartPos = startPos;
  model.mAppearDelayTimer = delay;
  return model;
}

/// Empty for goods that have no picture on the battlefield.
std::string IconOf(const GoodsInfo& goods) {
  if (goods.type == GoodsType::Props) {
    if (const auto* prop = StaticProp::GetProps(goods.ID)) return "Common/Prop/" + prop->Icon;
  } else if (goods.type == GoodsType::Equip) {
    if (const auto* equipment = StaticEquip::GetEquip(goods.ID)) return "Common/Equipment/" + equipment->Icon;
  }
  // Other types of goods, and ids without a row in their table, end up here. CreateRewardItemUnit
  // takes the empty name as a sign to leave the pick-up's own pictures alone.
  return {};
}

void Dress(Node& pickUp, const char* part, const std::string& picture) {
  // A look without a part of that name is left as it is.
  if (Node* node = pickUp.FindDescendant(part)) EngineHelper::UpdateSprite(picture, node->GetComponent<SpriteRenderer>());
}

/// The enemies that the waves of a chapter, or of a tower stage, list: its boss among them.
std::set<std::string> EnemiesOfChapter(int chapterId) {
  // A set, because the same enemy may stand in several waves: waves with enemies A, B and B, C
  // give three entries, so each look is gathered once. An unknown chapter gives an empty set, and
  // an unknown wave id is passed over.
  std::set<std::string> enemies;
  const Static_Chapter_t* chapter = StaticChapter::GetChapter(chapterId);
  if (!chapter) return enemies;
  for (const std::string& id : Utils::ParseList<std::string>(chapter->Waves)) {
    if (const Static_ChapterWave_t* wave = StaticChapterWave::GetChapterWave(id)) {
      for (std::string& enemy : Utils::ParseList<std::string>(wave->Enemys)) enemies.insert(std::move(enemy));
    }
  }
  return enemies;
}

Node* NewHeroObject(const std::string& modId, Node* parent) {
  // Without a template the hero still gets an empty node named after the model, so the callers
  // have an object to work with and the battle can go on.
  if (const Node* look = ResourceManager::Instance->LoadTemplate(kUnitTemplateFolder + modId)) return Instantiate(look, parent);
  Log::Error("There is no unit template {}", modId);
  return Node::Create(modId, parent);
}

}  // namespace

/// Beyond what the scene names, a battle shows the looks of its chapter's enemies, the treasure shop with the
/// treasures' cards, and the talent choice with the talents' cards. Their pages are decoded now, so that the first wave
/// and the first choice need not wait for them.
void BattleScene::DecodeLooksAhead() const {
  // The list is gathered from all the sources first and handed over in one call at the end. It may
  // name a picture more than once: two treasures of the same quality add the same frame twice.
  std::vector<SpritePtr> pictures = Resources::PicturesOf(Constant::SelectTalentDialog);
  const auto add = [&](const std::vector<SpritePtr>& more) { pictures.insert(pictures.end(), more.begin(), more.end()); };
  add(Resources::PicturesOf(Constant::SelectTreasureDialog));
  // The chapter is read from the running battle, so it must have been chosen before this is
  // called.
  for (const std::string& id : EnemiesOfChapter(Battle().mCurSelectChapter)) {
    if (const Static_Enemy_t* enemy = StaticEnemy::GetEnemy(id)) add(Resources::PicturesOf(kUnitTemplateFolder + enemy->Mod));
  }
  for (const Static_ChapterAbility_t& talent : StaticChapterAbility::GetAllDatas()) {
    // The card's picture names come from BuildLooks, so what is decoded here follows the talent's
    // icon, quality and type.
    for (const std::string& name : BuildLooks::TalentCardPictures(talent.Icon, talent.Quality, talent.Type)) {
      pictures.push_back(Sprites::Find(name));
    }
  }
  // The treasure shop's cards show a treasure's icon on the frame of its quality, chosen only when the shop opens.
  for (const Static_ChapterTreasure_t& treasure : StaticChapterTreasure::GetAllDatas()) {
    pictures.push_back(Sprites::Find("Common/Skill/" + treasure.Icon));
    pictures.push_back(Sprites::Find(fmt::format("Common/QualityUI/item_bar_colour_{}", treasure.Quality)));
  }
  Sprites::DecodeAhead(pictures);
}

ObjectPoolData* BattleScene::GetObjectByKeyInPool(const std::string& key, Node* templateObject) {
  // Objects from the pool hang under the battle's root. The template may be null, as
  // AddEnemyUnitByData passes it; the key, a path to the unit's template, is then all that tells
  // the pool which look is meant.
  return mPool.Take(key, templateObject, mBattleRootObject);
}

void BattleScene::FillPools() {
  const BattleConfigData& config = *BattleConfigData::Instance;
  // Looks and counts are two parallel lists, and the shorter one sets the limit: six looks with
  // four counts fill the first four.
  for (size_t i = 0; i < std::min(config.mTemplateObjectList.size(), config.mTemplateNumList1.size()); ++i) {
    Node* look = config.mTemplateObjectList[i];
    // The key is the node's own name. ShowDamageAt asks for its number by the name of its
    // template, so a look stocked here is found only under that same name.
    mPool.Fill(look->name, look, config.mTemplateNumList1[i], mBattleRootObject);
  }
  for (size_t i = 0; i < std::min(config.mTemplateStringList.size(), config.mTemplateNumList2.size()); ++i) {
    // These looks are known by name alone, so the key stands in for the template, as it does for
    // enemies.
    mPool.Fill(config.mTemplateStringList[i], nullptr, config.mTemplateNumList2[i], mBattleRootObject);
  }
}

void BattleScene::UpdateViews(float step) {
  // By index: what is added on the way takes its step in the same pass.
  for (size_t i = 0; i < mBattleUnitList.size(); ++i) mBattleUnitList[i]->BattleUpdate(step);
  // Views are removed after the whole pass, so one that was marked by a later view's update still
  // goes in this step. SelfDestroy runs while the list is being compacted and must not add to it
  // or remove from it.
  std::erase_if(mBattleUnitList, [this](const BattleViewPtr& view) {
    // The hero's view stays even when it is marked, since mPlayerUnit is used on its own
    // elsewhere, for instance by ChangeHeroModel.
    if (!view->mNeedDestroy || view == mPlayerUnit) return false;
    view->SelfDestroy();
    return true;
  });
  // The reveal runs on the frame's time and not on the battle's step, so a changed step does not
  // change its pace.
  if (mPlayerUnit) mHeroReveal.Update(*mPlayerUnit, mBattleUnitList, Clock::DeltaTime());
}

SpeechSubjects::Seen BattleScene::FightersOnScreen() const {
  SpeechSubjects::Seen fighters;
  // Without a main camera there is no way to turn places in the world into places on the screen,
  // so nobody is reported.
  if (!Camera::Main) return fighters;
  for (const BattleViewPtr& view : mBattleUnitList) {
    // Views without a unit config are not fighters. Those about to be removed, without an object
    // or hidden by a parent cover nothing on the screen and are left out too.
    if (!view->mBattleUnitConfig || view->mNeedDestroy || !view->mObj || !view->mObj->IsActiveInHierarchy()) continue;
    const Rect area = DrawnArea(*view);
    (view == mPlayerUnit ? fighters.kept : fighters.others)
        .push_back({Camera::Main->WorldToScreen(area.min), Camera::Main->WorldToScreen(area.max)});
  }
  // The ring that the ace lesson's paw goes round is covered as little as the foes are. Where a notch leaves no room
  // for the speech between it and the top of the screen, the hero and the HUD come first.
  if (const Node* demo = Node::Find("AceDemo"); demo && demo->IsActiveInHierarchy() && !demo->Children().empty()) {
    // The first child stands for the ring. The condition above has made sure that there is one, as
    // front() on an empty list is undefined.
    fighters.others.push_back(PointerEvents::ScreenRect(*demo->Children().front()));
  }
  return fighters;
}

void BattleScene::PlaceBattleUnit(BattleViewPtr unit, Vec2 position, BattleObjectHierarchyType layer) {
  // Place and layer are written to the model before the view joins the list, so its first update
  // already finds both.
  unit->mBaseObjectData->SetPosWithOutZ(position);
  unit->mBaseObjectData->mBattleObjectHierarchyType = layer;
  AddBattleUnit(std::move(unit));
}

void BattleScene::CreateHeroView() {
  const auto& hero = BattleManager::Instance->mPlayerData;
  // mPlayerUnit is set before the view is listed, because UpdateViews and FightersOnScreen know
  // the hero by comparing with it. The list and mPlayerUnit share one view. Dressing comes after
  // Init, which gives the view its model and object.
  mPlayerUnit = std::make_shared<BattleBaseObjectUnit>();
  mPlayerUnit->Init(hero, NewHeroObject(hero->GetModID(), mBattleRootObject), 0);
  mPlayerUnit->DressHero();
  AddBattleUnit(mPlayerUnit);
}

void BattleScene::ChangeHeroModel(const std::string& modId) {
  // The view stays the same and only gets another object, so what points at mPlayerUnit remains
  // valid. CreateHeroView must have run before, as the view is used without a test.
  mPlayerUnit->UpdateMode(NewHeroObject(modId, mBattleRootObject));
}

BattleViewPtr BattleScene::AddEnemyUnitByData(const BattleUnitPtr& data) {
  const bool isCommon = data->mEnemyType == EnemyBaseType::Common;
  // The puff is shown at once on the bottom layer, while the enemy itself is given an appear time
  // of half a second at Init below. Enemies of other kinds get neither the puff nor the wait.
  if (isCommon) ShowEffect("CommonAppear", {.position = data->Pos(), .layer = BattleObjectHierarchyType::BOTTOM_LAYER});

  auto view = std::make_shared<BattleBaseObjectUnit>();
  // The view keeps the pool's entry and not just the node, so that it holds what it took from the
  // pool.
  view->mObjectPoolData = GetObjectByKeyInPool(kUnitTemplateFolder + data->mUnitMod, nullptr);
  Node* object = view->mObjectPoolData->mObject;
  // Place and size are set anew on each take, so it does not matter what the object was used for
  // before. The size comes from the enemy's Shape attribute: at 1.5 the object is half as large
  // again as at 1.
  object->SetLocalPosition(data->mPos);
  object->SetScale(data->Attribute(AttributeType::Shape));
  view->Init(data, object, isCommon ? kEnemyAppearSeconds : 0);
  AddBattleUnit(view);
  return view;
}

EffectViewPtr BattleScene::CreateEffectUnit(const std::string& effectName, float angle, float scale) {
  return NamedEffect(effectName, angle, scale, EffectUnitType::COMMON);
}

EffectViewPtr BattleScene::CreateEffectUnit(Node* look, float angle, float scale) {
  auto view = std::make_shared<BattleEffectObjectUnit>();
  view->InitByEffectObj(look, angle, scale, EffectUnitType::COMMON, true);
  return view;
}

EffectViewPtr BattleScene::CreateItemUnit(const std::string& name, Vec2 startPos, float angle, float scale) {
  EffectViewPtr view = NamedEffect(name, angle, scale, EffectUnitType::ITEM);
  // Unlike the rewards below, an item is put straight at its place: it gets no start position, no
  // delay and no StartAnim, but a limit of eight seconds on its stay.
  auto& item = view->Data<BattleEffectItemData>();
  item.SetPosWithOutZ(startPos);
  item.mCanExistTime = kElementItemSeconds;
  return view;
}

EffectViewPtr BattleScene::CreateRewardGoldUnit(Vec2 startPos, float angle, float scale, float delay) {
  EffectViewPtr view = NamedEffect("BattleRewardGold", angle, scale, EffectUnitType::BOX);
  // The order is the same in each reward factory: Ready sets start and delay, then come the fields
  // of that kind, and StartAnim is last so that it finds them filled in.
  auto& coin = Ready<BattleEffectBoxData>(view, startPos, delay);
  coin.mIsNeedGet = true;
  // Coins and purses share the BOX type and the same model. The quality is what tells them apart,
  // so it has to be set in both factories.
  coin.mBoxQuality = BattleEffectBoxData::kGoldQuality;
  coin.StartAnim();
  return view;
}

EffectViewPtr BattleScene::CreateRewardTreasureMoneyUnit(Vec2 startPos, int money) {
  EffectViewPtr view = NamedEffect("BattleRewardTreasureMoney", 0, 1, EffectUnitType::BOX);
  auto& purse = Ready<BattleEffectBoxData>(view, startPos, 0);
  // The purse carries its amount with it, so several purses on the field can be worth different
  // sums.
  purse.mGetNum = money;
  purse.mIsNeedReturn = true;
  purse.mBoxQuality = BattleEffectBoxData::kTreasureMoneyQuality;
  purse.StartAnim();
  return view;
}

EffectViewPtr BattleScene::CreateMysticalTreasureUnit(const std::string& id, Vec2 startPos, float angle, float scale,
                                                      float delay) {
  // The table is asked before a view is made. An unknown id is logged and gives null, so callers
  // have to test the result before they place it.
  const auto* surprise = StaticChapterMysticalTreasure::GetChapterMysticalTreasure(id);
  if (!surprise) {
    Log::Error("There is no surprise {}", id);
    return nullptr;
  }
  // The look is named by the table row, while the model below remembers the id. Two surprises may
  // thus share a look and still be told apart.
  EffectViewPtr view = NamedEffect(surprise->Res, angle, scale, EffectUnitType::MYSTICAL_TREASURE);
  auto& chest = Ready<BattleEffectMysticalTreasureData>(view, startPos, delay);
  chest.mMysticalTreasureId = id;
  chest.StartAnim();
  return view;
}

EffectViewPtr BattleScene::CreateRewardExpUnit(const std::string& id, Vec2 startPos, float angle, float scale,
                                               float delay) {
  EffectViewPtr view = NamedEffect(id, angle, scale, EffectUnitType::EXP);
  auto& orb = Ready<BattleEffectExpData>(view, startPos, delay);
  // One id marks the orb of the lesson. The same flag decides whether the orb needs to return and
  // which way its animation starts, so the two cannot disagree.
  const bool isGuide = id == kGuideOrb;
  orb.mIsNeedReturn = isGuide;
  orb.StartAnim(isGuide);
  return view;
}

EffectViewPtr BattleScene::CreateRewardItemUnit(const GoodsInfo& info, Vec2 startPos, float angle, float scale) {
  EffectViewPtr view = NamedEffect("BattleRewardItem", angle, scale, EffectUnitType::REWARD_ITEM);
  // Frame and icon are changed together or not at all. Goods without a picture keep both as the
  // template has them, so a quality frame does not end up around a foreign icon.
  if (const std::string icon = IconOf(info); !icon.empty()) {
    Dress(*view->mObj, "SpriteQuality", fmt::format("Common/QualityUI/battle_baowu_light{}", info.quality));
    Dress(*view->mObj, "SpriteIcon", icon);
  }
  // The model needs nothing beyond start and delay, so the animation starts right on what Ready
  // returns.
  Ready<BattleEffectRewardData>(view, startPos, 0).StartAnim();
  return view;
}

EffectViewPtr BattleScene::CreateTurretUnit(const TurretConfig& config, BattleUnitPtr creater, const std::string& name) {
  auto view = std::make_shared<BattleEffectTurretUnit>();
  // The foundation is the view's own object and has to exist before the gun is put on it. The
  // config and the creator follow once both parts are there.
  view->InitByEffectObj(config.mTurretFoundationRes, 0, 1, EffectUnitType::TURRET, false);
  view->SetTurretGunObject(config.mTurretGunRes);
  view->SetTurretConfig(config, std::move(creater));
  // The skill's name is stored in the companion model, which turrets and spirits have in common,
  // so both can be traced to their skill in the same way.
  view->Data<BattleCompanionData>().mBelongSkill = name;
  return view;
}

EffectViewPtr BattleScene::CreateSpiritUnit(const SpiritConfig& config, float angle, float scale, const std::string& name) {
  auto view = std::make_shared<BattleEffectSpiritUnit>();
  view->InitByEffectObj(config.mSpiritRes, angle, scale, EffectUnitType::SPIRIT, true);
  // The config is handed over after the object has been made, in the same order as for a turret.
  view->SetSpiritConfig(config);
  view->Data<BattleCompanionData>().mBelongSkill = name;
  return view;
}
