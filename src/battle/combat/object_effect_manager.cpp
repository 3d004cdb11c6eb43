/*
 * Switches a unit's effect visuals on and off by child name, and makes a missing one from its
 * template when it is first shown. NamedEffects sits on top and keeps one entry per running
 * effect, so that effects can share a visual.
 */
#include "battle/combat/object_effect_manager.h"

#include "foundation/util/extensions.h"

namespace tg {

void ObjectEffectManager::ActiveEffect(std::string_view effectName, bool value) {
  for (const auto& child : Owner().Children()) {
    if (child->Name() == effectName) return child->SetActive(value);
  }
  const auto source = sources.find(effectName);
  // An unknown name fails even when hiding, while a known visual that was never made needs no
  // hiding.
  if (source == sources.end()) Fail("{} has no effect '{}'", Owner().Path(), effectName);
  // The copy takes the name of its key, so that the next call finds it among the children.
  if (value) source->second->Instantiate(&Owner()).SetName(source->first);
}

void ObjectEffectManager::Cleans() {
  for (const auto& child : Owner().Children()) child->SetActive(false);
}

void NamedEffects::Begin(const std::string& name, ObjectEffectManager& visuals) {
  names.push_back(name);
  visuals.ActiveEffect(name, true);
}

void NamedEffects::End(const std::string& name, ObjectEffectManager& visuals) {
  // Removes a single entry: after two Begins of one name, the first End leaves the visual on.
  Extensions::RemoveOne(names, name);
  if (std::ranges::count(names, name) == 0) visuals.ActiveEffect(name, false);
}

}  // namespace tg
