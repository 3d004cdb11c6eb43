#pragma once

#include <vector>

#include "battle/movement/movement.h"
#include "combatants/towers/tower_element.h"
#include "platform/scene/template.h"

// The turret and storm towers: blows that hit an area.

namespace tg {

class ParticleTimer;

class SiegeTower_Data : public Tower_Data {
 public:
  float Damage() const override;
  /// The third and the fourth rank skill each shorten it.
  float TimeAttack() const override;
};

class SiegeTower_Attack : public TowerTarget_Attack {
 public:
  float RangeExplosive() const;
};

class TowerTurret_Data : public SiegeTower_Data {};

/// Its first branch walks off as a robot, and leaves the placement free.
class TowerTurret_Attack : public SiegeTower_Attack {
 public:
  void Describe(Fields& fields) override;

  bool ExplosiveSpread() const { return data->AtRank(1, true); }

 private:
  void OnLevelChanged(int level, int branch, int levelBranch) override;
  void TransformToAlly();

  const Template* robotSource = nullptr;
};

class TowerTurretElement_Attack : public AnimatedElement {
 public:
  void Describe(Fields& fields) override;
  void Attack() override;

 private:
  void Fire() override;

  const Template* cannonBallSource = nullptr;
  Handle<Object> posAttack;
  Vec3 aim{0};  ///< Where the target stood, in case it leaves the field before the shot.
};

/// Calls a shower of meteorites down on one target.
class TowerTurretElement_Meteorite : public TowerElement_SkillAction {
 public:
  void Describe(Fields& fields) override { fields.Required("meteoriteSource", meteoriteSource); }
  float TimeAction() const override { return QuickerByLevel(30); }

 private:
  bool Action() override;
  Routine IEFire(PointGetter target);

  const Template* meteoriteSource = nullptr;
};

class TowerStorm_Data : public SiegeTower_Data {};

class TowerStorm_Attack : public SiegeTower_Attack {
 public:
  /// Drawn anew each time.
  int MaxAttack() const;
};

/// Marks where its targets stand, and strikes there whether or not they have moved on.
class TowerStormElement_Attack : public AnimatedElement {
 public:
  void Describe(Fields& fields) override;
  void Attack() override;

 private:
  void Fire() override;

  const Template *lightningSource = nullptr, *hintSource = nullptr;
  std::vector<Vec3> pointAttacks;
};

/// Crackles at everything close to the tower.
class TowerStorm_LightningAround : public TowerElement_SkillAction {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  float TimeAction() const override { return 10; }

 private:
  bool Action() override;
  Routine IEBurst();
  float Reach() const { return data->Range() * 0.7f; }

  Handle<ParticleTimer> particleTimer;
  Handle<Object> rangeObj;
};

/// A run of great strikes on targets picked at random.
class TowerStorm_LightningEmpowered : public TowerElement_SkillAction {
 public:
  void Describe(Fields& fields) override { fields.Required("lightningSource", lightningSource); }
  float TimeAction() const override { return 20; }

 private:
  bool Action() override;
  Routine IEStrikes(std::vector<PointGetter> targets);

  const Template* lightningSource = nullptr;
};

}  // namespace tg
