#include "simulator/Ledger.h"

#include <algorithm>

namespace simulator {

void* Ledger::issue(std::string kind, std::any state, std::size_t size) {
  constexpr std::byte kRubbish{0xCD};
  std::vector<std::byte> bytes(std::max<std::size_t>(size, 1), kRubbish);
  void* const block = bytes.data();
  entries_.emplace(block, Entry{std::move(kind), std::move(state), std::move(bytes)});
  return block;
}

ProError Ledger::takeBack(const void* block, const std::string& kind) {
  if (!block) return PRO_TK_BAD_INPUTS;
  const auto entry = entries_.find(block);
  if (entry == entries_.end() || entry->second.kind != kind) {
    complain("freed twice, or never handed out as such: " + kind);
    return PRO_TK_BAD_INPUTS;
  }
  entries_.erase(entry);
  return PRO_TK_NO_ERROR;
}

void Ledger::nest(const void* member, const void* array) { entries_.at(member).reachedThrough = array; }

void Ledger::excuseMembersOf(const void* array) {
  for (auto& [block, entry] : entries_) entry.excused |= array && entry.reachedThrough == array;
}

void Ledger::complain(std::string problem) { complaints_.push_back(std::move(problem)); }

std::vector<std::string> Ledger::problems() const {
  std::vector<std::string> problems = complaints_;
  for (const auto& [block, entry] : entries_) {
    if (!entry.excused) problems.push_back("leaked: " + entry.kind);
  }
  return problems;
}

}  // namespace simulator
