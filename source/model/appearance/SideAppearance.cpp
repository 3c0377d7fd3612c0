/*
 * Hands requests about one side of an assembly item or a surface to the matching toolkit functions
 * and returns a status from each. Appearance and texture records pass straight through in the
 * caller's memory. Placements vary in number and travel in toolkit arrays, so their getters share
 * `getPlacements`, which copies such an array out, and their setters share `callWithArray`.
 * Nothing is kept between calls.
 */
#include "source/model/appearance/SideAppearance.h"

#include "source/support/Arrays.h"

namespace hostlib {

namespace {

// Lets the operation fill a toolkit array, asks for its size and copies the records to the caller.
// Each step runs only if those before it succeeded, so `placements` and `count` are written
// together or not at all.
ProError getPlacements(auto operation, auto target, int32_t side, ProTexturePlacement* placements, int32_t* count) {
  Array<ProTexturePlacement> array;
  int32_t size = 0;
  ProError status = operation(target, side, array.variable());
  if (succeeded(status)) status = ProArraySizeGet(array.get(), &size);
  if (succeeded(status)) {
    // Three placements write 3 * 168 = 504 bytes and set `count` to 3; an empty array writes no
    // record and sets `count` to 0.
    std::copy_n(array.get(), size, placements);
    *count = size;
  }
  // The array is given back explicitly, so that the status of doing so enters the result too.
  return firstFailure(status, array.giveBackNow());
}

}  // namespace

ProError ProMdlVisibleWrapper_SideAppearancepropsGet(const ProAsmitem* item, int32_t side,
                                                     ProAppearanceProps* appearance) {
  return ProMdlVisibleSideAppearancepropsGet(item, side, appearance);
}

ProError ProMdlVisibleWrapper_SideAppearancepropsSet(const ProAsmitem* item, int32_t side,
                                                     const ProAppearanceProps* appearance) {
  return ProMdlVisibleSideAppearancepropsSet(item, side, appearance);
}

ProError ProMdlVisibleWrapper_SideTexturepropsGet(const ProAsmitem* item, int32_t side, ProTextureProps* textures) {
  return ProMdlVisibleSideTexturepropsGet(item, side, textures);
}

ProError ProMdlVisibleWrapper_SideTexturepropsSet(const ProAsmitem* item, int32_t side,
                                                  const ProTextureProps* textures) {
  return ProMdlVisibleSideTexturepropsSet(item, side, textures);
}

// The name lacks the `props` that the setter's name has. It is exported, so another spelling would
// break callers that bind to it by name.
ProError ProMdlVisibleWrapper_SideTextureplacementGet(const ProAsmitem* item, int32_t side,
                                                      ProTexturePlacement* placements, int32_t* count) {
  return getPlacements(ProMdlVisibleSideTextureplacementpropsGet, item, side, placements, count);
}

ProError ProMdlVisibleWrapper_SideTextureplacementpropsSet(const ProAsmitem* item, int32_t side,
                                                           const ProTexturePlacement* placements, int32_t count) {
  return callWithArray(placements, count, ProMdlVisibleSideTextureplacementpropsSet, item, side);
}

// From here on the exports mirror the six above, with a surface handle in place of the item
// pointer. A change to one set usually belongs in the other as well.
ProError ProSurfaceWrapper_SideAppearancepropsGet(ProSurface surface, int32_t side, ProAppearanceProps* appearance) {
  return ProSurfaceSideAppearancepropsGet(surface, side, appearance);
}

ProError ProSurfaceWrapper_SideAppearancepropsSet(ProSurface surface, int32_t side,
                                                  const ProAppearanceProps* appearance) {
  return ProSurfaceSideAppearancepropsSet(surface, side, appearance);
}

ProError ProSurfaceWrapper_SideTexturepropsGet(ProSurface surface, int32_t side, ProTextureProps* textures) {
  return ProSurfaceSideTexturepropsGet(surface, side, textures);
}

ProError ProSurfaceWrapper_SideTexturepropsSet(ProSurface surface, int32_t side, const ProTextureProps* textures) {
  return ProSurfaceSideTexturepropsSet(surface, side, textures);
}

ProError ProSurfaceWrapper_SideTextureplacementGet(ProSurface surface, int32_t side, ProTexturePlacement* placements,
                                                   int32_t* count) {
  // `getPlacements` takes its target as `auto`, so the same code serves the surface handle and the
  // item pointer.
  return getPlacements(ProSurfaceSideTextureplacementpropsGet, surface, side, placements, count);
}

ProError ProSurfaceWrapper_SideTextureplacementpropsSet(ProSurface surface, int32_t side,
                                                        const ProTexturePlacement* placements, int32_t count) {
  return callWithArray(placements, count, ProSurfaceSideTextureplacementpropsSet, surface, side);
}

}  // namespace hostlib
