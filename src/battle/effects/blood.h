#pragma once

#include "platform/scene/component.h"

namespace tg {

class CanvasGroup;
class Image;
class Object_Data;
class Text;

/// The health bar of the unit above it. It shows only while the unit is hurt and alive.
class Blood : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  void UpdateProgress(float health, float most);

 private:
  Handle<Image> bar;
  Handle<Text> bloodText;
  bool showOnMax = false;
  Handle<CanvasGroup> group;
  Handle<Object_Data> data;
};

}  // namespace tg
