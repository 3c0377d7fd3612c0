/*
 * Builds appearances and textures and puts them on selected items or reads them back. For textures
 * the calls run in a chain: a placement goes into a texture, the texture is appended to a
 * sequence, and the sequence is set on a selection. Every object returned comes in a new box with
 * its own reference, so an input box can be freed once the call that used it has returned.
 */
#include "source/object/wfcAppearanceWrapper.h"

namespace hostlib {

Box<wfcAppearance>* wfcAppearanceWrapper_Create(double ambient, double diffuse, double highlight, double shininess,
                                                double transparency, const Box<pfcColorRGB>* color,
                                                const Box<pfcColorRGB>* highlightColor, double reflection,
                                                const char* name, const char* label, const char* description,
                                                const char* keywords) {
  // Both colour boxes are unwrapped inside the lambda, so a null one raises the exception before
  // any appearance exists, and the new box is released as it passes.
  return newBox([&] {
    return wfcAppearance::Create(ambient, diffuse, highlight, shininess, transparency, handleIn(color),
                                 handleIn(highlightColor), reflection, name, label, description, keywords);
  });
}

void wfcAppearanceWrapper_Free(Box<wfcAppearance>* appearance) { DeleteHandleBox(appearance); }

Box<wfcTexturePlacement>* wfcTexturePlacementWrapper_Create(wfcTextureProjectionType projection,
                                                            double horizontalOffset, double verticalOffset,
                                                            double rotation, double horizontalScale,
                                                            double verticalScale, double bumpHeight,
                                                            double decalIntensity, ByteFlag horizontalFlip,
                                                            ByteFlag verticalFlip) {
  return newBox([&] {
    // The transform is made afresh for each placement, so no two placements share one. The flips
    // arrive as bytes and any nonzero value counts as true: 2 flips just as 1 does.
    return wfcTexturePlacement::Create(projection, pfcTransform3D::Create(nullptr), horizontalOffset, verticalOffset,
                                       rotation, horizontalScale, verticalScale, bumpHeight, decalIntensity,
                                       horizontalFlip != 0, verticalFlip != 0);
  });
}

void wfcTexturePlacementWrapper_Free(Box<wfcTexturePlacement>* placement) { DeleteHandleBox(placement); }

Box<wfcTexture>* wfcTextureWrapper_Create(wfcTextureType type, const char* filePath,
                                          const Box<wfcTexturePlacement>* placement) {
  // The placement box is required even for a texture that needs no special placing, because
  // `handleIn` raises the exception for a null one.
  return newBox([&] { return wfcTexture::Create(type, filePath, handleIn(placement)); });
}

void wfcTextureWrapper_Free(Box<wfcTexture>* texture) { DeleteHandleBox(texture); }

// `xnew` is passed as a function, not called here, so `newBox` can allocate the box before the
// sequence is made.
Box<wfcTextures>* xtcsequenceWrapper_Create() { return newBox(xnew<wfcTextures>); }

void xtcsequenceWrapper_Free(Box<wfcTextures>* textures) { DeleteHandleBox(textures); }

void xtcsequenceWrapper_append(const Box<wfcTextures>* textures, const Box<wfcTexture>* texture) {
  handleIn(textures)->append(handleIn(texture));
}

void wfcSelectionWrapper_SetVisibleAppearance(const Box<wfcWSelection>* selection,
                                              const Box<wfcAppearance>* appearance) {
  handleIn(selection)->SetVisibleAppearance(handleIn(appearance));
}

void wfcSelectionWrapper_SetVisibleTextures(const Box<wfcWSelection>* selection, const Box<wfcTextures>* textures) {
  handleIn(selection)->SetVisibleTextures(handleIn(textures));
}

Box<wfcAppearance>* wfcWSelectionWrapper_GetVisibleAppearance(const Box<wfcWSelection>* selection) {
  return newBox([&] { return handleIn(selection)->GetVisibleAppearance(); });
}

Box<wfcTextures>* wfcWSelectionWrapper_GetVisibleTextures(const Box<wfcWSelection>* selection) {
  return newBox([&] { return handleIn(selection)->GetVisibleTextures(); });
}

Box<wfcWSurface>* wfcWSurfaceWrapper_GetNextSurface(const Box<wfcWSurface>* surface) {
  // The result is a separate box and the one passed in stays the caller's, so a walk over the
  // surfaces must free both. Stop when the new box holds null: passing that one back in raises the
  // exception.
  return newBox([&] { return handleIn(surface)->GetNextSurface(); });
}

void wfcWSurfaceWrapper_Free(Box<wfcWSurface>* surface) { DeleteHandleBox(surface); }

}  // namespace hostlib
