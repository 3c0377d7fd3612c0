// Harnesses, cables, spools, routing, and the parameters of cabling objects.
#pragma once

#include "toolkit/records/Core.h"
#include "toolkit/records/Parameter.h"

using ProHarness = ProMdl;
using ProCable = ProModelitem;
using ProBundle = ProModelitem;
using ProCablelocation = ProModelitem;
using ProConnector = ProAsmcomppath;
using ProCablesegment = struct ProCablesegmentOpaque*;
using ProCablesegmentInfo = struct ProCablesegmentInfoOpaque*;
using ProRouting = struct ProRoutingOpaque*;

// These stay Creo's: there is no operation that frees one.
using ProCableEnd = struct ProCableEndOpaque*;
using ProCablelocationref = struct ProCablelocationrefOpaque*;

/// Only the toolkit and the add-in know its layout.
struct ProCableColor;

struct ProSpool {
  ProName name;
  ProMdl owner;
};
static_assert(sizeof(ProSpool) == 72 && offsetof(ProSpool, owner) == 64);

/// One value of a multiple parameter.
struct CableParameterValueEntry {
  ProName name;
  ProParamvalue value;
};
static_assert(sizeof(CableParameterValueEntry) == 240 && offsetof(CableParameterValueEntry, value) == 64);

struct CableParameterRecord {
  static constexpr int32_t kOneValue = 0;
  static constexpr int32_t kMultiple = 1;

  ProName name;
  int32_t kind;
  union {
    ProParamvalue value;
    CableParameterValueEntry* values;  ///< A toolkit array; whoever receives the record frees it.
  };

  /// Any other kind holds one value.
  bool isMultiple() const { return kind == kMultiple; }
};
static_assert(sizeof(CableParameterRecord) == 248 && offsetof(CableParameterRecord, kind) == 64 &&
              offsetof(CableParameterRecord, value) == 72 && offsetof(CableParameterRecord, values) == 72);
