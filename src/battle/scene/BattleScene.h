#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/BattleTypes.h"
#include "battle/scene/ObjectPool.h"
#include "battle/views/HeroReveal.h"
#include "engine/core/Component.h"
#include "engine/core/Params.h"
#include "guide/SpeechPlacement.h"

class BattleCamera;
class BattleEffectObjectUnit;
class Battlefield;
class BattleHud;
class BattleTutorial;
class BossStage;
class LineInput;
struct GoodsInfo;
struct SpiritConfig;
struct TurretConfig;

using EffectViewPtr = std::shared_ptr<BattleEffectObjectUnit>;

/// The root of the battle scene. It starts the battle, and its frame is the only thing that drives it: the model, the
/// views and the scene's parts (camera, battlefield, boss stage, line, HUD, tutorial) all advance from here by one
/// scaled step. The rest of the game reaches those parts through it.
class BattleScene : public Component {
 public:
  /// The template of the tutorial's experience orb.
  static constexpr const char* kGuideOrb = "BattleRewardExpGuide";

  static void Describe(Schema<BattleScene>& s);
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  /// A window that loses its focus takes the finger with it, as a pause does.
  void OnFocus(bool hasFocus) override;

  // Views (BattleSceneViews.cpp)

  /// The parent of every battle object.
  Node* BattleRootObject() const { return mBattleRootObject; }
  /// A new object comes under the battle root. Without a template, the key is a resource path.
  ObjectPoolData* GetObjectByKeyInPool(const std::string& key, Node* templateObject);
  /// The view is stepped from now on, until it asks to be destroyed.
  void AddBattleUnit(BattleViewPtr unit) { mBattleUnitList.push_back(std::move(unit)); }
  BattleViewPtr AddEnemyUnitByData(const BattleUnitPtr& data);
  /// Puts a new view's model in place and adds the view.
  void PlaceBattleUnit(BattleViewPtr unit, Vec2 position, BattleObjectHierarchyType layer);
  /// Gives the hero the body of the unit template `modId`.
  void ChangeHeroModel(const std::string& modId);

  // These register a model and return its view, which the caller places and adds.
  EffectViewPtr CreateEffectUnit(const std::string& effectName, float angle, float scale);
  EffectViewPtr CreateEffectUnit(Node* look, float angle, float scale);
  EffectViewPtr CreateItemUnit(const std::string& name, Vec2 startPos, float angle, float scale);
  EffectViewPtr CreateRewardGoldUnit(Vec2 startPos, float angle, float scale, float delay);
  EffectViewPtr CreateRewardTreasureMoneyUnit(Vec2 startPos, int money);
  /// Null, and logged, for an unknown surprise.
  EffectViewPtr CreateMysticalTreasureUnit(const std::string& id, Vec2 startPos, float angle, float scale, float delay);
  EffectViewPtr CreateRewardExpUnit(const std::string& id, Vec2 startPos, float angle, float scale, float delay);
  EffectViewPtr CreateRewardItemUnit(const GoodsInfo& info, Vec2 startPos, float angle, float scale);
  /// `name` is the skill that it belongs to.
  EffectViewPtr CreateTurretUnit(const TurretConfig& config, BattleUnitPtr creater, const std::string& name);
  EffectViewPtr CreateSpiritUnit(const SpiritConfig& config, float angle, float scale, const std::string& name);

  // The battlefield and the camera

  const Rect& Bounds() const { return mBounds; }
  float GetBattleLeftBoundary() const { return mBounds.min.x; }
  float GetBattleRightBoundary() const { return mBounds.max.x; }
  float GetBattleDownBoundary() const { return mBounds.min.y; }
  float GetBattleUpBoundary() const { return mBounds.max.y; }
  Vec2 ClampToBattlefield(Vec2 point) const { return glm::clamp(point, mBounds.min, mBounds.max); }
  /// Where the hero may stand and its lines may lead: the battlefield, less the strips that the bars would cover even
  /// with the camera at its limit.
  const Rect& HeroArea() const { return mHeroArea; }
  Vec2 ClampToHeroArea(Vec2 point) const { return glm::clamp(point, mHeroArea.min, mHeroArea.max); }
  void StartShake(float shakeTime = 1, float shakeStrength = 0.12f);
  /// Starts the hero's hit-stop.
  void StartStatic();
  void ChangeCameraScaleSize(float targetSize);
  void ResumeCameraScaleSize();

  // The course of the battle

  void Pause();
  void Resume();
  void StartBossAppear();
  void StartBossDead();
  /// Takes the line being drawn off the screen.
  void CancelLineAttack();
  /// Ends a drawing under way, if there is one, without an attack.
  void AbandonDrawing();
  /// The tutorial's try-out of another hero.
  void ChangeRole();
  /// Leaves for the home screen.
  void FinishSettlement();

  // The HUD and the tutorial

  void OnClick(const std::string& name);
  void OpenSelectTreasureDialog(Params parameters = {});
  void RefreshAutoFightPaint();
  void StartGetExpAnim();
  void EndTreasureShopAnim();
  void StartGuideEvent(const std::string& guideID);
  void EndGuideEvent(const std::string& guideID);
  /// Where the hero (kept in view), the foes and the ace lesson's ring are on the screen, for the master's speech in a
  /// lesson.
  SpeechSubjects::Seen FightersOnScreen() const;

  BattleViewPtr mPlayerUnit;
  Ref<BattleCamera> mCamera;
  Ref<Battlefield> mBattlefield;
  Ref<BattleHud> mHud;
  Ref<BattleTutorial> mTutorial;
  Ref<LineInput> mLineInput;
  /// What fades over the hero to keep it in sight.
  HeroReveal& Reveal() { return mHeroReveal; }

 private:
  void InitBattle();
  void CreateHeroView();
  void FillPools();
  void DecodeLooksAhead() const;
  void UpdateClock(float dt);
  void UpdateHeroArea();
  void EndAutoFight();
  void OpenAutoFightDialog();
  void BattleStep(float step);
  void UpdateViews(float step);
  void OnDebugClick(const std::string& name);

  Ref<BossStage> mBossStage;
  Ref<Node> mBattleRootObject;
  /// While it lasts the whole battle stands still.
  float mStaticTime = 0;

  bool mIsInitFinish = false;
  Rect mBounds;
  Rect mHeroArea;
  ObjectPool mPool;
  /// Every live view, in order of creation.
  std::vector<BattleViewPtr> mBattleUnitList;
  HeroReveal mHeroReveal;
};
