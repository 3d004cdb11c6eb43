#pragma once

#include <array>
#include <compare>
#include <optional>

#include "foundation/data/game_level.h"
#include "foundation/data/progress_limits.h"
#include "foundation/data/record.h"
#include "foundation/data/tower_data.h"
#include "foundation/data/tower_id.h"

namespace tg {

class Object;
struct TowerDatabase;

/// The component that holds a tower's level, as its record sees it.
class ITowerDatabaseUser {
 public:
  virtual void SetDatabase(const TowerDatabase& database) = 0;

 protected:
  ~ITowerDatabaseUser() = default;
};

struct TowerTexture {
  void Describe(Fields& fields);

  const Sprite* icon = nullptr;
  const Sprite* iconBranch1 = nullptr;
  const Sprite* iconBranch2 = nullptr;
  std::array<const Sprite*, kTowerRankMax> iconSkills{};
};

/// A kind of tower: its levels, its pictures, and the rank skills that the player has bought.
/// tower_kinds.h has the subclass of each kind.
struct TowerDatabase : Record {
  /// A tower has this many plain levels, and then as many within one of two branches.
  static constexpr int kLevels = 3;
  static constexpr int kBranchLevel = kLevels + 1;

  template <class Row>
  using Rows = std::array<Row, kLevels>;

  struct SkillPrice {
    int stars = 0;
    GameLevel gameLevel = GameLevel::normal;  ///< The difficulty whose stars pay.

    bool operator==(const SkillPrice&) const = default;
  };

  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override;
  std::strong_ordering CompareTo(const TowerDatabase& other) const;

  /// Null when there is no such level.
  const TowerData* GetData(int level, int branch, int levelBranch) const {
    return LoadData(level, branch, levelBranch);
  }
  const TowerData* LoadData(int level, int branch, int levelBranch) const;
  int BuildPrice() const { return datas.front().price; }
  /// A pooled tower of this kind, which has been given this record.
  Object& GetTowerTemplate() const;

  /// How many rank skills are bought.
  int Rank() const;
  void SetRank(int value) const;
  bool IsSkillUnlocked(int skill) const { return skill <= Rank(); }
  SkillPrice GetPriceUnlockSkill(int skill) const;

  /// Whether the player has ever built this level (branch 0) or this branch (level 4).
  bool IsUnlocked(int level, int branch) const;
  void Unlock(int level, int branch) const;
  /// Whether the player is in its world or a later one.
  bool Unlocked() const;

  std::string GetDescribe(int level, int branch, int levelBranch) const;
  std::string GetNameSkill(int skill) const;
  std::string GetDescribeSkill(int skill) const;

  TowerID towerID = TowerID::none;
  std::string towerName;
  TowerTexture texture;
  const Template* source = nullptr;
  const Template* preview = nullptr;
  Rows<TowerData> datas, datasBranch1, datasBranch2;
  int world = 0;

 protected:
  using SkillValues = std::array<std::optional<float>, kTowerRankMax>;

  /// The number that the description of each rank skill shows.
  virtual SkillValues GetSkillValues() const { return {}; }

  template <class Row>
  static const Row* SelectRow(const Rows<Row>& plain, const Rows<Row>& branch1,
                              const Rows<Row>& branch2, int level, int branch, int levelBranch) {
    const auto at = [](const Rows<Row>& rows, int number) {
      return number >= 1 && number <= kLevels ? &rows[number - 1] : nullptr;
    };
    if (level != kBranchLevel) return at(plain, level);
    if (branch == 1) return at(branch1, levelBranch);
    return branch == 2 ? at(branch2, levelBranch) : nullptr;
  }
};

}  // namespace tg
