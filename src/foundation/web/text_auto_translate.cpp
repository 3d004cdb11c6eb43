/*
 * Sends the text that the label shows at its start to the translator, and replaces it with the
 * answer.
 */
#include "foundation/web/text_auto_translate.h"

#include <string>

#include "foundation/web/translator.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"

namespace tg {

void TextAutoTranslate::OnStart() {
  const Handle<Text> label = Get<Text>();
  if (!label) return;
  Translator::Translate(label->GetText(), Device::Current().CultureName(),
                        [label](const std::string& translated) {
                          // The label may have been destroyed while the request ran.
                          if (label) label->SetText(translated);
                        });
}

}  // namespace tg
