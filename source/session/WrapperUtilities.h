// Coordinate systems as geometry items, and the input and output files of a model.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// The solid's first coordinate system as a new record; null when it has none, or on failure.
/// Free it with `ProModelitemWrapper_Free`.
HOSTLIB_API ProGeomitem* Wrapper_GetDefaultCSGeomItem(ProSolid solid);

/// The same for a given coordinate system of the component at the end of the path.
HOSTLIB_API ProGeomitem* Wrapper_ProCsysToGeomitem(const ProAsmcomppath* path, ProCsys csys);

/// The file type decides what the last four arguments mean.
HOSTLIB_API ProError Wrapper_ProFileRead(ProMdl model, const char16_t* file, int32_t fileType, ProAppData first,
                                         ProAppData second, ProAppData third, ProAppData fourth);
HOSTLIB_API ProError Wrapper_ProFileWrite(ProMdl model, const char16_t* file, int32_t fileType, ProAppData first,
                                          ProAppData second, ProAppData third, ProAppData fourth);

}  // namespace hostlib
