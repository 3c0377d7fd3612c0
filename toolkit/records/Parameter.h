// Parameters, their values and units.
#pragma once

#include "toolkit/records/Core.h"

enum class ProParamvalueType : int32_t {
  kDouble = 50,
  kText = 51,
  kInteger = 52,
  kBoolean = 53,
  kNoteId = 54,
  kVoid = 57,
};

struct ProParamvalue {
  ProParamvalueType type;
  union {
    std::array<char16_t, 84> text;  ///< Terminated, so at most 83 characters.
    double real;
    int32_t integer;  ///< Also a note id.
    std::int16_t boolean;
  } value;
};
static_assert(sizeof(ProParamvalue) == 176 && offsetof(ProParamvalue, value) == 8);

struct ProParameter {
  int32_t type;
  ProName name;
  std::array<std::uint64_t, 3> owner;  ///< Only the toolkit reads it.
};
static_assert(sizeof(ProParameter) == 96 && offsetof(ProParameter, name) == 4 && offsetof(ProParameter, owner) == 72);

using ParameterVisitFunction = ProVisitAction<ProParameter*>;

struct ProUnititem {
  ProMdl owner;
  ProName name;
};
static_assert(sizeof(ProUnititem) == 72 && offsetof(ProUnititem, name) == 8);

struct ProUnitsystem {
  std::array<std::uint64_t, 9> content;  ///< Only the toolkit reads it.
};
static_assert(sizeof(ProUnitsystem) == 72);

using ProUnitType = int32_t;
inline constexpr ProUnitType kLengthUnitType = 0;
