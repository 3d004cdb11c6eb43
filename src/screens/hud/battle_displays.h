#pragma once

#include <vector>

#include "foundation/ui/ui_display.h"

namespace tg {

class Image;

class GoldDisplay : public UIDisplay {
  void Setup() override;
};

class HealthDisplay : public UIDisplay {
  void Setup() override;
};

/// How many enemies of the current wave are still to come.
class EnemiesCountDisplay : public UIDisplay {
  void Setup() override;
};

class WaveDisplay : public UIDisplay {
  void Setup() override;
};

/// Announces each wave as it starts. Its own animation hides it again.
class WaveNotification : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  void OnWaveChanged(std::pair<int, int> value);

  Handle<Text> waveText;
};

/// A flickering gauge of the wind, on a map that has one.
class WindDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetIntensity(float value);

  Handle<Image> right, left;
  Handle<Text> intensityText;
  float intensity = 0, max = 1;
};

/// Steps through the game's speeds. Every battle starts at the first.
class ButtonSpeedGame : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Select() { SetSpeedIndexCurrent((index + 1) % speeds.size()); }

 private:
  void SetSpeedIndexCurrent(int value);

  Handle<Text> speedText;
  std::vector<float> speeds{1, 1.5f, 2};
  int index = 0;
};

}  // namespace tg
