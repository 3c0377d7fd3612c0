// Features: creating, changing, asking and visiting them.
#pragma once

#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// Creates a feature from a tree, which stays the caller's; the path may be null. The new record is all zeros if Creo
/// gives no feature. Free it with `ProFeatureWrapper_Free`.
HOSTLIB_API ProFeature* ProFeatureWrapper_WithoptionsCreate(ProMdl model, ProElement tree, int32_t option,
                                                            const ProAsmcomppath* path);

HOSTLIB_API void ProFeatureWrapper_WithoptionsRedefine(const ProFeature* feature, ProElement tree, int32_t option);

/// Frees the record; the feature stays in its model.
HOSTLIB_API void ProFeatureWrapper_Free(ProFeature* feature);

HOSTLIB_API void ProFeatureWrapper_Delete(const ProFeature* feature);

/// Does nothing for a count of 0 or less.
HOSTLIB_API void ProFeatureWrapper_DeleteMany(ProSolid solid, const int32_t* ids, int32_t count);

HOSTLIB_API ProError ProFeatureWrapper_Suppress(const ProFeature* feature, int32_t flags);
HOSTLIB_API ProError ProFeatureWrapper_Resume(const ProFeature* feature, int32_t flags);

/// The feature's element tree; null if Creo gives none. Free it with `ProFeatureWrapper_FreeExtractedElemtree`.
HOSTLIB_API ProElement ProFeatureWrapper_ElemtreeExtract(const ProFeature* feature);

HOSTLIB_API void ProFeatureWrapper_FreeExtractedElemtree(const ProFeature* feature, ProElement tree);

/// 0 if Creo gives none.
HOSTLIB_API int32_t ProFeatureWrapper_NumSectionsGet(const ProFeature* feature);

/// Writes a section handle to the caller's variable, whose address then serves as a `SectionBox`. Never give
/// that address to `ProSectionWrapper_Free`, which would free the variable as if the library had allocated it.
HOSTLIB_API void ProFeatureWrapper_SectionCopy(const ProFeature* feature, int32_t index, ProSection* section);

/// Fills a record from `ProPatternWrapper_Alloc`. The feature's group status chooses the class of pattern; when that
/// cannot be read, nothing is asked.
HOSTLIB_API void ProFeatureWrapper_PatternGet(const ProFeature* feature, ProPattern* pattern);

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProFeatureWrapper_FeattypeGet(const ProFeature* feature);
HOSTLIB_API int32_t ProFeatureWrapper_GroupStatusGet(const ProFeature* feature);
HOSTLIB_API int32_t ProFeatureWrapper_PatternStatusGet(const ProFeature* feature);

/// -1 on failure.
HOSTLIB_API int32_t ProFeatureWrapper_StatusGet(const ProFeature* feature);

/// 0 on failure.
HOSTLIB_API int32_t ProFeatureWrapper_StatusflagsGet(const ProFeature* feature);
HOSTLIB_API Flag ProFeatureWrapper_IsEmbedded(const ProFeature* feature);
HOSTLIB_API Flag ProFeatureWrapper_IsIncomplete(const ProFeature* feature);
HOSTLIB_API Flag ProFeatureWrapper_IsReadonly(const ProFeature* feature);

/// The buffer needs room for 32 characters.
HOSTLIB_API void ProFeatureWrapper_TypenameGet(const ProFeature* feature, char16_t* buffer);
HOSTLIB_API void ProFeatureWrapper_SubtypeGet(const ProFeature* feature, char16_t* buffer);

HOSTLIB_API void ProFeatureWrapper_ReadonlySet(const ProFeature* feature);
HOSTLIB_API void ProFeatureWrapper_ReadonlyUnset(ProSolid solid);

/// Copies the ids of the children, as many as there is room for, and returns how many; 0 on failure.
HOSTLIB_API int32_t ProFeatureWrapper_ChildrenGet(const ProFeature* feature, int32_t* ids, int32_t capacity);

/// Calls back for each of the feature's geometry items of that type.
HOSTLIB_API void ProFeatureWrapper_GeomitemVisit(const ProFeature* feature, ProType type, ItemVisitCallback callback);

/// Calls back for each edge of each contour of a surface.
HOSTLIB_API void ProFeatureWrapper_ContourVisit(ProSurface surface, EdgeVisitCallback callback);

}  // namespace hostlib
