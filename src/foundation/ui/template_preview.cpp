/*
 * Swaps the live copy when the template changes, and keeps it when the same one is set again.
 */
#include "foundation/ui/template_preview.h"

namespace tg {

void TemplatePreview::SetTemplate(const Template* source) {
  if (std::exchange(templateOld, source) == source) return;
  if (Object* old = std::exchange(liveCopy, nullptr)) {
    old->SetActive(false);
    old->Destroy();
  }
  if (!source) return;
  // Starts inactive, so that place, scale and layer are set before it shows.
  liveCopy = &source->InstantiateInactive(&Owner());
  liveCopy->SetLocalPosition(Vec3(0));
  liveCopy->SetScale(1);
  liveCopy->SetLayer(Owner().GetLayer());
  liveCopy->SetActive(true);
}

}  // namespace tg
