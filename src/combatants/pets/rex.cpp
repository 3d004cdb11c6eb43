/*
 * Gives Rex a skill that calls clones around him and a roar that powers up allies. Both act on
 * their clip's event. Clones are ordinary pets started through Pet_Data::Summon, but with no hero
 * and a limited life.
 */
#include "combatants/pets/rex.h"

#include "battle/combat/find_target.h"
#include "battle/combat/object_life.h"
#include "battle/combat/status_effects.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr int kClones = 3;
constexpr float kRoarRange = 5;

}  // namespace

void Rex_Skill1::Describe(Fields& fields) {
  Pet_AutoSkill::Describe(fields);
  fields.Required("cloneSource", cloneSource);
}

void Rex_Skill1::OnEventSkill() {
  for (int i = 0; i < kClones; ++i) {
    // The clones stand evenly on a circle of radius 1, at 0, 120 and 240 degrees. The float 360
    // keeps the division from being cut to whole degrees.
    const float angle = glm::radians(360.f * i / kClones);
    const Vec3 place = Position() + Extensions::ToPos2D({std::cos(angle), std::sin(angle)});
    // Clones share Rex's database entry, so they are worked out from the same record as he is.
    Pet_Data::Summon(*cloneSource, place, *data->database, nullptr)
        .Require<Object_Life>()
        ->SetTime(data->StatsAs<RexData>().timeCloneSkill1);
  }
}

void Rex_Skill2::Describe(Fields& fields) {
  Pet_AutoSkill::Describe(fields);
  fields.Required("layerTarget", layerTarget);
}

void Rex_Skill2::OnEventSkill() {
  const auto& stats = data->StatsAs<RexData>();
  for (const Object* ally : FindTarget::GetTargets(Position(), kRoarRange, layerTarget)) {
    Affect(*ally, &IPowerup::Powerup, stats.percentDamageSkill2, stats.timeBuffSkill2);
  }
}

}  // namespace tg
