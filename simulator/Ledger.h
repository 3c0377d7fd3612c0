#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "toolkit/records/Core.h"

namespace simulator {

/// Everything that the simulator has handed out and not had back, and every rule that was broken on the way.
class Ledger {
 public:
  /// A block of exactly `size` bytes of rubbish, to be given back as the same kind. `state` travels with it.
  void* issue(std::string kind, std::any state = {}, std::size_t size = 1);

  /// Frees the block. Null is refused; a block that is not out, or is of another kind, is a problem as well.
  ProError takeBack(const void* block, const std::string& kind);

  /// The state of a block that is out. Null for null; anything else is a problem as well.
  template <typename State>
  State* stateOf(const void* block) {
    const auto entry = entries_.find(block);
    State* const state = entry == entries_.end() ? nullptr : std::any_cast<State>(&entry->second.state);
    if (block && !state) complain("used something that was freed, or never handed out");
    return state;
  }

  /// Notes that `member` can be reached through `array` only.
  void nest(const void* member, const void* array);
  /// An array whose size Creo will not tell cannot be walked, so its members may be left behind.
  void excuseMembersOf(const void* array);

  void complain(std::string problem);

  /// The complaints, then the leaks. Empty when the ledger is balanced.
  std::vector<std::string> problems() const;

 private:
  struct Entry {
    std::string kind;
    std::any state;
    std::vector<std::byte> bytes;
    const void* reachedThrough = nullptr;
    bool excused = false;
  };

  std::map<const void*, Entry> entries_;
  std::vector<std::string> complaints_;
};

}  // namespace simulator
