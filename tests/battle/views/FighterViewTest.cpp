/*
 * Plays short battle scenes and checks what the views show: fades over the hero, appearance, HP
 * bar, mirroring, boss death and entrances. A test places units or fires a shot, lets time run
 * with Wait, Step or WaitUntil, and then reads the view through the object's
 * mBattleBaseObjectUnit. Nodes are pooled, so several tests end one object and look at the next to
 * see that no old state is carried over. The fade tests pin the hero to the origin, and their
 * enemy positions are chosen relative to that.
 */
#include "battle/objects/Spawning.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"
#include "battle/views/HeroReveal.h"
#include "engine/motion/Skeleton.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/support/BattleTest.h"

using FighterViewTest = BattleTest;

namespace {

/// How much of the object's view shows, by the fade that keeps the hero in sight.
float Strength(const BattleBaseObjectData& object) {
  // A view without a Group counts as fully shown, so an object with no fade gives 1.
  const Group* fade = object.mBattleBaseObjectUnit->mObj->GetComponent<Group>();
  return fade ? fade->alpha : 1;
}

}  // namespace

TEST_F(FighterViewTest, WhatIsDrawnOverTheHeroFadesWhileItCoversItAndOnlyThen) {
  Hero().SetPosWithOutZ({0, 0});
  // A lower y is drawn nearer: -0.5 puts the first enemy over the hero at y 0, while 0.6 puts the
  // second behind it. The third is in front too, but 3 to the side, so it covers nothing.
  const BattleUnitPtr inFront = SpawnEnemy({0.3f, -0.5f});
  const BattleUnitPtr behind = SpawnEnemy({-0.3f, 0.6f});
  const BattleUnitPtr aside = SpawnEnemy({3, -0.5f});
  Wait(1);
  EXPECT_FLOAT_EQ(Strength(*inFront), HeroReveal::kCoveringAlpha);
  EXPECT_EQ(Strength(*behind), 1);
  EXPECT_EQ(Strength(*aside), 1);

  // An effect is drawn over the hero from anywhere in its layer.
  BattleEffectObjectData& hit = ShowEffect("HitCircular", {.position = {0, 1.2f}});
  // The fade may still be running after a tenth of a second, so only a drop below 1 is expected,
  // not the final alpha.
  Wait(0.1f);
  EXPECT_LT(Strength(hit), 1);
  hit.End();

  // At y -4 the enemy is still in front by order but clear of the hero, so its strength must
  // return through overlap alone.
  inFront->SetPosWithOutZ({0.3f, -4});
  Wait(HeroReveal::kFadeSeconds + 0.05f);
  EXPECT_EQ(Strength(*inFront), 1);

  // A view that leaves while faded gives its node back to the pool whole. It is the only one over the hero.
  const BattleUnitPtr fallen = SpawnEnemy({-0.3f, -0.5f});
  Wait(1);
  // Taken before the kill, because the dead unit lets go of its view. That the Ref still holds
  // afterwards shows that the node was pooled and not destroyed.
  const Ref<Group> fade = fallen->mBattleBaseObjectUnit->mObj->GetComponent<Group>();
  ASSERT_TRUE(fade);
  EXPECT_FLOAT_EQ(fade->alpha, HeroReveal::kCoveringAlpha);
  Kill(*fallen);
  ASSERT_TRUE(WaitUntil([&] { return !fallen->mBattleBaseObjectUnit || !fallen->mBattleBaseObjectUnit->mObj; }, 5));
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->alpha, 1);

  // Fades that have come back to full strength are let go, so that a step need not look at their views again.
  EXPECT_TRUE(WaitUntil([] { return Battle().mScene->Reveal().FadesRunning() == 0; }, 3));
}

