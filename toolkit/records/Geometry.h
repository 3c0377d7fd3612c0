// Geometry handles, and the data records that describe curves and surfaces.
#pragma once

#include "toolkit/records/Core.h"

using ProAxis = struct ProAxisOpaque*;
using ProContour = struct ProContourOpaque*;
using ProCsys = struct ProCsysOpaque*;
using ProCurve = struct ProCurveOpaque*;
using ProEdge = struct ProEdgeOpaque*;
using ProPoint = struct ProPointOpaque*;
using ProQuilt = struct ProQuiltOpaque*;
using ProSurface = struct ProSurfaceOpaque*;

using ProUvParam = std::array<double, 2>;  ///< u, v
using ProFirstDerivatives = std::array<ProVector, 2>;
using ProSecondDerivatives = std::array<ProVector, 3>;

// Each kind of curve data begins with the curve type, in the low 8 bits of an int32.

struct ProPointdata {
  int32_t type;
  ProVector position;
};
static_assert(sizeof(ProPointdata) == 32 && offsetof(ProPointdata, position) == 8);

struct ProLinedata {
  int32_t type;
  ProVector start;
  ProVector end;
};
static_assert(sizeof(ProLinedata) == 56 && offsetof(ProLinedata, start) == 8 && offsetof(ProLinedata, end) == 32);

struct ProArcdata {
  int32_t type;
  std::array<ProVector, 3> vectors;
  std::array<double, 3> values;
};
static_assert(sizeof(ProArcdata) == 104 && offsetof(ProArcdata, vectors) == 8 && offsetof(ProArcdata, values) == 80);

struct ProEllipsedata {
  int32_t type;
  std::array<ProVector, 3> vectors;
  std::array<double, 4> values;
};
static_assert(sizeof(ProEllipsedata) == 112 && offsetof(ProEllipsedata, vectors) == 8 &&
              offsetof(ProEllipsedata, values) == 80);

struct ProBsplinedata {
  int32_t type;
  int32_t degree;
  const double* knots;
  const double* weights;  ///< One for each control point, or null.
  const ProVector* controlPoints;
  int32_t knotCount;
  int32_t controlPointCount;
};
static_assert(sizeof(ProBsplinedata) == 40 && offsetof(ProBsplinedata, degree) == 4 &&
              offsetof(ProBsplinedata, knots) == 8 && offsetof(ProBsplinedata, weights) == 16 &&
              offsetof(ProBsplinedata, controlPoints) == 24 && offsetof(ProBsplinedata, knotCount) == 32 &&
              offsetof(ProBsplinedata, controlPointCount) == 36);

struct ProSplinedata {
  int32_t type;
  std::array<const void*, 3> arrays;  ///< Only the toolkit reads them.
  int32_t pointCount;
};
static_assert(sizeof(ProSplinedata) == 40 && offsetof(ProSplinedata, pointCount) == 32);

struct ProCompositeCurvedata {
  int32_t type;
  const union ProCurvedata* components;  ///< A toolkit array.
};
static_assert(sizeof(ProCompositeCurvedata) == 16 && offsetof(ProCompositeCurvedata, components) == 8);

union ProCurvedata {
  std::array<std::byte, 672> largestKind;
  ProPointdata point;
  ProLinedata line;
  ProArcdata arc;
  ProEllipsedata ellipse;
  ProBsplinedata bspline;
  ProSplinedata spline;
  ProCompositeCurvedata composite;
};
static_assert(sizeof(ProCurvedata) == 672);

inline constexpr int32_t PRO_SRF_PLANE = 34;

struct ProSurfacedata {
  int32_t type;
  ProUvParam uvMin;
  ProUvParam uvMax;
  std::array<double, 6> unread;  ///< Only the toolkit reads it.
  int32_t orientation;
  ProFrame plane;  ///< Other kinds of surface have something else here.
};
static_assert(sizeof(ProSurfacedata) == 192 && offsetof(ProSurfacedata, uvMin) == 8 &&
              offsetof(ProSurfacedata, uvMax) == 24 && offsetof(ProSurfacedata, orientation) == 88 &&
              offsetof(ProSurfacedata, plane) == 96);

/// The toolkit makes it, and `ProGeomitemdataFree` frees it together with any data that it still points to.
struct ProGeomitemdata {
  ProType type;
  union {
    ProCurvedata* curve;
    ProSurfacedata* surface;
    ProFrame* csys;
  } data;
};
static_assert(sizeof(ProGeomitemdata) == 16 && offsetof(ProGeomitemdata, data) == 8);
