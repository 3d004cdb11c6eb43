#pragma once

#include "platform/scene/template.h"

namespace tg {

/// Shows a copy of a template as its child. For one that is measured in world units, give this
/// object a scale of 100 or so.
class TemplatePreview : public Component {
 public:
  const Template* GetTemplate() const { return templateOld; }
  /// Null shows none.
  void SetTemplate(const Template* source);

  Object* LiveCopy() const { return liveCopy; }

 private:
  const Template* templateOld = nullptr;
  Handle<Object> liveCopy;
};

}  // namespace tg
