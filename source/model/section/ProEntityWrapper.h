// The records of two-dimensional entities, which go to `ProSectionWrapper_EntityAdd` and come from
// `ProSectionWrapper_EntityGet`.
//
// `Create` returns a new record with its type set and all else zero, for the `Free` of the same family. An accessor
// does not check the type of the record, unless its comment says so.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

HOSTLIB_API Entity2DType ProEntityWrapper_TypeGet(const Entity2DRecord* entity);

// Points

HOSTLIB_API PointEntity* ProEntityPoint2DWrapper_Create();

/// Also frees a section group.
HOSTLIB_API void ProEntityPoint2DWrapper_Free(PointEntity* entity);

HOSTLIB_API void ProEntityPoint2DWrapper_GetPoint(const PointEntity* entity, ProPoint2d* point);
HOSTLIB_API void ProEntityPoint2DWrapper_SetPoint(PointEntity* entity, double x, double y);

/// These also reach the first point of a line or a centre line.
HOSTLIB_API void ProEntityPoint2DWrapper_GetPoint0(const PointEntity* entity, ProPoint2d* point);
HOSTLIB_API void ProEntityPoint2DWrapper_SetPoint0(PointEntity* entity, const ProPoint2d* point);

/// The second point of a line or a centre line. They do nothing on a type whose record has fewer than 40 bytes.
HOSTLIB_API void ProEntityPoint2DWrapper_GetPoint1(const LineEntity* entity, ProPoint2d* point);
HOSTLIB_API void ProEntityPoint2DWrapper_SetPoint1(LineEntity* entity, const ProPoint2d* point);

// Lines and centre lines

HOSTLIB_API LineEntity* ProEntityLine2DWrapper_Create();
HOSTLIB_API void ProEntityLine2DWrapper_Free(LineEntity* line);
HOSTLIB_API LineEntity* ProEntityCLine2DWrapper_Create();
HOSTLIB_API void ProEntityCLine2DWrapper_Free(LineEntity* line);

// Arcs

HOSTLIB_API ArcEntity* ProEntityArc2DWrapper_Create();
HOSTLIB_API void ProEntityArc2DWrapper_Free(ArcEntity* arc);
HOSTLIB_API void ProEntityArc2DWrapper_GetCenter(const ArcEntity* arc, ProPoint2d* center);
HOSTLIB_API void ProEntityArc2DWrapper_SetCenter(ArcEntity* arc, const ProPoint2d* center);
HOSTLIB_API double ProEntityArc2DWrapper_GetStartAngle(const ArcEntity* arc);
HOSTLIB_API void ProEntityArc2DWrapper_SetStartAngle(ArcEntity* arc, double angle);
HOSTLIB_API double ProEntityArc2DWrapper_GetEndAngle(const ArcEntity* arc);
HOSTLIB_API void ProEntityArc2DWrapper_SetEndAngle(ArcEntity* arc, double angle);
HOSTLIB_API double ProEntityArc2DWrapper_GetRadius(const ArcEntity* arc);
HOSTLIB_API void ProEntityArc2DWrapper_SetRadius(ArcEntity* arc, double radius);

// Circles

HOSTLIB_API CircleEntity* ProEntityCircle2DWrapper_Create();

/// Also frees a construction circle or a blend vertex.
HOSTLIB_API void ProEntityCircle2DWrapper_Free(CircleEntity* circle);

HOSTLIB_API void ProEntityCircle2DWrapper_GetCenter(const CircleEntity* circle, ProPoint2d* center);
HOSTLIB_API void ProEntityCircle2DWrapper_SetCenter(CircleEntity* circle, const ProPoint2d* center);
HOSTLIB_API double ProEntityCircle2DWrapper_GetRadius(const CircleEntity* circle);
HOSTLIB_API void ProEntityCircle2DWrapper_SetRadius(CircleEntity* circle, double radius);

// Coordinate systems

HOSTLIB_API PointEntity* ProEntity2dCoordSysWrapper_Create();
HOSTLIB_API void ProEntity2dCoordSysWrapper_Free(PointEntity* csys);
HOSTLIB_API void ProEntity2dCoordSysWrapper_GetPoint(const PointEntity* csys, ProPoint2d* point);
HOSTLIB_API void ProEntity2dCoordSysWrapper_SetPoint(PointEntity* csys, double x, double y);

// Polylines and splines. The record owns its points, and `Free` frees them too.
//
// `GetPoints` writes nothing unless `count` is the number of points. `SetPoints` replaces the points, except that a
// negative count, or a failure to allocate the new ones, leaves the old.

HOSTLIB_API PolylineEntity* ProEntityPolyline2DWrapper_Create();
HOSTLIB_API void ProEntityPolyline2DWrapper_Free(PolylineEntity* polyline);
HOSTLIB_API int32_t ProEntityPolyline2DWrapper_GetNumPoints(const PolylineEntity* polyline);
HOSTLIB_API void ProEntityPolyline2DWrapper_GetPoints(const PolylineEntity* polyline, double* xs, double* ys,
                                                      int32_t count);
