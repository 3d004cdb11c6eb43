#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/util/singleton.h"
#include "platform/assets/sprite.h"

namespace tg {

class Template;
struct Gift;

/// One flying icon. It follows a curve, and hides at its end.
class EffectMove : public Component {
 public:
  void Move(Vec3 positionMediate, const Object& end, float speed);

  std::function<void()> onEnd;
};

/// A shower of icons from one thing to another, in real time.
class BonusEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(Object& start, Object& target, const Sprite* iconBonus, std::function<void()> callBack);

 private:
  Routine ShowControl(Handle<Object> start, Handle<Object> target, const Sprite* iconBonus);

  const Template* source = nullptr;
  float radius = 1;
  int countSeed = 50;
  Vec2 speedSeed{1}, size{1};  ///< Each from least to most.
  std::function<void()> onEnd;
  std::vector<Handle<EffectMove>> listSeed;
};

/// Flies gems and crystals to their counters. It is only for show: the caller credits them.
class EffectManager : public Singleton<EffectManager> {
 public:
  static constexpr int kGem = 0, kCrystal = 1;

  void Describe(Fields& fields) override { fields.Required("popStructs", popStructs); }

  void Pop(int index, Object& from) { Pop(index, from, *popStructs.at(index).transform); }
  void Pop(int index, Object& from, Object& end);
  void PopGift(const Gift& gift, Object& from);

 private:
  struct PopStruct {
    void Describe(Fields& fields);

    Handle<Object> transform;
    const Sprite* icon = nullptr;
  };

  std::array<PopStruct, 2> popStructs;
};

}  // namespace tg
