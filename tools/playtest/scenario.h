#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace tg {

/// Plays a script of taps, waits and expectations, one to a line. docs/playtest.md lists them.
class Scenario {
 public:
  /// Pictures go into `shots`; without that folder none are taken.
  Scenario(Driver& driver, std::filesystem::path shots) : driver(driver), shots(std::move(shots)) {}

  /// Fails at the first line that can't be carried out, naming it.
  void Run(std::istream& script, const std::string& name);

  int Pictures() const { return pictures; }

 private:
  /// The words of a line. One with spaces stands in double quotes.
  class Words {
   public:
    explicit Words(const std::string& line);

    bool IsEmpty() const { return next == words.size(); }
    const std::string& Take();
    float Number();
    bool IsAtNumber() const;

   private:
    std::vector<std::string> words;
    size_t next = 0;
  };

  // Each says whether the line was one of its kind.
  bool Play(const std::string& verb, Words& words);
  bool Watch(const std::string& verb, Words& words);
  bool SetUp(const std::string& verb, Words& words);

  /// A named object, once it can be tapped, or a point of the world.
  Vec2 Place(Words& words);
  static std::function<bool()> Condition(Words& words);

  Driver& driver;
  std::filesystem::path shots;
  int pictures = 0;
};

}  // namespace tg
