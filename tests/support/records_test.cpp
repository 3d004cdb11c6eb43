/*
 * Gives a test its own small set of game records in place of the real content. The constructor
 * hides the real records and maps and puts blank ones where something must exist. The Add
 * functions format a record as YAML and pass it to AddRecord, which merges the extra fields,
 * overrides the content file and releases ResourcesData. UseTexts does the like for the language
 * tables, and EventsOf records which events an action posts.
 */
#include "support/records_test.h"
#include "foundation/data/resources_data.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language_manager.h"
#include "platform/assets/assets.h"

namespace tg {
namespace {

// Writes a node back as YAML in flow style, by recursion. {a: 1, b: [2]} becomes {a: '1', b: ['2',
// ], }; YAML allows the trailing commas.
std::string Flow(const Node& node) {
  if (node.IsScalar()) return "'" + node.text + "'";
  std::string text;
  for (const Node& item : node.items)
    text += (node.IsMap() ? item.key + ": " : "") + Flow(item) + ", ";
  return node.IsList() ? "[" + text + "]" : "{" + text + "}";
}

}  // namespace

RecordsTest::RecordsTest() {
  for (const char* kind : {"enemies", "equipment", "heroes", "items", "pets", "plants", "quests",
                           "stages", "towers", "world_rewards"}) {
    HideContent(std::string("data/") + kind);
  }
  HideContent("maps");
  for (const int world : {1, 2}) {
    // Two digits with a leading zero, so the names run from maps/world1/01 to maps/world2/20.
    for (int stage = 1; stage <= 20; ++stage)
      OverrideContent(fmt::format("maps/world{}/{:02}", world, stage), "{}");
  }
  // The records below name this template as their source and preview.
  OverrideContent("templates/blank", "{}");
  ResourcesData::Release();
}

// The merge works on top-level fields and replaces each one whole: `more` with "data: {maxHp: 5}"
// drops every other field of data. Without `more` the YAML is used as it was written. The release
// comes after the override, so records read from then on come from the new text.
void RecordsTest::AddRecord(const std::string& file, const std::string& yaml,
                            const std::string& more) {
  std::string whole = yaml;
  if (!more.empty()) {
    Node record = Node::Parse(yaml, file);
    // `more` is a bare list of fields, so braces make it a map. Naming the result here keeps it
    // alive while the loop walks its items.
    for (const Node changes = Node::Parse("{" + more + "}", file);
         const Node& field : changes.items) {
      record.Erase(field.key);
      record.items.push_back(field);
    }
    whole = Flow(record);
  }
  OverrideContent("data/" + file, whole);
  ResourcesData::Release();
}

void RecordsTest::AddEnemy(const std::string& id, const std::string& more) {
  AddRecord("enemies/" + id,
            "{enemyID: " + id + ", enemyName: Foe, world: 1, source: blank, preview: blank}", more);
}

void RecordsTest::AddTower(const std::string& id, const std::string& more) {
  // Three levels whose prices count up from the given one. The base list costs 100, 101, 102 and
  // the branches start at 200 and 300, so a price tells which list and level it came from.
  const auto rows = [](int price) {
    std::string list;
    for (int i = 0; i < 3; ++i)
      list += fmt::format("{{price: {}, range: 2, damage: 5, timeAttack: 1}}, ", price + i);
    return "[" + list + "]";
  };
  AddRecord("towers/" + id,
            fmt::format(R"({{towerID: {}, towerName: Tower, world: 1, source: blank, preview: blank,
      texture: {{icon: white, iconBranch1: white, iconBranch2: white, iconSkills: [white, white, white, white]}},
      datas: {}, datasBranch1: {}, datasBranch2: {}}})",
                        id, rows(100), rows(200), rows(300)),
            more);
}

// `stats` go inside the data map, while `more` works on the record's top level. Giving data in
// `more` would therefore throw away the plain numbers and `stats` as well.
void RecordsTest::AddHero(const std::string& id, const std::string& stats,
                          const std::string& more) {
  AddRecord("heroes/" + id,
            fmt::format(R"({{heroID: {}, heroName: Bran, levelRequireUnlockedSkills: [1, 3, 5, 7],
      skins: [{{avatar: white, source: blank, previewSource: blank}}],
      texture: {{skills: [white, white, white, white]}},
      data: {{maxHp: 100, damage: 10, damageSkill: 12.3, rangeSkill: 1, timeLoadSkill: 9,
             timeRevival: 8, maxSkill: 2, percentIntrinsic1s: [10, 11, 12, 13, 14, 15],
             percentIntrinsic2s: [20, 21, 22, 23, 24, 25],
             percentIntrinsic3s: [30, 31, 32, 33, 34, 35], {}}}}})",
                        id, stats),
            more);
}

void RecordsTest::AddHeroes() {
  AddHero("swordsman", "timeIntrinsic2: 2", "unlockAtStart: true");
  AddHero("dazude", "timeSkill: 4, timeIntrinsic2: 2", "priceUnlock: 900");
  AddHero("selene", "timeSkill: 4, timeIntrinsic3: 3", "priceUnlock: 500");
}

void RecordsTest::AddPet(const std::string& id, const std::string& stats) {
  AddRecord("pets/" + id,
            fmt::format(R"({{petID: {}, petName: Pip, source: blank, preview: blank, price: 50,
      texture: {{icon: white, skills: [white, white]}}, levelRequireForSkills: [1, 10],
      data: {{maxHp: 100, damage: 10, {}}}}})",
                        id, stats));
}

void RecordsTest::AddEquipmentKind(const std::string& id, const std::string& more) {
  AddRecord("equipment/" + id,
            "{equipmentID: " + id + ", type: 1, equipmentGroupID: group1, icon: white, data: {}}",
            more);
}

void RecordsTest::UseTexts(const std::string& lines) {
  LanguageAssets texts;
  Read(Value(LoadContent("data/Language")), texts);
  // The header row names the two columns, so each line needs a tab between key and text and a line
  // break at its end.
  texts.AddTable("test.tsv", "key\tEnglish\n" + lines);
  LanguageManager::Assets() = texts;
}

// Subscribes to each event id, then runs the action. The result keeps the order of posting, and an
// event posted twice is in it twice. The listeners write to `posted` by reference; `owner`, under
// which they are registered, is declared after it and so is destroyed first.
std::vector<EventID> RecordsTest::EventsOf(const std::function<void()>& action) {
  std::vector<EventID> posted;
  const Tracked owner;
  for (const EventID id : EnumValues<EventID>())
    EventDispatcher::AddEvent(id, &owner, [&posted, id] { posted.push_back(id); });
  action();
  return posted;
}

}  // namespace tg
