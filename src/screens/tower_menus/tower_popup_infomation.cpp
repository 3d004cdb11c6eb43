/*
 * Shows a card for one information source and moves it along with that source every late frame.
 * Text and numbers are read once per Show, so a change in them appears only when Show is called
 * again.
 */
#include "screens/tower_menus/tower_popup_infomation.h"

#include "platform/ui/text.h"

namespace tg {
namespace {

void ShowRow(Text& label, float number) {
  label.SetText(fmt::format("{}", number));
  // The label's parent is hidden with it, so a number of 0 removes the whole row.
  label.Owner().Parent()->SetActive(number > 0);
}

}  // namespace

void TowerPopupInfomation::Describe(Fields& fields) {
  fields.Required("describeText", describeText);
  fields.Required("damageText", damageText);
  fields.Required("rangeText", rangeText);
  fields.Required("hpText", hpText);
  fields.Required("speedAttackText", speedAttackText);
}

void TowerPopupInfomation::OnCreate() {
  Singleton::OnCreate();
  Show(nullptr);
}

void TowerPopupInfomation::OnLateFrame() {
  if (info) Owner().SetPosition(info->GetPosition());
}

void TowerPopupInfomation::Show(ITowerInformation* source) {
  info = source;
  Owner().SetActive(source);
  if (source) ShowInfo();
}

void TowerPopupInfomation::ShowInfo() {
  const ITowerInformation::Numbers numbers = info->GetDatas();
  describeText->SetText(info->GetDescribe());
  ShowRow(*damageText, numbers.damage);
  ShowRow(*rangeText, numbers.range);
  ShowRow(*hpText, numbers.health);
  ShowRow(*speedAttackText, numbers.attackSpeed);
  // Placed at once, so the card need not wait for the next late frame to leave its former
  // position.
  Owner().SetPosition(info->GetPosition());
}

}  // namespace tg
