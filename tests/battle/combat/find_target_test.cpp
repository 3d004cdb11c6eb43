#include "battle/combat/find_target.h"

#include <fmt/format.h>

#include "support/game_test.h"

namespace tg {
namespace {

/// A crowd of bodies of three sizes and depths, on a layer so full that its searches go through a
/// grid.
class FindTargetTest : public GameTest {
 protected:
  FindTargetTest() {
    // Fifteen to a row, in six rows.
    for (int i = 0; i < 90; ++i) {
      const int column = i % 15, row = i / 15;
      Spawn(fmt::format(
          "{{name: E{}, layer: Enemy, position: [{}, {}, {}], "
          "CircleCollider: {{radius: {}}}}}",
          i, float(column) * 0.7f, float(row) * 0.9f, (i % 4) * 0.3f, 0.2f + (i % 3) * 0.4f));
    }
  }

  const LayerMask enemies = LayerMask::Of(LayerNamed("Enemy"));
};

TEST_F(FindTargetTest, AReachFindsWhatTheConditionAloneFinds) {
  struct Case {
    Vec3 from;
    float reach;
    TargetSortType sort;
  };
  const Case cases[]{
      {{4, 2, 0.3f}, 1.5f, TargetSortType::nearest},
      {{4, 2, 0}, 0.6f, TargetSortType::farest},
      {{0, 0, 0}, 0, TargetSortType::none},
      {{9.8f, 4.5f, 0.9f}, 2.2f, TargetSortType::nearest},
      {{5, 3, 0.5f}, 30, TargetSortType::none},
  };
  for (const Case& search : cases) {
    SCOPED_TRACE(fmt::format("reach {}", search.reach));
    // As an attack asks: the body must come within the reach, and the search goes no farther
    // than its usual radius.
    const auto inReach = [&](const Object& target) {
      return FindTarget::AcceptTarget(target, search.from,
                                      search.reach + FindTarget::RadiusOf(target), enemies);
    };
    const std::vector<Object*> everyone = FindTarget::GetTargets(
        search.from, FindTarget::kSearchRadius, inReach, enemies, search.sort);
    EXPECT_EQ(FindTarget::GetTargets(search.from, FindTarget::kSearchRadius, inReach, enemies,
                                     search.sort, search.reach),
              everyone);
    EXPECT_FALSE(everyone.empty() && search.reach > 0);
  }
}

}  // namespace
}  // namespace tg
