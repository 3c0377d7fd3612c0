/*
 * Answers questions about a single element of an array of segments or segment infos. Each export
 * picks the element with `elementAt` and calls Creo only if there is one; the yes-or-no exports
 * share `isExactlyYes`, while the point exports sort out which of Creo's arrays the caller gets.
 */
#include "source/model/cabling/ProCableSegmentsWrapper.h"

#include "source/support/Arrays.h"

namespace hostlib {

namespace {

/// For operations whose answer is their second parameter.
bool isExactlyYes(auto operation, const auto* handles, int32_t index, auto... further) {
  const auto* const handle = elementAt(handles, index);
  ProBoolean answer = PRO_B_FALSE;
  // The null check has to come first, because the handle is read to make the call. An answer
  // counts only if the call succeeded.
  return handle && succeeded(operation(*handle, &answer, further...)) && answer == PRO_B_TRUE;
}

}  // namespace

ByteFlag ProCableSegmentsWrapper_IsInBundle(const ProCablesegment* segments, int32_t index, ProBundle* bundle) {
  return isExactlyYes(ProCablesegmentIsInBundle, segments, index, bundle);
}

ByteFlag ProCableSegmentsInfoWrapper_IsInBundle(const ProCablesegmentInfo* infos, int32_t index, ProBundle* bundle) {
  return isExactlyYes(ProCablesegmentInfoIsInBundle, infos, index, bundle);
}

ByteFlag ProCableSegmentsWrapper_IsNew(const ProCablesegment* segments, int32_t index) {
  return isExactlyYes(ProCablesegmentIsNew, segments, index);
}

ByteFlag ProCableSegmentsInfoWrapper_IsNew(const ProCablesegmentInfo* infos, int32_t index) {
  return isExactlyYes(ProCablesegmentInfoIsNew, infos, index);
}

ProVector* ProCableSegmentsWrapper_PointsGet(const ProCablesegment* segments, int32_t index) {
  const ProCablesegment* const segment = elementAt(segments, index);
  ProVector* points = nullptr;
  ProVector* tangents = nullptr;
  if (!segment || failed(ProCablesegmentPointsGet(*segment, &points, &tangents))) return nullptr;
  // Creo hands out the tangents along with the points. The caller never sees that array, so it is
  // freed here; the points pass to the caller.
  freeArray(tangents);
  return points;
}

ProVector* ProCableSegmentsInfoWrapper_PointsGet(const ProCablesegmentInfo* infos, int32_t index) {
  const ProCablesegmentInfo* const info = elementAt(infos, index);
  ProVector* points = nullptr;
  ProVector* tangents = nullptr;
  int32_t* locationIds = nullptr;
  if (!info || failed(ProCablesegmentInfoPointsGet(*info, &points, &tangents, &locationIds))) return nullptr;
  freeArray(tangents);
  // Infos come with a third array, the location ids, which must be freed here too.
  freeArray(locationIds);
  return points;
}

}  // namespace hostlib
