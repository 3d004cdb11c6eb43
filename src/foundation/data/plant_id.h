#pragma once

namespace tg {

/// What grows on a farm plot.
enum class PlantID { none, rice, watermelon, carrot };

}  // namespace tg
