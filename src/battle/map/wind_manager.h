#pragma once

#include "foundation/util/singleton.h"

namespace tg {

/// The wind of a map that has one. It blows toward larger x while its intensity is positive.
class WindManager : public Singleton<WindManager> {
 public:
  void Describe(Fields& fields) override { fields.Optional("maxIntensity", maxIntensity); }
  void OnStart() override { StartRoutine(IEBlow()); }

  float Intensity() const { return intensity; }
  void SetIntensity(float value);

  float maxIntensity = 0.5f;

 private:
  Routine IEBlow();

  float intensity = 0;
};

}  // namespace tg
