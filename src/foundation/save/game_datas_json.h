#pragma once

#include "foundation/save/game_datas.h"
#include "foundation/save/save_prefs.h"
#include "foundation/web/json_parse.h"

namespace tg {

// Apart from game_datas.h because the JSON library is slow to compile.

template <class T>
T GameDatas::GetObject(std::string_view key, T fallback) {
  const std::string text = SavePrefs::GetString(key);
  return text.empty() ? fallback : JsonParse::FromJson<T>(text).value_or(fallback);
}

template <class T>
void GameDatas::SaveObject(std::string_view key, const T& value) {
  SavePrefs::SetString(key, JsonParse::ToJson(value));
}

}  // namespace tg
