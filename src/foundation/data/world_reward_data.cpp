/*
 * Reads a star reward, checks its goals against the saved stars, and keeps its collected flag in
 * the save under its world and name.
 */
#include "foundation/data/world_reward_data.h"

#include <algorithm>

#include "foundation/save/game_datas.h"
#include "platform/assets/fields.h"

namespace tg {
namespace {

constexpr std::string_view kNamePrefix = "World Reward ";

}  // namespace

void WorldRewardData::Star::Describe(Fields& fields) {
  fields.Required("gameLevel", gameLevel);
  fields.Required("stars", stars);
}

void WorldRewardData::Describe(Fields& fields) {
  int number = 0;
  fields.Required("number", number);
  fields.Required("world", world);
  fields.Required("gifts", gifts);
  fields.Optional("stars", stars);
  // The flag is looked up by this name, so a new number or prefix loses track of what was
  // collected.
  name = fmt::format("{}{}", kNamePrefix, number);
}

// Gives 12 for "World Reward 12". Comparing numbers puts 10 after 9, which comparing names would
// not.
int WorldRewardData::ParseName() const { return std::stoi(name.substr(kNamePrefix.size())); }

bool WorldRewardData::Claimable() const {
  // A reward without star goals is claimable at once, as all_of is true for an empty list.
  return std::ranges::all_of(stars, [this](const Star& needed) {
    return GameDatas::GetStarsTotal(world, needed.gameLevel) >= needed.stars;
  });
}

bool WorldRewardData::Collected() const { return GameDatas::IsCollectedWorldReward(world, name); }
void WorldRewardData::Collect() const { GameDatas::CollectedWorldReward(world, name); }

}  // namespace tg
