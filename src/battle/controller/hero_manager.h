#pragma once

#include "platform/scene/template.h"

namespace tg {

/// Puts the chosen heroes on the map, and their portraits and skill buttons into the HUD.
class HeroManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override { Init(); }

  const std::vector<Handle<Object>>& Heroes() const { return heroes; }

 private:
  void Init();

  const Template *elementSource = nullptr, *elementSkillSource = nullptr;
  Handle<Object> elementParent, elementSkillParent;
  std::vector<Handle<Object>> heroes;
};

}  // namespace tg
