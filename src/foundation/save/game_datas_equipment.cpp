/*
 * Stores all equipment as one JSON object under a single key, so each change loads every piece,
 * edits the map and writes it all back. LoadPieces gives the raw save, and Equipments a filtered
 * and clamped view of it. Code that writes must start from the raw pieces or merge them in, or
 * else pieces of unknown kinds would be lost.
 */
#include <algorithm>

#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas_json.h"
#include "foundation/save/save_prefs_key.h"

namespace tg {

// The fields "equipped" and "maxRank" are derived from the piece and written only; from_json
// doesn't read them.
static void to_json(nlohmann::json& json, const Equipment& piece) {
  const auto [equipmentID, type] = piece.equipmentType;
  json = {{"equipmentType", {{"equipmentID", equipmentID}, {"type", type}}},
          {"code", piece.code},
          {"level", piece.level},
          {"rank", piece.rank},
          {"heroID", piece.heroID},
          {"equipped", piece.Equipped()},
          {"maxRank", piece.MaxRank()}};
}

// `at` throws when a field is missing, and then the whole map fails to parse, not just this piece.
// A field added later must therefore be read as optional, or older saves won't load.
static void from_json(const nlohmann::json& json, Equipment& piece) {
  json.at("equipmentType").at("equipmentID").get_to(piece.equipmentType.equipmentID);
  json.at("equipmentType").at("type").get_to(piece.equipmentType.type);
  json.at("code").get_to(piece.code);
  json.at("level").get_to(piece.level);
  json.at("rank").get_to(piece.rank);
  json.at("heroID").get_to(piece.heroID);
}

namespace {

/// As JSON has them: the codes are texts.
using StoredPieces = std::map<std::string, Equipment>;

/// Every saved piece as it is stored, whether the game can serve it or not.
EquipmentsByCode LoadPieces() {
  EquipmentsByCode pieces;
  // The piece's own code decides its place, not the text key. If two pieces carry the same code,
  // emplace keeps the first.
  for (const auto& [code, piece] : GameDatas::GetObject<StoredPieces>(SavePrefsKey::KeyEquipment))
    pieces.emplace(piece.code, piece);
  return pieces;
}

void SavePieces(const EquipmentsByCode& pieces) {
  StoredPieces stored;
  for (const auto& [code, piece] : pieces) stored[std::to_string(code)] = piece;
  GameDatas::SaveObject(SavePrefsKey::KeyEquipment, stored);
}

bool IsKnown(const Equipment& piece) {
  return ResourcesData::Instance().HasEquipment(piece.equipmentType);
}

}  // namespace

EquipmentsByCode GameDatas::Equipments() {
  EquipmentsByCode pieces = LoadPieces();
  std::erase_if(pieces, [](const auto& entry) { return !IsKnown(entry.second); });
  // These repairs touch only the copies. They reach the save if the caller hands the pieces to
  // SetEquipments.
  for (auto& [code, piece] : pieces) {
    piece.level = std::clamp(piece.level, 1, kEquipmentLevelMax);
    piece.rank = std::clamp(piece.rank, 1, kEquipmentRankMax);
    if (!ResourcesData::Instance().HasHero(piece.heroID)) piece.heroID = HeroID::none;
  }
  return pieces;
}

void GameDatas::SetEquipments(const EquipmentsByCode& pieces) {
  EquipmentsByCode all = pieces;
  // Puts back the pieces that Equipments had hidden from the caller. A known piece that is absent
  // from `pieces` is thereby deleted, and where codes collide the caller's piece stays.
  for (const auto& [code, piece] : LoadPieces()) {
    if (!IsKnown(piece)) all.emplace(code, piece);
  }
  SavePieces(all);
}

std::vector<Equipment> GameDatas::GetEquipments(HeroID hero) {
  std::vector<Equipment> worn;
  for (const auto& [code, piece] : Equipments()) {
    if (piece.heroID == hero) worn.push_back(piece);
  }
  return worn;
}

Equipment GameDatas::AddEquipment(EquipmentType type, int level, int rank) {
  return AddEquipments({{type, level, rank}}).front();
}

std::vector<Equipment> GameDatas::AddEquipments(const std::vector<NewEquipment>& wanted) {
  // Works on the raw pieces, so that the code of a hidden one counts as taken.
  EquipmentsByCode pieces = LoadPieces();
  std::vector<Equipment> added;
  int code = 0;
  for (const auto& [type, level, rank] : wanted) {
    while (pieces.contains(code)) ++code;
    // Storing the piece at once marks its code as taken for the next round. With 0, 1 and 3 in
    // use, two new pieces get 2 and 4.
    added.push_back(pieces[code] = {type, code, level, rank});
  }
  SavePieces(pieces);
  EventDispatcher::PostEvent(EventID::EquipmentsChanged);
  return added;
}

void GameDatas::RemoveEquipments(const std::vector<int>& codes) {
  EquipmentsByCode pieces = LoadPieces();
  // Codes that aren't in the save are passed over, but the event is posted regardless.
  for (const int code : codes) pieces.erase(code);
  SavePieces(pieces);
  EventDispatcher::PostEvent(EventID::EquipmentsChanged);
}

}  // namespace tg
