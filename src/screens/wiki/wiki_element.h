#pragma once

#include "foundation/ui/template_preview.h"
#include "platform/scene/component.h"

namespace tg {

/// A tile of the encyclopedia: a picture, or a lock until the player has come across its subject.
class WikiElement : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("ren", ren);
    fields.Required("lockObj", lockObj);
    fields.Required("selectionObj", selectionObj);
  }

  void Selection(bool value) { selectionObj->SetActive(value); }

 protected:
  void Show(const Template* preview, bool unlocked) {
    ren->SetTemplate(unlocked ? preview : nullptr);
    lockObj->SetActive(!unlocked);
  }

  Handle<TemplatePreview> ren;

 private:
  Handle<Object> lockObj, selectionObj;
};

}  // namespace tg
