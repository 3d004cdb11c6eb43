#pragma once

#include <string>

#include "foundation/util/singleton.h"

namespace tg {

class Text;

class ITowerInformation {
 public:
  struct Numbers {
    float damage, range, health, attackSpeed;
  };

  virtual Vec3 GetPosition() const = 0;
  virtual std::string GetDescribe() const = 0;
  virtual Numbers GetDatas() const = 0;

 protected:
  ~ITowerInformation() = default;
};

/// A card with a tower's description and numbers, which follows whatever it describes.
class TowerPopupInfomation : public Singleton<TowerPopupInfomation> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

  /// Null hides it.
  void Show(ITowerInformation* source);

 private:
  void ShowInfo();

  Handle<Text> describeText, damageText, rangeText, hpText, speedAttackText;
  Handle<ITowerInformation> info;
};

}  // namespace tg
