#pragma once

#include <string>
#include <string_view>

#include "platform/render/camera.h"

namespace tg {

/// Makes the camera of its object known by an id.
class CameraManager : public Component {
 public:
  static constexpr std::string_view kMain = "main";  ///< Films the battlefield or the menu's world.
  static constexpr std::string_view kUi = "ui";

  static Camera& GetCamera(std::string_view id);

  void Describe(Fields& fields) override { fields.Required("id", id); }
  void OnCreate() override;

  std::string id;
};

namespace PositionChanger {

/// The point that shows under camera `camTo` where `position` shows under `camFrom`.
Vec3 Change(Vec3 position, std::string_view camFrom, std::string_view camTo);

}  // namespace PositionChanger
}  // namespace tg
