#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/template.h"

namespace tg {

/// Shows and hides the visuals of a unit's status effects, which are its children. Most units never
/// see most effects, so a child may also be made from `sources` when it is first shown.
class ObjectEffectManager : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("sources", sources); }

  void ActiveEffect(std::string_view effectName, bool value);
  void Cleans();

 private:
  std::map<std::string, const Template*, std::less<>> sources;
};

/// The running effects of one kind. Each shows its visual until the last of its name has ended.
class NamedEffects {
 public:
  bool Any() const { return !names.empty(); }

  void Begin(const std::string& name, ObjectEffectManager& visuals);
  void End(const std::string& name, ObjectEffectManager& visuals);
  void Clear() { names.clear(); }

 private:
  std::vector<std::string> names;
};

}  // namespace tg
