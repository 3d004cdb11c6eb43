#pragma once

namespace tg {

/// The common base of the design-data records.
struct DataAssetBase {};

}  // namespace tg
