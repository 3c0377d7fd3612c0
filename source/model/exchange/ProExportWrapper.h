// Writing a model to a three-dimensional interchange file, and the option objects for that.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

HOSTLIB_API ProError ProExportWrapper_3DFileWrite(ProSolid solid, int32_t fileType, const char16_t* file,
                                                  int32_t configuration, ProSelection csys,
                                                  ProOutputBrepRepresentation representation,
                                                  ProOutputInclusion inclusion, ProOutputLayerOptions layers);
HOSTLIB_API ProError ProExportWrapper_3DFileWriteWithDefaultProfile(ProSolid solid, int32_t fileType,
                                                                    const char16_t* file);

/// 0 on failure.
HOSTLIB_API Flag ProExportWrapper_AssemblyConfigurationIsSupported(int32_t fileType, int32_t configuration,
                                                                   const void* ignored);
HOSTLIB_API Flag ProExportWrapper_BrepRepresentationIsSupported(int32_t fileType,
                                                                ProOutputBrepRepresentation representation);

// Each `Alloc` returns a new option object, or null if Creo gives none, for the `Free` beside it.

HOSTLIB_API ProOutputBrepRepresentation ProExportWrapper_BrepRepresentationAlloc();
HOSTLIB_API void ProExportWrapper_BrepRepresentationFree(ProOutputBrepRepresentation representation);
HOSTLIB_API void ProExportWrapper_BrepRepresentationFlagsSet(ProOutputBrepRepresentation representation, Flag wireframe,
                                                             Flag surfaces, Flag solid, Flag quilts);

HOSTLIB_API ProOutputInclusion ProExportWrapper_InclusionAlloc();
HOSTLIB_API void ProExportWrapper_InclusionFree(ProOutputInclusion inclusion);
HOSTLIB_API void ProExportWrapper_InclusionFlagsSet(ProOutputInclusion inclusion, Flag datums, Flag blanked,
                                                    Flag facets);

HOSTLIB_API ProOutputLayerOptions ProExportWrapper_LayerOptionsAlloc();
HOSTLIB_API void ProExportWrapper_LayerOptionsFree(ProOutputLayerOptions layers);
HOSTLIB_API void ProExportWrapper_LayerOptionsSetupfileSet(ProOutputLayerOptions layers, const char16_t* file);

/// Turns automatic layer ids on. No export turns them off.
HOSTLIB_API void ProExportWrapper_LayerOptionsAutoidSet(ProOutputLayerOptions layers);

}  // namespace hostlib
