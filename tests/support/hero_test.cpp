/*
 * Puts one hero, with a pet if asked, on the first stage and stops the waves. `Enter` comes first,
 * since the other methods need its scene and most need `hero`; places are offsets from a fixed
 * start, not from where the hero is now.
 */
#include "support/hero_test.h"

#include "app/start_up.h"
#include "battle/combat/find_target.h"
#include "battle/combat/object_manager.h"
#include "battle/combat/object_take_damage.h"
#include "battle/controller/hero_manager.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/heroes/hero_skill.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "foundation/util/extensions.h"
#include "platform/scene/scene.h"
#include "screens/lessons/game_play_tutorial_stage.h"

namespace tg {
namespace {

constexpr Vec2 kStart{0.5f, -2.1f};

}  // namespace

void HeroTest::Enter(HeroID id, int level, PetID pet, int petLevel) {
  // Starts another run, now with the usual first scene. The save is filled between this and
  // loading the battle, which has to find the hero in it.
  StartUp();
  GameDatas::UnlockHero(id);
  GameDatas::SetLevelHero(id, level);
  GameDatas::SetHeroesUsed({id});
  if (pet != PetID::none) {
    GameDatas::SetLevelPet(pet, petLevel);
    GameDatas::SetHeroEquipped(pet, id);
  }
  GameSetup::SetStageSelected(1);
  GamePlay_Tutorial_Stage::CleanAll();
  Scene::LoadNow("GamePlay");
  Step(2);
  GamePlay_SpawnEnemies::Instance()->StopRoutines();
  hero = Scene::Root().RequireInChildren<HeroManager>()->Heroes().at(0);
  for (Object* unit : FindTarget::GetTargets(
           hero->Position(), 2,
           LayerMask::Of(LayerNamed("Ally")) | LayerMask::Of(LayerNamed("Pet")))) {
    const Vec3 place = At(unit == hero ? Vec2(0) : Vec2(-0.5f, 0));
    unit->SetPosition(place);
    // Without a new destination a unit could walk back to where it was heading.
    unit->Require<Ally_Controller>()->SetDestination(place);
  }
}

Object& HeroTest::Dummy(Vec2 offset) {
  Object& dummy = Spawn(fmt::format(R"(
extends: enemies/base
with: {{art: enemies/goblin}}
Enemy_Data: {{data: {{maxHp: {}, price: 1, life: 1}}}})",
                                    kDummyHealth));
  dummy.SetPosition(At(offset));
  dummy.Require<ObjectManager>()->Init();
  return dummy;
}

Vec3 HeroTest::At(Vec2 offset) const { return Extensions::ToPos2D(kStart + offset); }

void HeroTest::Cast(Vec2 offset) { hero->Require<Hero_Skill>()->StartAction(At(offset), nullptr); }

void HeroTest::SetIntrinsics(float first, float second, float third) {
  // Changes a copy, so the record that the stats came from stays as it is. The cast requires a
  // hero whose data is a `HeroIntrinsicData`.
  std::shared_ptr<HeroData> stats = Stats().Clone();
  auto& own = static_cast<HeroIntrinsicData&>(*stats);
  own.percentIntrinsic1 = first;
  own.percentIntrinsic2 = second;
  own.percentIntrinsic3 = third;
  Data(*hero).data = stats;
}

void HeroTest::KnockDown(Object& unit) { unit.Require<Object_TakeDamage>()->Execution(); }

std::vector<Object*> HeroTest::On(std::string_view layer) const {
  // Looks within 6 units of the start, wherever the hero has gone.
  return FindTarget::GetTargets(At(Vec2(0)), 6, LayerMask::Of(LayerNamed(layer)));
}

}  // namespace tg
