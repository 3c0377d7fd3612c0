// Units and systems of units. The add-in creates a record, lets Creo fill it, and frees it.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

/// A new, empty record. Free it with `ProUnititemWrapper_Free`.
HOSTLIB_API ProUnititem* ProUnititemWrapper_Create();

HOSTLIB_API void ProUnititemWrapper_Free(ProUnititem* unit);

/// Fills the record with the model's unit of that name.
HOSTLIB_API void ProUnititemWrapper_Init(ProUnititem* unit, ProMdl model, const char16_t* name);

HOSTLIB_API ProMdl ProUnititemWrapper_OwnerGet(const ProUnititem* unit);

/// Copies all 32 characters of the name field. Does nothing for a length below 32.
HOSTLIB_API void ProUnititemWrapper_NameGet(const ProUnititem* unit, char16_t* buffer, int32_t length);

/// A new, empty record. Free it with `ProUnitsystemWrapper_Free`.
HOSTLIB_API ProUnitsystem* ProUnitsystemWrapper_Create();

HOSTLIB_API void ProUnitsystemWrapper_Free(ProUnitsystem* system);

/// Fills the record with the system that the model uses.
HOSTLIB_API void ProUnitsystemWrapper_PrincipalunitsystemGet(ProMdl model, ProUnitsystem* system);

/// 0 on failure.
HOSTLIB_API int32_t ProUnitsystemWrapper_TypeGet(const ProUnitsystem* system);

/// Fills the unit record with the system's unit of that type.
HOSTLIB_API void ProUnitsystemWrapper_UnitGet(const ProUnitsystem* system, ProUnitType type, ProUnititem* unit);

}  // namespace hostlib
