#pragma once

#include <string>

#include "platform/scene/template.h"

namespace tg {

class MapLayout;

// A template lasts for the run, so each of these is made once a run for each map, and a map played
// again costs no more memory.

/// The objects of a map: its ground, roads, placements, hero points, scenery and living things.
/// `name` is that of the map's file.
const Template& MapTemplate(const std::string& name, const MapLayout& layout);

/// A map with nothing alive in it, to be shown in the interface: ground, plots and scenery.
const Template& MapPictureTemplate(const std::string& name, const MapLayout& layout);

/// Puts the map of the selected stage into the battle.
class GamePlay_LoadMap : public Component {
 public:
  void OnStart() override;
};

}  // namespace tg
