#pragma once

#include "toolkit/Toolkit.h"

namespace hostlib {

/// Gives a record whose data has just been freed back to the toolkit, which made it and would free that data again.
inline void freeEmptiedRecord(ProGeomitemdata* record) {
  record->data = {};
  ProGeomitemdataFree(&record);
}

}  // namespace hostlib
