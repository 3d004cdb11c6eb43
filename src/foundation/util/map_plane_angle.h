#pragma once

/// The battlefield is a plane that leans away from the camera, so that what is higher on the map is
/// also farther off, and is drawn behind.
namespace tg::MapPlaneAngle {

inline constexpr float angle = 20;
inline constexpr float scaleZY =
    0.36397023f;  ///< The angle's tangent: depth for each unit of height.
inline constexpr float cosine = 0.93969262f;

}  // namespace tg::MapPlaneAngle
