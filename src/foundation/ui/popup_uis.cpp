#include "foundation/ui/popup_uis.h"

namespace tg {

bool Popup_UIs::IsPopupOpening(std::string_view popupName) {
  const Object* popup = Find(popupName);
  return popup && popup->IsActive();
}

bool Popup_UIs::IsPopupOpening() {
  return std::ranges::any_of(Instance()->Owner().Children(), &Object::IsActive);
}

void Popup_UIs::OnStart() {
  for (IPopup* popup : Owner().AllInChildren<IPopup>()) popup->InitPopup();
}

Object* Popup_UIs::Find(std::string_view popupName) {
  for (const auto& child : Instance()->Owner().Children()) {
    if (child->Name() == popupName) return child.get();
  }
  return nullptr;
}

}  // namespace tg
