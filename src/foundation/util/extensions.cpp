/*
 * Helpers that turn objects towards a point, measure along paths and format values as text. They
 * share no state.
 */
#include "foundation/util/extensions.h"

#include "foundation/util/object_properties.h"
#include "foundation/util/quaternion_2d.h"

namespace tg::Extensions {

void FlipTo(Object& body, int startDirection, Vec3 pos) {
  const float dx = pos.x - body.Position().x;
  // With a `startDirection` of 1, a target to the left gives a negative product and so a flip. One
  // straight above or below keeps the present facing.
  if (dx != 0) body.SetFlipped(dx * startDirection < 0);
}

void LookAt(Object& object, Vec2 startDirection, Vec3 pos) {
  // Undoes a flip left by `FlipTo`, since the angle is worked out for the unflipped direction.
  object.SetFlipped(false);
  object.SetAngle(
      Quaternion2D::FromToRotation(startDirection, Normalized(Vec2(pos - object.Position()))));
}

Vec3 Center(const Object& object) {
  const ObjectProperties* properties = object.Get<ObjectProperties>();
  return properties ? properties->Center() : object.Position();
}

float GetLengthPath(std::span<const Vec3> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

Vec3 GetPositionAtDistance(std::span<const Vec3> points, float distance) {
  // On points at 0, 3 and 5 of a line, a distance of 4 uses up 3 on the first stretch and ends
  // halfway along the second. Past the end, the last point is given.
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    if (distance <= length) {
      // Two equal points have no length to divide by.
      return length == 0 ? points[i] : glm::mix(points[i - 1], points[i], distance / length);
    }
    distance -= length;
  }
  return points.empty() ? Vec3(0) : points.back();
}

std::string ToHtml(Color color) {
  // The clamp keeps each part within two hex digits; 0.5 becomes 128, written 80.
  const auto byte = [](float part) { return std::lround(std::clamp(part, 0.f, 1.f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a));
}

std::string GetDisplay(std::chrono::duration<double> span) {
  // Negative spans count as 0 and fractions are cut off. 90061 seconds give "1d, 01:01:01".
  const auto seconds = static_cast<int64_t>(std::max(span.count(), 0.0));
  const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  return fmt::format("{}{:02}:{:02}:{:02}", days > 0 ? fmt::format("{}d, ", days) : "", hours % 24,
                     minutes % 60, seconds % 60);
}

float Round(float n, int decem) {
  const float scale = std::pow(10.f, static_cast<float>(decem));
  // Halves go to the even neighbour in the default rounding mode, so 2.5 with no decimals gives 2.
  return std::nearbyint(n * scale) / scale;
}

void SetOff(Component& component, float time) {
  Object& object = component.Owner();
  // A time of zero or less hides the object at once, without a timer.
  if (time <= 0) return object.SetActive(false);
  component.After(time, [&object] { object.SetActive(false); });
}

std::string SentenceCase(std::string text) {
  bool capitalDue = true;
  for (char& c : text) {
    const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
    if (capitalDue && lower) c = static_cast<char>(c - 'a' + 'A');
    // A capital stays due past spaces and digits until a letter takes it: "hi. 2 go" becomes "Hi.
    // 2 Go". Only the letters A to Z count.
    capitalDue = c == '.' || (capitalDue && !lower && !upper);
  }
  return text;
}

}  // namespace tg::Extensions
