#pragma once

#include "foundation/ui/element_struct.h"
#include "platform/scene/component.h"

namespace tg {

class CustomImage;
class Image;
class PetProperties;
class Text;
struct PetDatabase;

/// One pet in the list, with the face of the hero that it goes with.
class PetElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(const PetDatabase& pet);
  void Select();
  void Selection(bool value) { selectionObj->SetActive(value); }
  const PetDatabase& Database() const { return *database; }

 private:
  Handle<CustomImage> icon;
  Handle<Image> heroEquippedIcon;
  Handle<Text> levelText;
  Handle<Object> selectionObj;  ///< The tab shows this pet.
  Handle<Object> selectedObj;   ///< It goes with a hero.
  Handle<Object> levelObj;
  const PetDatabase* database = nullptr;
};

/// The page of the hero board on which pets are unlocked, levelled and given to the selected hero.
class TabPets : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void SelectElement(PetElement& element);
  void Unlock();
  /// Gives the pet to the selected hero, in place of the one that it had.
  void Select();
  void Remove();
  void Upgrade();

 private:
  void GeneratePets();
  void Setup();
  const PetDatabase& Pet() const { return current->Database(); }

  ElementStruct<PetElement> petStruct;
  Handle<PetProperties> properties;
  Handle<Text> priceText, priceUpradeText;
  Handle<Object> buttonUnlock, buttonSelect, buttonRemove, buttonUpgrade;
  Handle<PetElement> current;
};

}  // namespace tg
