#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/map_plane_angle.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/scene/random.h"

namespace tg {

inline constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1};

/// Small tools that every part of the game uses.
namespace Extensions {

/// Any one element; the type's default when there is none.
template <class List>
typename List::value_type RandomValue(const List& list) {
  if (list.empty()) return {};
  return list[Random().Int(0, list.size())];
}

inline bool Chance(float percent) { return Random().Int(0, 100) < percent; }

/// The factor that adds `percent` to a number; a negative one takes it off.
constexpr float PlusPercent(float percent) { return 1 + percent / 100; }

/// The one that counts of several percentages of a kind; 0 when there are none.
inline float Largest(std::span<const float> values) {
  return values.empty() ? 0 : *std::ranges::max_element(values);
}

/// Removes one occurrence, if there is one.
template <class T, class U>
void RemoveOne(std::vector<T>& list, const U& value) {
  if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

/// Turns a body that is drawn facing `startDirection`, 1 for right or -1 for left, to face `pos`.
void FlipTo(Object& body, int startDirection, Vec3 pos);

/// Turns an object that is drawn pointing along `startDirection` to point at `pos`.
void LookAt(Object& object, Vec2 startDirection, Vec3 pos);

/// The middle of the object's body, or its position if it doesn't say.
Vec3 Center(const Object& object);

/// The point of the battlefield that shows at `point`: its depth follows its height.
inline Vec3 ToPos2D(Vec2 point) { return {point, point.y * MapPlaneAngle::scaleZY}; }

float GetLengthPath(std::span<const Vec3> points);
/// The last point for any distance beyond the end.
Vec3 GetPositionAtDistance(std::span<const Vec3> points, float distance);

template <class T>
std::string ToColor(const T& value, std::string_view colorHTML) {
  return fmt::format("<color=#{}>{}</color>", colorHTML, value);
}

std::string ToHtml(Color color);

template <class T>
std::string ToColor(const T& value, Color color) {
  return ToColor(value, ToHtml(color));
}

template <class T>
std::string ToSize(const T& value, float percent) {
  return fmt::format("<size={}%>{}</size>", percent, value);
}

/// As in "00:59:30" or "2d, 05:03:09". A span that has run out shows as zero.
std::string GetDisplay(std::chrono::duration<double> span);

/// To `decem` decimal places; a tie goes to the even neighbour.
float Round(float n, int decem);

inline float Pow(float n, float p) { return std::pow(n, p); }

/// Deactivates the component's object after `time` seconds of game time; at once if there are none.
void SetOff(Component& component, float time);

inline bool EqualsLayer(const Object& object, LayerMask mask) {
  return mask.Has(object.GetLayer());
}

/// Whether a collider at the point belongs to an object that has a T.
template <class T>
bool OverlapPoint(Vec2 point) {
  return std::ranges::any_of(Physics::OverlapPoint(point),
                             [](const Collider* collider) { return collider->Get<T>(); });
}

/// Makes a capital of the first letter, and of the first after every full stop.
std::string SentenceCase(std::string text);

}  // namespace Extensions
}  // namespace tg
