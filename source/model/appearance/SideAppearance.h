// The appearance, the textures and their placements on one side of an item seen from an assembly, or of a surface.
//
// The placement getters take no capacity: the caller's array must have room for as many 168-byte records as the side
// carries. They write the number of records to `count`, and touch neither when the records cannot be read. The
// placement setters answer -2 for a negative count.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

HOSTLIB_API ProError ProMdlVisibleWrapper_SideAppearancepropsGet(const ProAsmitem* item, int32_t side,
                                                                 ProAppearanceProps* appearance);
HOSTLIB_API ProError ProMdlVisibleWrapper_SideAppearancepropsSet(const ProAsmitem* item, int32_t side,
                                                                 const ProAppearanceProps* appearance);
HOSTLIB_API ProError ProMdlVisibleWrapper_SideTexturepropsGet(const ProAsmitem* item, int32_t side,
                                                              ProTextureProps* textures);
HOSTLIB_API ProError ProMdlVisibleWrapper_SideTexturepropsSet(const ProAsmitem* item, int32_t side,
                                                              const ProTextureProps* textures);
HOSTLIB_API ProError ProMdlVisibleWrapper_SideTextureplacementGet(const ProAsmitem* item, int32_t side,
                                                                  ProTexturePlacement* placements, int32_t* count);
HOSTLIB_API ProError ProMdlVisibleWrapper_SideTextureplacementpropsSet(const ProAsmitem* item, int32_t side,
                                                                       const ProTexturePlacement* placements,
                                                                       int32_t count);

HOSTLIB_API ProError ProSurfaceWrapper_SideAppearancepropsGet(ProSurface surface, int32_t side,
                                                              ProAppearanceProps* appearance);
HOSTLIB_API ProError ProSurfaceWrapper_SideAppearancepropsSet(ProSurface surface, int32_t side,
                                                              const ProAppearanceProps* appearance);
HOSTLIB_API ProError ProSurfaceWrapper_SideTexturepropsGet(ProSurface surface, int32_t side, ProTextureProps* textures);
HOSTLIB_API ProError ProSurfaceWrapper_SideTexturepropsSet(ProSurface surface, int32_t side,
                                                           const ProTextureProps* textures);
HOSTLIB_API ProError ProSurfaceWrapper_SideTextureplacementGet(ProSurface surface, int32_t side,
                                                               ProTexturePlacement* placements, int32_t* count);
HOSTLIB_API ProError ProSurfaceWrapper_SideTextureplacementpropsSet(ProSurface surface, int32_t side,
                                                                    const ProTexturePlacement* placements,
                                                                    int32_t count);

}  // namespace hostlib