TEST_F(FighterViewTest, ViewsShareTheFadeOnlyWithThoseOverTheSamePartOfTheHero) {
  Hero().SetPosWithOutZ({0, 0});
  // Each crowd is a list of stacks over the hero: the enemies of a stack stand on one spot, and no two stacks overlap.
  const auto stack = [](int count, float x, float drift) {
    // Each place is 0.1 lower than the last and shifted by drift: stack(3, -0.9, -0.05) gives
    // (-0.9, -0.2), (-0.95, -0.3) and (-1, -0.4). The negative drift leads away from the neighbour
    // at 0.9.
    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) {
      places.emplace_back(x + drift * static_cast<float>(i), -0.2f - 0.1f * static_cast<float>(i));
    }
    return places;
  };
  const float apart = 0.9f;
  const struct {
    const char* crowd;
    std::vector<std::vector<Vec2>> stacks;
  } cases[] = {{"one alone", {stack(1, 0.3f, 0)}},
               {"two side by side", {stack(1, -apart, 0), stack(1, apart, 0)}},
               {"two on one spot", {stack(2, 0, 0.1f)}},
               {"four on one spot", {stack(4, 0, 0.1f)}},
               {"eight on one spot", {stack(8, 0, 0.05f)}},
               {"three on one spot beside one alone", {stack(3, -apart, -0.05f), stack(1, apart, 0)}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.crowd);
    std::vector<std::vector<BattleUnitPtr>> crowd;
    for (const std::vector<Vec2>& places : test.stacks) {
      crowd.emplace_back();
      for (Vec2 place : places) crowd.back().push_back(SpawnEnemy(place));
    }
    Wait(1);
    const Rect hero = DrawnArea(*Hero().mBattleBaseObjectUnit);
    for (size_t i = 0; i < crowd.size(); ++i) {
      float heroShowing = 1;
      for (const BattleUnitPtr& enemy : crowd[i]) {
        const Rect area = DrawnArea(*enemy->mBattleBaseObjectUnit);
        ASSERT_TRUE(area.Overlaps(hero));
        // Later stacks are enough, as overlap works both ways. Should the drawn sizes change so
        // that stacks touch, the test stops here instead of judging a wrong layout.
        for (size_t other = i + 1; other < crowd.size(); ++other) {
          for (const BattleUnitPtr& neighbour : crowd[other]) {
            ASSERT_FALSE(area.Overlaps(DrawnArea(*neighbour->mBattleBaseObjectUnit)));
          }
        }
        const float strength = Strength(*enemy);
        // A view lets through 1 minus its alpha, and layers multiply.
        heroShowing *= 1 - strength;
        if (crowd[i].size() == 1) {
          EXPECT_FLOAT_EQ(strength, HeroReveal::kCoveringAlpha);
        } else {
          EXPECT_GE(strength, 0.15f);
          EXPECT_LT(strength, HeroReveal::kCoveringAlpha);
        }
      }
      // At the lowest strength allowed, 0.15, four layers let through 0.85 to the fourth, about
      // 0.52, but eight only about 0.27. Half the hero can therefore not be asked of the stack of
      // eight.
      if (crowd[i].size() <= 4) {
        EXPECT_GE(heroShowing, 0.5f) << "through a stack of " << crowd[i].size();
      }
    }
    for (const std::vector<BattleUnitPtr>& enemies : crowd) {
      for (const BattleUnitPtr& enemy : enemies) enemy->End();
    }
    // Fades of the ended crowd must be gone first, or they could still count when the next crowd
    // stands in the same places.
    ASSERT_TRUE(WaitUntil([] { return Battle().mScene->Reveal().FadesRunning() == 0; }, 3));
  }
}

TEST_F(FighterViewTest, AnEnemyCannotBeSeenOrHitUntilItHasAppeared) {
  const BattleViewPtr view = Battle().CreateEnemyUnitByConfig({"gou1", {5, 5}});
  const BattleUnitObjectData& dog = *view->mBaseObjectData->AsFighter();
  Wait(0.4f);
  // The view has no height at 0.4 seconds and its full height at 0.6, and the enemy becomes
  // hittable along with it.
  EXPECT_EQ(view->mObj->Scale().y, 0);
  EXPECT_FALSE(dog.IsEnableAttacked());
  Wait(0.2f);
  EXPECT_EQ(view->mObj->Scale().y, dog.Attribute(AttributeType::Shape));
  EXPECT_TRUE(dog.IsEnableAttacked());
}

