#pragma once

#include "platform/ui/image.h"

namespace tg {

/// An image that can be greyed, dimmed, tinted or reduced to a shadow of itself.
class CustomImage : public Image {
 public:
  void SetGrayScale(float value) { look.grey = value; }
  void SetBrightness(float value) { look.brightness = value; }
  void SetColor(Color color) { look.color = color; }
  /// Lifts its blacks, so that a picture tinted black still shows as a flat shape.
  void UseContrast(bool value) { look.dark = value ? Color::FromRgb(0x4a3a44) : kBlack; }
};

}  // namespace tg
