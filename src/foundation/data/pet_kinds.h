/*
 * Ties each pet to its own type of numbers, so that its skill values can be read without a cast.
 * NewPetDatabase makes the right record, DescribeData reads into it, and GetSkillValues draws on
 * what was read.
 */
#pragma once

#include <memory>

#include "foundation/data/pet_database.h"
#include "platform/assets/fields.h"

namespace tg {

/// A pet whose numbers are a `Data`.
template <std::derived_from<PetData> Data>
struct PetDatabaseOf : PetDatabase {
 protected:
  // Doesn't call the base, which would read the same key as plain PetData. Both pointers share one
  // object.
  void DescribeData(Fields& fields) override {
    fields.Required("data", own);
    data = own;
  }

  std::shared_ptr<const Data> own;
};

struct FalconDatabase : PetDatabaseOf<FalconData> {
 protected:
  SkillValues GetSkillValues() const override;
};

struct RexDatabase : PetDatabaseOf<RexData> {
 protected:
  SkillValues GetSkillValues() const override;
};

struct SylviaDatabase : PetDatabaseOf<SylviaData> {
 protected:
  SkillValues GetSkillValues() const override;
};

struct TitanDatabase : PetDatabaseOf<TitanData> {
 protected:
  SkillValues GetSkillValues() const override;
};

/// A blank record of the pet's own class.
std::unique_ptr<PetDatabase> NewPetDatabase(PetID id);

}  // namespace tg
