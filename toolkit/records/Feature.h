// Features, patterns and element trees.
#pragma once

#include "toolkit/records/Core.h"

/// An element, or the tree below it. Freeing an element frees all that was added to it or set on it, references and
/// collections included. A reference that was set on several elements is freed with the last of them.
using ProElement = struct ProElementOpaque*;
using ProElempath = struct ProElempathOpaque*;

/// The optional check function of the element getters.
using ProElementCheck = struct ProElementCheckOpaque*;

inline constexpr int32_t kElempathItemId = 1;  ///< The item's value is an element id; 2 makes it an index.

struct ProElempathItem {
  int32_t type;
  int32_t value;
};
static_assert(sizeof(ProElempathItem) == 8 && offsetof(ProElempathItem, value) == 4);

/// What Creo found wrong with a tree. The entries stay Creo's.
struct ProErrorlist {
  const struct ProErrorOpaque* errors;
  int32_t count;
};

/// The box around a solid.
struct ProOutline {
  ProVector minimum;
  ProVector maximum;
};
static_assert(sizeof(ProOutline) == 48);

struct ProPattern {
  std::array<std::uint64_t, 3> content;  ///< Only the toolkit reads it.
};
static_assert(sizeof(ProPattern) == 24);

using ProCollection = struct ProCollectionOpaque*;
/// An instruction of a curve collection. There is no operation that frees a single one.
using ProCrvcollinstr = struct ProCrvcollinstrOpaque*;

/// For the flags argument of the operations that create, redefine, delete or regenerate.
inline constexpr int32_t kNoFlags = 0;
