#include "foundation/ui/loading_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language.h"
#include "platform/animation/animator.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

constexpr int kTips = 23;

/// Outlasts the scene, so that the doors open on the tip that they closed on.
struct TipCurrent : std::string {};

}  // namespace

std::string RandomTip() {
  return ToLanguage(fmt::format("suggestion_tower_{}", Random().Int(1, kTips + 1)));
}

void LoadingObject::Describe(Fields& fields) {
  fields.Required("suggestionText", suggestionText);
  fields.Action("Load", this, &LoadingObject::Load);
}

void LoadingObject::OnCreate() {
  std::string& tip = PerRun<TipCurrent>();
  if (tip.empty()) tip = RandomTip();
  suggestionText->SetText(tip);
}

void LoadingObject::OnStart() { AudioManager::PlaySoundStatic("door_open"); }

void LoadingObject::Action(std::string_view sceneName) {
  // Doors that are closing already only get a new destination.
  if (!std::exchange(sceneLoad, sceneName).empty()) return;
  Owner().SetActive(true);
  AudioManager::PlayMusicStatic(nullptr);
  Require<Animator>()->Play("show");
  AudioManager::PlaySoundStatic("door_close");
  suggestionText->SetText(PerRun<TipCurrent>().assign(RandomTip()));
}

void LoadingObject::Load() { Scene::Load(sceneLoad); }

const std::string& LoadingManager::SceneCurrent() { return Scene::Name(); }

}  // namespace tg
