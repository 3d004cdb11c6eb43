/*
 * Redraws a row of gifts by hiding all previews and then taking one for each gift from the pool of
 * its template.
 */
#include "foundation/ui/reward_list.h"

#include "foundation/pool/pooling_object.h"
#include "foundation/ui/game_layout.h"

namespace tg {

void GiftPreview::Describe(Fields& fields) {
  fields.Required("countText", countText);
  fields.Action("OnClick", this, &GiftPreview::OnClick);
}

void GiftPreview::Setup(const Gift& value) {
  gift = value;
  countText->SetText(std::to_string(gift.count));
}

void GiftPreview::OnClick() { GameLayout::Instance()->PopNotice(gift.Description()); }

void RewardList::Setup(std::span<const Gift> gifts) {
  for (const auto& [source, previews] : pool) {
    for (GiftPreview* preview : previews) preview->Owner().SetActive(false);
  }
  for (const Gift& gift : gifts) {
    GiftPreview& preview =
        PoolingObject::LookUpFromPool(pool[&gift.Preview()], gift.Preview(), Owner());
    // A reused preview still has its old place among the children. Moving each to the end in turn
    // leaves them in the order of `gifts`.
    preview.Owner().SetSiblingIndex(Owner().Children().size() - 1);
    preview.Setup(gift);
  }
}

}  // namespace tg
