// Parameters of models and of model items, and the bend curve of a feature's element tree. A null unit means none.
#pragma once

#include "source/support/Export.h"

namespace hostlib {

// Each of these returns a new handle record, or null on failure. Free it with `ProParameterWrapper_Free`.

/// A parameter that exists.
HOSTLIB_API ProParameter* ProParameterWrapper_InitModel(ProMdl model, const char16_t* name);
HOSTLIB_API ProParameter* ProParameterWrapper_InitModelitem(const ProModelitem* owner, const char16_t* name);

/// Creates a parameter.
HOSTLIB_API ProParameter* ProParameterWrapper_WithUnitsCreate(const ProModelitem* owner, const char16_t* name,
                                                              const ProParamvalue* value, const ProUnititem* unit);

/// These create a text parameter. A null text, or one of more than 83 characters, creates nothing.
HOSTLIB_API ProParameter* ProParameterWrapper_CreateModelStringParameter(ProMdl model, const char16_t* name,
                                                                         const char16_t* text);
HOSTLIB_API ProParameter* ProParameterWrapper_CreateModelitemStringParameter(const ProModelitem* owner,
                                                                             const char16_t* name,
                                                                             const char16_t* text);

/// A second record for the same parameter; never null.
HOSTLIB_API ProParameter* ProParameterWrapper_Clone(const ProParameter* parameter);

// Using a handle

/// Frees the record; the parameter stays.
HOSTLIB_API void ProParameterWrapper_Free(ProParameter* parameter);

/// Deletes the parameter; the record is still the caller's to free.
HOSTLIB_API void ProParameterWrapper_Delete(const ProParameter* parameter);

/// The buffer needs room for 32 characters.
HOSTLIB_API void ProParameterWrapper_ParameterNameGet(const ProParameter* parameter, char16_t* buffer);

/// The type field of the handle, not the type of the parameter's value.
HOSTLIB_API int32_t ProParameterWrapper_ParameterTypeGet(const ProParameter* parameter);

/// The builds for releases before 9.0 ignore the unit.
HOSTLIB_API void ProParameterWrapper_ValueWithUnitsGet(const ProParameter* parameter, ProParamvalue* value,
                                                       ProUnititem* unit);
HOSTLIB_API void ProParameterWrapper_ValueWithUnitsSet(const ProParameter* parameter, const ProParamvalue* value,
                                                       const ProUnititem* unit);

HOSTLIB_API void ProParameterWrapper_ValueGet(const ProParameter* parameter, ProParamvalue* value);
HOSTLIB_API void ProParameterWrapper_ValueSet(const ProParameter* parameter, const ProParamvalue* value);

/// Creo calls the function itself for each parameter of the owner; unlike a callback, it can end the visit.
HOSTLIB_API void ProParameterWrapper_Visit(const ProModelitem* owner, ParameterVisitFunction action, ProAppData data);

/// Creates "MyTestDouble", a length, and "MyTestString" on the current model.
HOSTLIB_API void ProParameterWrapper_Test();

// The bend curve

/// Adds a collection of that one curve to the tree; the reference stays the caller's.
/// The status is that of the first step that fails.
HOSTLIB_API ProError ProParameterWrapper_ApiAddBendCollection(ProElement tree, ProReference curve);

/// The first curve of that collection as a new selection; null when there is none, or on failure.
/// Free it with `ProSelectionWrapper_Free`.
HOSTLIB_API ProSelection ProParameterWrapper_ApiGetBendCurveSelection(ProElement tree);

}  // namespace hostlib
