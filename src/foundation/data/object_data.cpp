/*
 * Reads stat records whose class the content can choose. `NewStats` turns a class name into a
 * blank record, and `ReadStatFields` fills it through the virtual `Describe`, so a subclass gets
 * its own fields along with those of its bases. `ReadStats` in the header runs them in that order.
 */
#include "foundation/data/object_data.h"

#include "foundation/data/enemy_data.h"
#include "foundation/data/hero_data.h"
#include "foundation/data/pet_data.h"
#include "platform/assets/fields.h"

namespace tg {
namespace {

// Compares the name with that of each listed class in turn and makes the one that matches, or
// returns null when none does.
template <class... Kinds>
std::unique_ptr<ObjectData> NewNamed(std::string_view name) {
  std::unique_ptr<ObjectData> data;
  ((name == TypeName<Kinds>() ? void(data = std::make_unique<Kinds>()) : void()), ...);
  return data;
}

}  // namespace

void ObjectData::Describe(Fields& fields) {
  fields.Required("maxHp", maxHp);
  fields.Optional("recovery", recovery);
  fields.Optional("timeAttack", timeAttack);
  fields.Optional("range", range);
  fields.Optional("damage", damage);
  fields.Check(maxHp > 0, "'maxHp' must be above 0");
}

void CharacterData::Describe(Fields& fields) {
  ObjectData::Describe(fields);
  fields.Optional("speedMovement", speedMovement);
}

void ObjectMapData::Describe(Fields& fields) {
  CharacterData::Describe(fields);
  fields.Required("price", price);
}

std::unique_ptr<ObjectData> detail::NewStats(const Value& type) {
  // A new class of stats has to be listed here before a `type` field can name it.
  // `HeroIntrinsicData` can't be, since its `Clone` is pure virtual and no object of it can be
  // made.
  auto data = NewNamed<ObjectData, CharacterData, ObjectMapData, EnemyData, BossData,
                       Boss1Form1Data, Boss1Form2Data, Boss2Data, HeroData, HeroDazudeData,
                       HeroGrimstoneData, HeroSeleneData, HeroSwordsmanData, PetData, FalconData,
                       RexData, SylviaData, TitanData>(type.Text());
  if (!data) type.Fail("'{}' is not a kind of stats", type.Text());
  return data;
}

void detail::ReadStatFields(const Value& value, ObjectData& data) {
  Fields fields(value);
  // `ReadStats` has already used this field to choose the class, and it is not one of the numbers.
  fields.Skip("type");
  data.Describe(fields);
  fields.Finish();
}

}  // namespace tg
