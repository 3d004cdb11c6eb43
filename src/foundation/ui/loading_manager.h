#pragma once

#include <string>
#include <string_view>

#include "foundation/util/singleton.h"

namespace tg {

class Text;

namespace SceneName {

inline constexpr std::string_view Start = "GameStart";
inline constexpr std::string_view Play = "GamePlay";
inline constexpr std::string_view Menu = "GameMenu";

}  // namespace SceneName

/// One of the tips about towers, drawn at random.
std::string RandomTip();

/// The curtain: doors that close on one scene and open on the next, with a tip between them.
class LoadingObject : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  /// Closes the doors. Their animation calls `Load` when they are shut.
  void Action(std::string_view sceneName);
  void Load();

 private:
  Handle<Text> suggestionText;
  std::string sceneLoad;
};

/// Changes scene behind the curtain.
class LoadingManager : public Singleton<LoadingManager> {
 public:
  static const std::string& SceneCurrent();
  static void LoadScene(std::string_view sceneName) {
    Instance()->loadingObject->Action(sceneName);
  }
  static void Reload() { LoadScene(SceneCurrent()); }

  void Describe(Fields& fields) override { fields.Required("loadingObject", loadingObject); }

 private:
  Handle<LoadingObject> loadingObject;
};

}  // namespace tg
