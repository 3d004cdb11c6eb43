/*
 * Reads a crop from content; every field is required, among them timeGrow, by which CompareTo puts
 * the quickest crop first.
 */
#include "foundation/data/plant_database.h"

#include "platform/assets/sprite.h"
#include "platform/scene/template.h"

namespace tg {

void PlantDatabase::Describe(Fields& fields) {
  fields.Required("plantID", plantID);
  fields.Required("plantName", plantName);
  fields.Required("source", source);
  fields.Required("iconSeed", iconSeed);
  fields.Required("timeGrow", timeGrow);
  fields.Required("price", price);
  fields.Required("bonus", bonus);
}

}  // namespace tg
