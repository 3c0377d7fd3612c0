/*
 * Forwards questions about a curve to Creo and folds a failed status into the result, as null or
 * -1, because a return value is all that most callers here get to see.
 */
#include "source/model/geometry/ProCurveWrapper.h"

#include "source/model/geometry/GeometryData.h"
#include "source/support/Results.h"

namespace hostlib {

ProCurve ProCurveWrapper_Init(ProSolid solid, int32_t id) { return outputOr(nullptr, ProCurveInit, solid, id); }

void ProCurveWrapper_Free(ProCurve /*curve*/) {}

int32_t ProCurveWrapper_IdGet(ProCurve curve) { return ask(0, ProCurveIdGet, curve).valueOr(-1); }

int32_t ProCurveWrapper_TypeGet(ProCurve curve) { return outputOr(-1, ProCurveTypeGet, curve); }

double ProCurveWrapper_LengthEval(ProCurve curve) { return ask(0.0, ProCurveLengthEval, curve).valueOr(-1.0); }

double ProCurveWrapper_ParamEval(ProCurve curve, const ProVector* point) {
  return ask(0.0, ProCurveParamEval, curve, point).valueOr(-1.0);
}

void ProCurveWrapper_XyzdataEval(ProCurve curve, double parameter, ProVector* point) {
  // Creo computes both derivatives along with the point and needs a place to write them; they end
  // with this call.
  ProVector firstDerivative{};
  ProVector secondDerivative{};
  ProCurveXyzdataEval(curve, parameter, point, &firstDerivative, &secondDerivative);
}

ProGeomitemdata* ProCurveWrapper_DataGet(ProCurve curve) { return outputOr(nullptr, ProCurveDataGet, curve); }

void ProCurveWrapper_DataFree(ProGeomitemdata* record) {
  // The curve data goes first, through the pointer inside the record. The helper then clears that
  // pointer, so that releasing the record does not free the same data twice.
  ProCurveDataFree(&record->data.curve);
  freeEmptiedRecord(record);
}

ProCurvedata* ProCurveWrapper_ToNURBS(ProCurve curve) { return outputOr(nullptr, ProCurveToNURBS, curve); }

}  // namespace hostlib
