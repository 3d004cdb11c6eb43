#pragma once

#include <compare>

#include "foundation/data/enemy_id.h"
#include "foundation/data/path_type.h"
#include "foundation/data/record.h"

namespace tg {

struct ObjectData;

/// A kind of enemy, and whether the player has met it. Its numbers are on its template.
struct EnemyDatabase : Record {
  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override;
  std::strong_ordering CompareTo(const EnemyDatabase& other) const {
    return enemyID <=> other.enemyID;
  }

  const ObjectData& Data() const;
  std::string Description() const;
  bool Unlocked() const;
  void SetUnlocked(bool value) const;

  EnemyID enemyID = EnemyID::none;
  PathType pathType = PathType::road;
  const Template* source = nullptr;
  const Template* preview = nullptr;
  float timeSpawn = 0;
  bool randomPosition = false;  ///< Those of one row set out a little apart.
  int world = 0;                ///< Whose page of the encyclopedia lists it.
  std::string enemyName;
};

}  // namespace tg
