/*
 * Finds popups by name among the direct children of the one instance, and counts one as open while
 * its object is active. At the start, the whole tree below is walked to prepare them.
 */
#include "foundation/ui/popup_uis.h"

namespace tg {
namespace {

void InitPopupsUnder(const Object& parent) {
  // By index, since a popup may add children.
  for (size_t i = 0; i < parent.Children().size(); ++i) {
    const Object& child = *parent.Children()[i];
    if (IPopup* popup = child.Get<IPopup>()) popup->InitPopup();
    InitPopupsUnder(child);
  }
}

}  // namespace

bool Popup_UIs::IsPopupOpening(std::string_view popupName) {
  const Object* popup = Find(popupName);
  return popup && popup->IsActive();
}

bool Popup_UIs::IsPopupOpening() {
  // An active child counts here whether or not it has an `IPopup`.
  return std::ranges::any_of(Instance()->Owner().Children(), &Object::IsActive);
}

void Popup_UIs::OnStart() { InitPopupsUnder(Owner()); }

Object* Popup_UIs::Find(std::string_view popupName) {
  for (const auto& child : Instance()->Owner().Children()) {
    if (child->Name() == popupName) return child.get();
  }
  return nullptr;
}

}  // namespace tg
