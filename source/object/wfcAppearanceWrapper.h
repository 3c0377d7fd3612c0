// Appearances and textures, as the Object TOOLKIT sees them. `HandleBox.h` has the rules for boxes and exceptions.
//
// Texts are narrow. A text of more than 259 characters, a file path of more than 259 bytes and an unknown enumeration
// value raise the toolkit's exception.
//
// No export makes a colour box or a selection box, or the box of a solid's first surface.
#pragma once

#include "source/object/HandleBox.h"
#include "source/support/Export.h"
#include "toolkit/object/pfcModel.h"
#include "toolkit/object/wfcAppearance.h"

namespace hostlib {

HOSTLIB_API Box<wfcAppearance>* wfcAppearanceWrapper_Create(double ambient, double diffuse, double highlight,
                                                            double shininess, double transparency,
                                                            const Box<pfcColorRGB>* color,
                                                            const Box<pfcColorRGB>* highlightColor, double reflection,
                                                            const char* name, const char* label,
                                                            const char* description, const char* keywords);
HOSTLIB_API void wfcAppearanceWrapper_Free(Box<wfcAppearance>* appearance);

/// The placement's local system is all zeros.
HOSTLIB_API Box<wfcTexturePlacement>* wfcTexturePlacementWrapper_Create(wfcTextureProjectionType projection,
                                                                        double horizontalOffset, double verticalOffset,
                                                                        double rotation, double horizontalScale,
                                                                        double verticalScale, double bumpHeight,
                                                                        double decalIntensity, ByteFlag horizontalFlip,
                                                                        ByteFlag verticalFlip);
HOSTLIB_API void wfcTexturePlacementWrapper_Free(Box<wfcTexturePlacement>* placement);

/// The texture keeps a reference of its own on the placement.
HOSTLIB_API Box<wfcTexture>* wfcTextureWrapper_Create(wfcTextureType type, const char* filePath,
                                                      const Box<wfcTexturePlacement>* placement);
HOSTLIB_API void wfcTextureWrapper_Free(Box<wfcTexture>* texture);

/// A new, empty sequence of textures. Its box is for `xtcsequenceWrapper_Free` only, and that export for no other box.
HOSTLIB_API Box<wfcTextures>* xtcsequenceWrapper_Create();
HOSTLIB_API void xtcsequenceWrapper_Free(Box<wfcTextures>* textures);

/// The sequence keeps a reference of its own on the texture.
HOSTLIB_API void xtcsequenceWrapper_append(const Box<wfcTextures>* textures, const Box<wfcTexture>* texture);

/// These copy the values to side 0 of the selected item; the objects stay the add-in's.
HOSTLIB_API void wfcSelectionWrapper_SetVisibleAppearance(const Box<wfcWSelection>* selection,
                                                          const Box<wfcAppearance>* appearance);
HOSTLIB_API void wfcSelectionWrapper_SetVisibleTextures(const Box<wfcWSelection>* selection,
                                                        const Box<wfcTextures>* textures);

/// Free the box with `wfcAppearanceWrapper_Free`.
HOSTLIB_API Box<wfcAppearance>* wfcWSelectionWrapper_GetVisibleAppearance(const Box<wfcWSelection>* selection);

/// Free the box with `xtcsequenceWrapper_Free`.
HOSTLIB_API Box<wfcTextures>* wfcWSelectionWrapper_GetVisibleTextures(const Box<wfcWSelection>* selection);

/// After the last surface, the new box holds null.
HOSTLIB_API Box<wfcWSurface>* wfcWSurfaceWrapper_GetNextSurface(const Box<wfcWSurface>* surface);
HOSTLIB_API void wfcWSurfaceWrapper_Free(Box<wfcWSurface>* surface);

}  // namespace hostlib