TEST_F(FighterViewTest, TheHpBarStaysForAWhileAfterTheLastHitAndIsNeverMirrored) {
  const BattleUnitPtr dummy = SpawnEnemy({-3, 0});
  const BattleUnitConfig& config = *dummy->mBattleBaseObjectUnit->mBattleUnitConfig;
  // The second hit restarts the bar's time: 7 seconds after the first and 3.5 after the second it
  // still shows, and at 4.5 it is gone.
  for (int hit = 0; hit < 2; ++hit) {
    dummy->Onhurt(*Hero().GetBattleHurtData(25));
    Wait(3.5f);
  }
  EXPECT_TRUE(config.mHpBarObject->IsActive());
  EXPECT_EQ(config.mHpBarValue2->fillAmount, 0.5f);
  // The node is mirrored by a negative x scale, which the bar must cancel to stay positive in
  // world space.
  EXPECT_LT(config.GetNode()->Scale().x, 0);
  EXPECT_GT(config.mHpBarObject->WorldScale().x, 0);
  Wait(1);
  EXPECT_FALSE(config.mHpBarObject->IsActive());
}

TEST_F(FighterViewTest, AFallenBossFreezesAndItsSuccessorLooksFresh) {
  const BattleUnitPtr boss = SpawnEnemy({0, 5}, "boss1");
  Node* body = boss->mBattleBaseObjectUnit->mObj;
  // This reference points into the pooled node, so it stays usable for the successor only because
  // that node is reused, which the ASSERT_EQ below confirms.
  const Material& material = body->GetComponentInChildren<Skeleton>()->material;
  boss->mIsBoss = true;
  boss->mIsDead = true;
  Wait(1);
  EXPECT_TRUE(boss->mIsActive);
  EXPECT_EQ(material.negative, 1);
  boss->mBattleBaseObjectUnit->StartBossDeadAnim();
  Wait(0.6f);
  EXPECT_FALSE(boss->mIsActive);

  ASSERT_EQ(SpawnEnemy({0, 5}, "boss1")->mBattleBaseObjectUnit->mObj, body);
  EXPECT_EQ(material.negative, 0);
  EXPECT_EQ(material.fade, 0);
}

TEST_F(FighterViewTest, EachKindOfEntranceEndsInTheMiddleInItsOwnTime) {
  const struct {
    const char* id;
    float y, seconds;
    const char* words;
  } cases[] = {{"jy1", 0, 3.2f, "给我死吧！"},
               {"boss1", -1, 3.6f, "感受痛苦吧！"},
               {"boss2", -1, 2.5f, ""},
               {"boss4", -1, 2.5f, ""}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    const BattleUnitPtr fighter = SpawnEnemy({2, 5}, test.id);
    fighter->mBattleBaseObjectUnit->StartComing();
    // Each entrance is bracketed by 0.15 seconds: "jy1" is still coming at 3.05, already in its
    // final place, and done at 3.35.
    Wait(test.seconds - 0.15f);
    EXPECT_THAT(fighter->Pos(), IsAt(0, test.y));
    EXPECT_TRUE(fighter->mIsComing);
    EXPECT_EQ(fighter->mBattleBaseObjectUnit->mBattleUnitConfig->mTextTalk->text, test.words);
    Wait(0.3f);
    EXPECT_FALSE(fighter->mIsComing);
    fighter->End();
  }
}

TEST_F(FighterViewTest, ABulletDrawnFromTheSideKeepsItsBackUp) {
  CommonBulletConfig recipe;
  recipe.mBulletRes = Resources::LoadTemplate("Battle/Bullet/FireDragon");
  // The second dragon is the first one's pooled object.
  for (const auto& [direction, scale] : {std::pair(170, -1), std::pair(10, 1)}) {
    // Direction 170 points left, where a plain rotation would turn the picture upside down, so y
    // is flipped. Direction 10 must undo the flip left on the reused node.
    const BattleBulletPtr dragon = FireBullet(Hero(), recipe, {0, 0}, direction);
    Step();
    EXPECT_EQ(dragon->mBattleBaseObjectUnit->mObj->Scale().y, scale);
    dragon->End();
    Step();
  }
}
