#pragma once

#include <string_view>

#include "foundation/util/singleton.h"

namespace tg {

class IPopup {
 public:
  /// Once a scene, before the popup is first used.
  virtual void InitPopup() {}

 protected:
  ~IPopup() = default;
};

/// The scene's popups, which are its children. They open on top of everything and close themselves.
class Popup_UIs : public Singleton<Popup_UIs> {
 public:
  /// Null if there is no such popup.
  template <class T>
  static T* OpenPopup(std::string_view popupName) {
    Object* popup = Find(popupName);
    if (!popup) return nullptr;
    popup->SetActive(true);
    return popup->Get<T>();
  }
  static bool IsPopupOpening(std::string_view popupName);
  static bool IsPopupOpening();

  void OnStart() override;

 private:
  static Object* Find(std::string_view popupName);
};

}  // namespace tg
