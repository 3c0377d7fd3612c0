#include "source/model/section/ProEntityWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Records.h"
#include "toolkit/Text.h"

namespace hostlib {

namespace {

template <typename Entity>
Entity* newEntity(Entity2DType type) {
  Record<Entity> entity = newRecord<Entity>();
  entity->type = type;
  return entity.release();
}

/// Whether the record reaches as far as a line's second point. One of an unknown type is trusted to.
bool hasSecondPoint(const LineEntity* entity) {
  const std::size_t size = sizeOfEntity(entity->type);
  return size == 0 || size >= sizeof(LineEntity);
}

// Polylines and splines keep their points alike, at different offsets.

void freeWithPoints(auto* entity) {
  if (entity && entity->points) freeArray(entity->points);
  freeRecord(entity);
}

void getPoints(const auto& entity, double* xs, double* ys, int32_t count) {
  if (count != entity.pointCount) return;
  for (const ProPoint2d& point : counted(entity.points, count)) {
    *xs++ = point.x;
    *ys++ = point.y;
  }
}

void setPoints(auto& entity, const double* xs, const double* ys, int32_t count) {
  Array<ProPoint2d> points;
  if (count < 0 || failed(points.allocate(count))) return;
  for (ProPoint2d& point : counted(points.get(), count)) point = {*xs++, *ys++};
  const Array<ProPoint2d> oldPoints(std::exchange(entity.points, points.release()));
  entity.pointCount = count;
}

}  // namespace

Entity2DType ProEntityWrapper_TypeGet(const Entity2DRecord* entity) { return entity->type; }

PointEntity* ProEntityPoint2DWrapper_Create() { return newEntity<PointEntity>(Entity2DType::kPoint); }

void ProEntityPoint2DWrapper_Free(PointEntity* entity) { freeRecord(entity); }

void ProEntityPoint2DWrapper_GetPoint(const PointEntity* entity, ProPoint2d* point) { *point = entity->point; }

void ProEntityPoint2DWrapper_SetPoint(PointEntity* entity, double x, double y) { entity->point = {x, y}; }

void ProEntityPoint2DWrapper_GetPoint0(const PointEntity* entity, ProPoint2d* point) { *point = entity->point; }

void ProEntityPoint2DWrapper_SetPoint0(PointEntity* entity, const ProPoint2d* point) { entity->point = *point; }

void ProEntityPoint2DWrapper_GetPoint1(const LineEntity* entity, ProPoint2d* point) {
  if (hasSecondPoint(entity)) *point = entity->end;
}

void ProEntityPoint2DWrapper_SetPoint1(LineEntity* entity, const ProPoint2d* point) {
  if (hasSecondPoint(entity)) entity->end = *point;
}

LineEntity* ProEntityLine2DWrapper_Create() { return newEntity<LineEntity>(Entity2DType::kLine); }

void ProEntityLine2DWrapper_Free(LineEntity* line) { freeRecord(line); }

LineEntity* ProEntityCLine2DWrapper_Create() { return newEntity<LineEntity>(Entity2DType::kCenterline); }

void ProEntityCLine2DWrapper_Free(LineEntity* line) { freeRecord(line); }

ArcEntity* ProEntityArc2DWrapper_Create() { return newEntity<ArcEntity>(Entity2DType::kArc); }

void ProEntityArc2DWrapper_Free(ArcEntity* arc) { freeRecord(arc); }

void ProEntityArc2DWrapper_GetCenter(const ArcEntity* arc, ProPoint2d* center) { *center = arc->center; }

void ProEntityArc2DWrapper_SetCenter(ArcEntity* arc, const ProPoint2d* center) { arc->center = *center; }

double ProEntityArc2DWrapper_GetStartAngle(const ArcEntity* arc) { return arc->startAngle; }

void ProEntityArc2DWrapper_SetStartAngle(ArcEntity* arc, double angle) { arc->startAngle = angle; }

double ProEntityArc2DWrapper_GetEndAngle(const ArcEntity* arc) { return arc->endAngle; }

void ProEntityArc2DWrapper_SetEndAngle(ArcEntity* arc, double angle) { arc->endAngle = angle; }

double ProEntityArc2DWrapper_GetRadius(const ArcEntity* arc) { return arc->radius; }

void ProEntityArc2DWrapper_SetRadius(ArcEntity* arc, double radius) { arc->radius = radius; }

CircleEntity* ProEntityCircle2DWrapper_Create() { return newEntity<CircleEntity>(Entity2DType::kCircle); }

void ProEntityCircle2DWrapper_Free(CircleEntity* circle) { freeRecord(circle); }

void ProEntityCircle2DWrapper_GetCenter(const CircleEntity* circle, ProPoint2d* center) { *center = circle->center; }

void ProEntityCircle2DWrapper_SetCenter(CircleEntity* circle, const ProPoint2d* center) { circle->center = *center; }

double ProEntityCircle2DWrapper_GetRadius(const CircleEntity* circle) { return circle->radius; }

void ProEntityCircle2DWrapper_SetRadius(CircleEntity* circle, double radius) { circle->radius = radius; }

PointEntity* ProEntity2dCoordSysWrapper_Create() { return newEntity<PointEntity>(Entity2DType::kCoordSys); }

void ProEntity2dCoordSysWrapper_Free(PointEntity* csys) { freeRecord(csys); }

void ProEntity2dCoordSysWrapper_GetPoint(const PointEntity* csys, ProPoint2d* point) { *point = csys->point; }

void ProEntity2dCoordSysWrapper_SetPoint(PointEntity* csys, double x, double y) { csys->point = {x, y}; }

PolylineEntity* ProEntityPolyline2DWrapper_Create() { return newEntity<PolylineEntity>(Entity2DType::kPolyline); }

void ProEntityPolyline2DWrapper_Free(PolylineEntity* polyline) { freeWithPoints(polyline); }

int32_t ProEntityPolyline2DWrapper_GetNumPoints(const PolylineEntity* polyline) { return polyline->pointCount; }

void ProEntityPolyline2DWrapper_GetPoints(const PolylineEntity* polyline, double* xs, double* ys, int32_t count) {
  getPoints(*polyline, xs, ys, count);
}

void ProEntityPolyline2DWrapper_SetPoints(PolylineEntity* polyline, const double* xs, const double* ys, int32_t count) {
  setPoints(*polyline, xs, ys, count);
}

SplineEntity* ProEntitySpline2DWrapper_Create() { return newEntity<SplineEntity>(Entity2DType::kSpline); }

void ProEntitySpline2DWrapper_Free(SplineEntity* spline) { freeWithPoints(spline); }

int32_t ProEntitySpline2DWrapper_GetNumPoints(const SplineEntity* spline) { return spline->pointCount; }

void ProEntitySpline2DWrapper_GetPoints(const SplineEntity* spline, double* xs, double* ys, int32_t count) {
  getPoints(*spline, xs, ys, count);
}

void ProEntitySpline2DWrapper_SetPoints(SplineEntity* spline, const double* xs, const double* ys, int32_t count) {
  setPoints(*spline, xs, ys, count);
}

int32_t ProEntitySpline2DWrapper_GetTanType(const SplineEntity* spline) { return spline->tangencyType; }

void ProEntitySpline2DWrapper_SetTanType(SplineEntity* spline, int32_t type) { spline->tangencyType = type; }

double ProEntitySpline2DWrapper_GetStartTangentAngle(const SplineEntity* spline) { return spline->startTangentAngle; }

void ProEntitySpline2DWrapper_SetStartTangentAngle(SplineEntity* spline, double angle) {
  spline->startTangentAngle = angle;
}

double ProEntitySpline2DWrapper_GetEndTangentAngle(const SplineEntity* spline) { return spline->endTangentAngle; }

void ProEntitySpline2DWrapper_SetEndTangentAngle(SplineEntity* spline, double angle) {
  spline->endTangentAngle = angle;
}

TextEntity* ProEntityText2DWrapper_Create() { return newEntity<TextEntity>(Entity2DType::kText); }

void ProEntityText2DWrapper_Free(TextEntity* entity) { freeRecord(entity); }

void ProEntityText2DWrapper_GetCorners(const TextEntity* entity, ProPoint2d* first, ProPoint2d* second) {
  *first = entity->firstCorner;
  *second = entity->secondCorner;
}

void ProEntityText2DWrapper_SetCorners(TextEntity* entity, const ProPoint2d* first, const ProPoint2d* second) {
  entity->firstCorner = *first;
  entity->secondCorner = *second;
}

void ProEntityText2DWrapper_GetText(const TextEntity* entity, char16_t* buffer, int32_t length) {
  toolkit::copyIfFits(toolkit::textOf(entity->text), buffer, length);
}

void ProEntityText2DWrapper_SetText(TextEntity* entity, const char16_t* text, int32_t length) {
  constexpr int32_t kSize = TextEntity::kTextSize;
  if (isIndexOf(length, kSize)) toolkit::copyIfFits(toolkit::textWithin(text, kSize), entity->text.data(), kSize);
}

EllipseEntity* ProEntityEllipse2DWrapper_Create() { return newEntity<EllipseEntity>(Entity2DType::kEllipse); }

void ProEntityEllipse2DWrapper_Free(EllipseEntity* ellipse) { freeRecord(ellipse); }

void ProEntityEllipse2DWrapper_GetOrigin(const EllipseEntity* ellipse, ProPoint2d* origin) {
  *origin = ellipse->origin;
}

void ProEntityEllipse2DWrapper_SetOrigin(EllipseEntity* ellipse, double x, double y) { ellipse->origin = {x, y}; }

double ProEntityEllipse2DWrapper_GetXRadius(const EllipseEntity* ellipse) { return ellipse->xRadius; }

void ProEntityEllipse2DWrapper_SetXRadius(EllipseEntity* ellipse, double radius) { ellipse->xRadius = radius; }

double ProEntityEllipse2DWrapper_GetYRadius(const EllipseEntity* ellipse) { return ellipse->yRadius; }

void ProEntityEllipse2DWrapper_SetYRadius(EllipseEntity* ellipse, double radius) { ellipse->yRadius = radius; }

ConicEntity* ProEntityConic2DWrapper_Create() { return newEntity<ConicEntity>(Entity2DType::kConic); }

void ProEntityConic2DWrapper_Free(ConicEntity* conic) { freeRecord(conic); }

void ProEntityConic2DWrapper_GetEnd0(const ConicEntity* conic, ProPoint2d* point) { *point = conic->end0; }

void ProEntityConic2DWrapper_SetEnd0(ConicEntity* conic, double x, double y) { conic->end0 = {x, y}; }

void ProEntityConic2DWrapper_GetEnd1(const ConicEntity* conic, ProPoint2d* point) { *point = conic->end1; }

void ProEntityConic2DWrapper_SetEnd1(ConicEntity* conic, double x, double y) { conic->end1 = {x, y}; }

void ProEntityConic2DWrapper_GetShoulder(const ConicEntity* conic, ProPoint2d* point) { *point = conic->shoulder; }

void ProEntityConic2DWrapper_SetShoulder(ConicEntity* conic, double x, double y) { conic->shoulder = {x, y}; }

double ProEntityConic2DWrapper_GetParameter(const ConicEntity* conic) { return conic->parameter; }

void ProEntityConic2DWrapper_SetParameter(ConicEntity* conic, double parameter) { conic->parameter = parameter; }

}  // namespace hostlib
