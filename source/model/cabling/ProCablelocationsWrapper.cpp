/*
 * Reads the cables, type, point and maximum diameter of one element in an array of cable
 * locations. Each lookup goes through `elementAt`, and Creo is asked only when the index has an
 * element.
 */
#include "source/model/cabling/ProCablelocationsWrapper.h"

#include "source/support/Arrays.h"

namespace hostlib {

ProCable* ProCablelocationsWrapper_CablesGet(const ProCablelocation* locations, int32_t index) {
  const ProCablelocation* const location = elementAt(locations, index);
  return location ? outputOr(nullptr, ProCablelocationCablesGet, location) : nullptr;
}

int32_t ProCablelocationsWrapper_TypeGet(const ProCablelocation* locations, int32_t index) {
  const ProCablelocation* const location = elementAt(locations, index);
  return location ? ask(-1, ProCablelocationTypeGet, location).valueOr(0) : 0;
}

ProError ProCablelocationsWrapper_PointGet(const ProCablelocation* locations, int32_t index, ProVector* point) {
  const ProCablelocation* const location = elementAt(locations, index);
  // Creo gives the tangent together with the point; it is received here only to be dropped.
  ProVector tangent{};
  return location ? ProCablelocationPointGet(location, point, &tangent) : PRO_TK_BAD_INPUTS;
}

#if CREO_RELEASE >= 7
ProError ProCablelocationsWrapper_MaxDiameterGet(const ProCablelocation* locations, int32_t index, double* diameter) {
  const ProCablelocation* const location = elementAt(locations, index);
  return location ? ProCablelocationMaxDiameterGet(location, diameter) : PRO_TK_BAD_INPUTS;
}
#else
// The index is not looked at in this build, so even one out of range gives 0. Callers should set
// the diameter beforehand to notice that none was written.
ProError ProCablelocationsWrapper_MaxDiameterGet(const ProCablelocation*, int32_t, double*) { return PRO_TK_NO_ERROR; }
#endif

}  // namespace hostlib
