/*
 * Holds the skill numbers of the pets on top of those of a character. The members start at 0 and
 * are filled through Describe; Clone then yields a separate copy, which can be changed without
 * touching the record.
 */
#pragma once

#include <memory>

#include "foundation/data/object_data.h"

namespace tg {

/// The numbers of a pet. Each pet's subclass adds those of its two skills.
struct PetData : CharacterData {
  // Each subclass has to override this with its own type. Left out, this version would copy just
  // the PetData part, and the skill numbers would be lost.
  virtual std::unique_ptr<PetData> Clone() const { return std::make_unique<PetData>(*this); }
};

struct FalconData : PetData {
  void Describe(Fields& fields) override;
  std::unique_ptr<PetData> Clone() const override { return std::make_unique<FalconData>(*this); }

  float timeSkill1 = 0, percentWeakenSkill1 = 0, timeWeakenSkill1 = 0;
  float percentRangeSkill2 = 0;
};

struct RexData : PetData {
  void Describe(Fields& fields) override;
  std::unique_ptr<PetData> Clone() const override { return std::make_unique<RexData>(*this); }

  float timeSkill1 = 0, timeCloneSkill1 = 0;
  float timeSkill2 = 0, percentDamageSkill2 = 0, timeBuffSkill2 = 0;
};

struct SylviaData : PetData {
  void Describe(Fields& fields) override;
  std::unique_ptr<PetData> Clone() const override { return std::make_unique<SylviaData>(*this); }

  float timeSkill1 = 0, percentHealSkill1 = 0;
  float percentHealSkill2 = 0;
};

struct TitanData : PetData {
  void Describe(Fields& fields) override;
  std::unique_ptr<PetData> Clone() const override { return std::make_unique<TitanData>(*this); }

  float timeSkill1 = 0, timeShieldSkill1 = 0;
  float timeSkill2 = 0, damageSkill2 = 0, percentSlowSkill2 = 0, timeSlowSkill2 = 0;
};

}  // namespace tg
