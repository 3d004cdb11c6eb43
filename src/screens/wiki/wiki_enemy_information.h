#pragma once

#include "platform/scene/component.h"

namespace tg {

class TemplatePreview;
class Text;
struct EnemyDatabase;

/// An enemy's page: its picture, description and numbers.
class WikiEnemyInformation : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const EnemyDatabase& database);

 private:
  Handle<TemplatePreview> ren;
  Handle<Text> nameText, descriptionText, hpText, damageText, attackSpeedText, moveSpeedText;
};

}  // namespace tg
