/*
 * Reads scenery kinds, their rotors and map themes from content files. Each Describe binds fields
 * to members, and an optional field that is absent leaves the default from the header.
 */
#include "battle/map/map_style.h"

#include "platform/assets/fields.h"

namespace tg {

void Rotor::Describe(Fields& fields) {
  fields.Required("sprite", sprite);
  fields.Required("at", at);
  fields.Required("degreesPerSecond", degreesPerSecond);
}

void SceneryKind::Describe(Fields& fields) {
  // The sprite isn't a field of its own but follows from the entry's key: `oak` gives
  // "scenery/oak".
  sprite = "scenery/" + fields.Whole().Key();
  fields.Required("radius", radius);
  fields.Optional("height", height);
  fields.Optional("solid", solid);
  fields.Optional("flat", flat);
  fields.Optional("sways", sways);
  fields.Optional("habitat", habitat);
  fields.Optional("rotor", rotor);
}

void MapTheme::Describe(Fields& fields) {
  fields.Required("ambience", ambience);
  fields.Required("turf", turf);
  fields.Required("road", road);
  fields.Required("water", water);
  fields.Required("rock", rock);
  fields.Required("shore", shore);
  fields.Required("shade", shade);
  fields.Required("tuft", tuft);
  fields.Optional("flowers", flowers);
  fields.Optional("grass", grass);
  fields.Required("groups", groups);
  // Themes may name other groups freely, but these two must be present.
  fields.Check(groups.contains("border") && groups.contains("litter"),
               "a theme needs the groups border and litter");
}

}  // namespace tg
