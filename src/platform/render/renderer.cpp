/*
 * Offers a sorting group's order and camera as optional fields.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"

namespace tg {

void SortingGroup::Describe(Fields& fields) {
  fields.Optional("order", order);
  fields.Optional("camera", camera);
}

}  // namespace tg
