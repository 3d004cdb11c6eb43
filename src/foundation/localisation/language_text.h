#pragma once

#include <string>
#include <vector>

#include "foundation/localisation/language.h"
#include "platform/scene/component.h"

namespace tg {

/// Keeps the label of its object in the current language.
class LanguageText : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void SetText();

  TextKey key;
  /// What goes in place of "{0}", "{1}" and so on.
  std::vector<std::string> formats;
};

}  // namespace tg
