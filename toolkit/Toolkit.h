// Our layer for Creo Parametric TOOLKIT, the function interface: its records and its operations.
//
// The build defines CREO_RELEASE as 4, 5, 6, 7 or 9. An operation that the release lacks is not declared.
#pragma once

#include "toolkit/Operation.h"
#include "toolkit/records/Appearance.h"
#include "toolkit/records/Assembly.h"
#include "toolkit/records/Cabling.h"
#include "toolkit/records/Core.h"
#include "toolkit/records/Exchange.h"
#include "toolkit/records/Feature.h"
#include "toolkit/records/Geometry.h"
#include "toolkit/records/Parameter.h"
#include "toolkit/records/Section.h"

class pfcSession;

#define PRO_OPERATION(name, parameters)                                      \
  namespace toolkit {                                                        \
  struct name##Operation : Operation<name##Operation, ProError parameters> { \
    static constexpr const char* kName = #name;                              \
    static constexpr const char* kTableName = #name "_v";                    \
  };                                                                         \
  }                                                                          \
  inline constexpr toolkit::name##Operation name;
#include "toolkit/operations/All.def"
#undef PRO_OPERATION
