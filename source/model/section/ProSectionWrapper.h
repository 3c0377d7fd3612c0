// Two-dimensional sections and their entities.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// How the add-in holds a section. Except for `ProSectionWrapper_Free`, any variable with a section handle will do.
struct SectionBox {
  ProSection section;
};
static_assert(sizeof(SectionBox) == 8);

/// A new box with a new section, or with the one that Sketcher is editing. It holds null if Creo gives none.
HOSTLIB_API SectionBox* ProSectionWrapper_2DAlloc();
HOSTLIB_API SectionBox* ProSectionWrapper_ActiveGet();

/// Frees the box and whatever section it holds, the active one included.
HOSTLIB_API void ProSectionWrapper_Free(SectionBox* box);

/// Does nothing for a length below 32.
HOSTLIB_API void ProSectionWrapper_NameGet(const SectionBox* box, char16_t* buffer, int32_t length);

/// 0.0 if Creo gives none.
HOSTLIB_API double ProSectionWrapper_EpsilonGet(const SectionBox* box);

/// Whether Creo answers exactly 1.
HOSTLIB_API Flag ProSectionWrapper_IntentManagerModeGet(const SectionBox* box);

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProSectionWrapper_ShapeGet(const SectionBox* box);

/// On failure the matrix stays untouched.
HOSTLIB_API void ProSectionWrapper_LocationGet(const SectionBox* box, ProMatrix* location);

HOSTLIB_API void ProSectionWrapper_NameSet(const SectionBox* box, const char16_t* name);
HOSTLIB_API void ProSectionWrapper_EpsilonSet(const SectionBox* box, double epsilon);
HOSTLIB_API void ProSectionWrapper_IntentManagerModeSet(const SectionBox* box, Flag on);

// Solving. The list of errors that Creo writes does not reach the caller.

HOSTLIB_API void ProSectionWrapper_Autodim(const SectionBox* box);
HOSTLIB_API void ProSectionWrapper_Regenerate(const SectionBox* box);
HOSTLIB_API void ProSectionWrapper_Solve(const SectionBox* box);

/// The status of the solve if it fails, or else that of freeing the list.
HOSTLIB_API ProError ProSectionWrapper_SolveRigid(const SectionBox* box);

// Entities

/// The id of the new entity; -1 if Creo gives none. The record stays the caller's.
HOSTLIB_API int32_t ProSectionWrapper_EntityAdd(const SectionBox* box, const Entity2DRecord* record);

/// A copy of the entity's record, points and all; null on failure or for an unknown type. Free it with the `Free` of
/// its family.
HOSTLIB_API Entity2DRecord* ProSectionWrapper_EntityGet(const SectionBox* box, int32_t entity);

HOSTLIB_API void ProSectionWrapper_EntityDelete(const SectionBox* box, int32_t entity);
HOSTLIB_API void ProSectionWrapper_EntityConstructionSet(const SectionBox* box, int32_t entity, Flag construction);

/// 0 if Creo gives no answer.
HOSTLIB_API Flag ProSectionWrapper_EntityIsConstruction(const SectionBox* box, int32_t entity);
HOSTLIB_API Flag ProSectionWrapper_EntityIsProjection(const SectionBox* box, int32_t entity);

/// The id of the new entity; -1 on failure. The second takes the address of its handle.
HOSTLIB_API int32_t ProSectionWrapper_EntityFromProjection(const SectionBox* box, ProSelection geometry);
HOSTLIB_API int32_t ProSectionWrapper_EntityDivide(const SectionBox* box, const ProSelection* place);

/// The geometry that the entity was projected from, as Creo hands it out; null on failure.
HOSTLIB_API ProSelection ProSectionWrapper_EntityReferenceGet(const SectionBox* box, int32_t entity);

/// The entity, or one of its points, as a new selection; null on failure.
/// Free it with `ProSelectionWrapper_Free`.
HOSTLIB_API ProSelection ProSectionWrapper_EntityGetSelected(const SectionBox* box, int32_t entity, int32_t pointType,
                                                             const void* ignored);

/// These evaluate the entity at a parameter. Give each output room for three doubles.
HOSTLIB_API void ProSectionWrapper_EntityEvalAll(const SectionBox* box, int32_t entity, double parameter, double* point,
                                                 double* firstDerivative, double* secondDerivative);
HOSTLIB_API void ProSectionWrapper_EntityEvalCoord(const SectionBox* box, int32_t entity, double parameter,
                                                   double* point);

// Lists of ids. They call back for each, and never on failure.

HOSTLIB_API void ProSectionWrapper_EntityIdsGet(const SectionBox* box, ElementIdCallback callback);
HOSTLIB_API void ProSectionWrapper_ConstraintsIdsGet(const SectionBox* box, ElementIdCallback callback);

/// The callback gets the value from Creo's second list first: the reverse of `ProSecDimWrapper_ReferencesGet`.
HOSTLIB_API void ProSectionWrapper_DimensionIdsGet(const SectionBox* box, ElementPairCallback callback);

}  // namespace hostlib