HOSTLIB_API void ProEntityPolyline2DWrapper_SetPoints(PolylineEntity* polyline, const double* xs, const double* ys,
                                                      int32_t count);

HOSTLIB_API SplineEntity* ProEntitySpline2DWrapper_Create();
HOSTLIB_API void ProEntitySpline2DWrapper_Free(SplineEntity* spline);
HOSTLIB_API int32_t ProEntitySpline2DWrapper_GetNumPoints(const SplineEntity* spline);
HOSTLIB_API void ProEntitySpline2DWrapper_GetPoints(const SplineEntity* spline, double* xs, double* ys, int32_t count);
HOSTLIB_API void ProEntitySpline2DWrapper_SetPoints(SplineEntity* spline, const double* xs, const double* ys,
                                                    int32_t count);
HOSTLIB_API int32_t ProEntitySpline2DWrapper_GetTanType(const SplineEntity* spline);
HOSTLIB_API void ProEntitySpline2DWrapper_SetTanType(SplineEntity* spline, int32_t type);
HOSTLIB_API double ProEntitySpline2DWrapper_GetStartTangentAngle(const SplineEntity* spline);
HOSTLIB_API void ProEntitySpline2DWrapper_SetStartTangentAngle(SplineEntity* spline, double angle);
HOSTLIB_API double ProEntitySpline2DWrapper_GetEndTangentAngle(const SplineEntity* spline);
HOSTLIB_API void ProEntitySpline2DWrapper_SetEndTangentAngle(SplineEntity* spline, double angle);

// Texts

HOSTLIB_API TextEntity* ProEntityText2DWrapper_Create();
HOSTLIB_API void ProEntityText2DWrapper_Free(TextEntity* entity);
HOSTLIB_API void ProEntityText2DWrapper_GetCorners(const TextEntity* entity, ProPoint2d* first, ProPoint2d* second);
HOSTLIB_API void ProEntityText2DWrapper_SetCorners(TextEntity* entity, const ProPoint2d* first,
                                                   const ProPoint2d* second);

/// The buffer stays untouched unless the text and its terminator fit in `length` characters.
HOSTLIB_API void ProEntityText2DWrapper_GetText(const TextEntity* entity, char16_t* buffer, int32_t length);

/// The record stays untouched unless both the stated `length` and the text's real one are from 0 to 255.
HOSTLIB_API void ProEntityText2DWrapper_SetText(TextEntity* entity, const char16_t* text, int32_t length);

// Ellipses

HOSTLIB_API EllipseEntity* ProEntityEllipse2DWrapper_Create();
HOSTLIB_API void ProEntityEllipse2DWrapper_Free(EllipseEntity* ellipse);
HOSTLIB_API void ProEntityEllipse2DWrapper_GetOrigin(const EllipseEntity* ellipse, ProPoint2d* origin);
HOSTLIB_API void ProEntityEllipse2DWrapper_SetOrigin(EllipseEntity* ellipse, double x, double y);
HOSTLIB_API double ProEntityEllipse2DWrapper_GetXRadius(const EllipseEntity* ellipse);
HOSTLIB_API void ProEntityEllipse2DWrapper_SetXRadius(EllipseEntity* ellipse, double radius);
HOSTLIB_API double ProEntityEllipse2DWrapper_GetYRadius(const EllipseEntity* ellipse);
HOSTLIB_API void ProEntityEllipse2DWrapper_SetYRadius(EllipseEntity* ellipse, double radius);

// Conics

HOSTLIB_API ConicEntity* ProEntityConic2DWrapper_Create();
HOSTLIB_API void ProEntityConic2DWrapper_Free(ConicEntity* conic);
HOSTLIB_API void ProEntityConic2DWrapper_GetEnd0(const ConicEntity* conic, ProPoint2d* point);
HOSTLIB_API void ProEntityConic2DWrapper_SetEnd0(ConicEntity* conic, double x, double y);
HOSTLIB_API void ProEntityConic2DWrapper_GetEnd1(const ConicEntity* conic, ProPoint2d* point);
HOSTLIB_API void ProEntityConic2DWrapper_SetEnd1(ConicEntity* conic, double x, double y);
HOSTLIB_API void ProEntityConic2DWrapper_GetShoulder(const ConicEntity* conic, ProPoint2d* point);
HOSTLIB_API void ProEntityConic2DWrapper_SetShoulder(ConicEntity* conic, double x, double y);
HOSTLIB_API double ProEntityConic2DWrapper_GetParameter(const ConicEntity* conic);
HOSTLIB_API void ProEntityConic2DWrapper_SetParameter(ConicEntity* conic, double parameter);

}  // namespace hostlib
