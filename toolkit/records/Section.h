// Two-dimensional sections and the records of their entities.
#pragma once

#include "toolkit/records/Core.h"

using ProSection = struct ProSectionOpaque*;
using ProSecerror = struct ProSecerrorOpaque*;

struct ProPoint2d {
  double x;
  double y;
};
static_assert(sizeof(ProPoint2d) == 16);

enum class Entity2DType : int32_t {
  kPoint = 1,
  kLine = 2,
  kCenterline = 3,
  kArc = 4,
  kCircle = 5,
  kCoordSys = 6,
  kPolyline = 7,
  kSpline = 8,
  kText = 9,
  kConstructionCircle = 10,
  kBlendVertex = 11,
  kEllipse = 12,
  kConic = 13,
  kSectionGroup = 14,
};

/// The start of every entity record. The type tells which of the records below it really is.
struct Entity2DRecord {
  Entity2DType type;
};

/// A point or a coordinate system.
struct PointEntity {
  Entity2DType type;
  ProPoint2d point;
};
static_assert(sizeof(PointEntity) == 24 && offsetof(PointEntity, point) == 8);

/// A line or a centre line.
struct LineEntity {
  Entity2DType type;
  ProPoint2d start;
  ProPoint2d end;
};
static_assert(sizeof(LineEntity) == 40 && offsetof(LineEntity, start) == 8 && offsetof(LineEntity, end) == 24);

struct ArcEntity {
  Entity2DType type;
  ProPoint2d center;
  double startAngle;
  double endAngle;
  double radius;
};
static_assert(sizeof(ArcEntity) == 48 && offsetof(ArcEntity, center) == 8 && offsetof(ArcEntity, startAngle) == 24 &&
              offsetof(ArcEntity, endAngle) == 32 && offsetof(ArcEntity, radius) == 40);

/// A circle or a construction circle.
struct CircleEntity {
  Entity2DType type;
  ProPoint2d center;
  double radius;
};
static_assert(sizeof(CircleEntity) == 32 && offsetof(CircleEntity, center) == 8 &&
              offsetof(CircleEntity, radius) == 24);

struct PolylineEntity {
  Entity2DType type;
  int32_t pointCount;
  ProPoint2d* points;  ///< A toolkit array, or null.
};
static_assert(sizeof(PolylineEntity) == 16 && offsetof(PolylineEntity, pointCount) == 4 &&
              offsetof(PolylineEntity, points) == 8);

struct SplineEntity {
  Entity2DType type;
  int32_t tangencyType;
  int32_t pointCount;
  ProPoint2d* points;  ///< A toolkit array, or null.
  double startTangentAngle;
  double endTangentAngle;
};
static_assert(sizeof(SplineEntity) == 40 && offsetof(SplineEntity, tangencyType) == 4 &&
              offsetof(SplineEntity, pointCount) == 8 && offsetof(SplineEntity, points) == 16 &&
              offsetof(SplineEntity, startTangentAngle) == 24 && offsetof(SplineEntity, endTangentAngle) == 32);

struct TextEntity {
  static constexpr int32_t kTextSize = 256;

  Entity2DType type;
  ProPoint2d firstCorner;
  ProPoint2d secondCorner;
  std::array<char16_t, kTextSize> text;
  std::array<std::byte, 512> unread;  ///< Only the toolkit reads it.
};
static_assert(sizeof(TextEntity) == 1064 && offsetof(TextEntity, firstCorner) == 8 &&
              offsetof(TextEntity, secondCorner) == 24 && offsetof(TextEntity, text) == 40 &&
              offsetof(TextEntity, unread) == 552);

struct EllipseEntity {
  Entity2DType type;
  ProPoint2d origin;
  double xRadius;
  double yRadius;
};
static_assert(sizeof(EllipseEntity) == 40 && offsetof(EllipseEntity, origin) == 8 &&
              offsetof(EllipseEntity, xRadius) == 24 && offsetof(EllipseEntity, yRadius) == 32);

struct ConicEntity {
  Entity2DType type;
  ProPoint2d end0;
  ProPoint2d end1;
  ProPoint2d shoulder;
  double parameter;
};
static_assert(sizeof(ConicEntity) == 64 && offsetof(ConicEntity, end0) == 8 && offsetof(ConicEntity, end1) == 24 &&
              offsetof(ConicEntity, shoulder) == 40 && offsetof(ConicEntity, parameter) == 56);

struct BlendVertexEntity {
  Entity2DType type;
  std::array<std::uint64_t, 3> unread;  ///< Only the toolkit reads it.
};
static_assert(sizeof(BlendVertexEntity) == 32);

struct SectionGroupEntity {
  Entity2DType type;
  std::array<std::uint64_t, 2> unread;  ///< Only the toolkit reads it.
};
static_assert(sizeof(SectionGroupEntity) == 24);

/// The size of the record of that type; 0 for a type that is not known.
constexpr std::size_t sizeOfEntity(Entity2DType type) {
  using enum Entity2DType;
  switch (type) {
    case kPoint:
    case kCoordSys:
      return sizeof(PointEntity);
    case kLine:
    case kCenterline:
      return sizeof(LineEntity);
    case kArc:
      return sizeof(ArcEntity);
    case kCircle:
    case kConstructionCircle:
      return sizeof(CircleEntity);
    case kPolyline:
      return sizeof(PolylineEntity);
    case kSpline:
      return sizeof(SplineEntity);
    case kText:
      return sizeof(TextEntity);
    case kBlendVertex:
      return sizeof(BlendVertexEntity);
    case kEllipse:
      return sizeof(EllipseEntity);
    case kConic:
      return sizeof(ConicEntity);
    case kSectionGroup:
      return sizeof(SectionGroupEntity);
  }
  return 0;
}
