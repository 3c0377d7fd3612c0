// Element trees: the typed values from which Creo creates and redefines features. A tree is its root element.
#pragma once

#include "source/model/feature/ProElempathWrapper.h"
#include "source/support/Callbacks.h"
#include "source/support/Export.h"

namespace hostlib {

/// A new element, or null on failure. Add it to a tree, or free it with `ProElementWrapper_Free`.
HOSTLIB_API ProElement ProElementWrapper_Alloc(int32_t id);

/// Frees the element and everything below it.
HOSTLIB_API ProError ProElementWrapper_Free(ProElement element);

/// The element becomes a child of the parent, and the parent's to free.
HOSTLIB_API void ProElementWrapper_ElementAdd(ProElement parent, ProElement element);

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProElementWrapper_IdGet(ProElement element);

HOSTLIB_API void ProElementWrapper_IdSet(ProElement element, int32_t id);

/// The element at a path, or at a chain of ids below the root; null when there is none. It stays the tree's.
HOSTLIB_API ProElement ProElementWrapper_ElementGet(ProElement tree, const ElementPathBlock* block);
HOSTLIB_API ProElement ProElementWrapper_ElementGetById1(ProElement tree, int32_t id);
HOSTLIB_API ProElement ProElementWrapper_ElementGetById2(ProElement tree, int32_t first, int32_t second);
HOSTLIB_API ProElement ProElementWrapper_ElementGetById3(ProElement tree, int32_t first, int32_t second, int32_t third);

/// A new tree, or null on failure. Free it with `ProElementWrapper_Free`.
HOSTLIB_API ProElement ProElementWrapper_CreateFromXML(const char16_t* file);

HOSTLIB_API ProError ProElementWrapper_WriteXML(ProElement tree, const char16_t* file);

// Values

/// -1 if Creo gives none.
HOSTLIB_API int32_t ProElementWrapper_ValuetypeGet(ProElement element);

/// 0 if Creo gives none.
HOSTLIB_API int32_t ProElementWrapper_IntegerGet(ProElement element);
HOSTLIB_API double ProElementWrapper_DoubleGet(ProElement element);

/// Whether Creo answers exactly 1.
HOSTLIB_API Flag ProElementWrapper_BooleanGet(ProElement element);

/// Null if Creo gives none. The reference stays the element's.
HOSTLIB_API ProReference ProElementWrapper_ReferenceGet(ProElement element);

/// 0 on failure.
HOSTLIB_API int32_t ProElementWrapper_ValueDecimalsGet(ProElement element);

/// These write exactly `length` characters: the text, then zeros. A text of `length` characters or more is cut and gets
/// no terminator. On failure the buffer stays untouched.
HOSTLIB_API void ProElementWrapper_WstringGet(ProElement element, char16_t* buffer, int32_t length);
HOSTLIB_API void ProElementWrapper_StringGet(ProElement element, char16_t* buffer, int32_t length);

HOSTLIB_API void ProElementWrapper_TransformGet(ProElement element, ProMatrix* matrix);

/// A new 8-byte block with the value, or with 0 if Creo gives none. Free it with `ProSpecialValueWrapper_Free`.
HOSTLIB_API ProAppData* ProElementWrapper_SpecialvalueGet(ProElement element);

HOSTLIB_API void ProSpecialValueWrapper_Free(ProAppData* block);

HOSTLIB_API void ProElementWrapper_IntegerSet(ProElement element, int32_t value);
HOSTLIB_API void ProElementWrapper_DoubleSet(ProElement element, double value);
HOSTLIB_API void ProElementWrapper_ValueDecimalsSet(ProElement element, int32_t decimals);
HOSTLIB_API void ProElementWrapper_BooleanSet(ProElement element, Flag value);
HOSTLIB_API void ProElementWrapper_WstringSet(ProElement element, const char16_t* text);
HOSTLIB_API void ProElementWrapper_TransformSet(ProElement element, const ProMatrix* matrix);
HOSTLIB_API void ProElementWrapper_SpecialvalueSet(ProElement element, ProAppData value);

/// In our toolkit layer the reference becomes the element's, and must not be freed afterwards. That is the layer's own
/// rule, which has not been checked against Creo.
HOSTLIB_API void ProElementWrapper_ReferenceSet(ProElement element, ProReference reference);

/// Stores a wide text of any length as narrow text.
HOSTLIB_API void ProElementWrapper_StringSet(ProElement element, const char16_t* text);

// Children. `itemType` and `value` are the one path item that names the child; item type 0 names the element itself.

/// -1 on failure.
HOSTLIB_API int32_t ProElementWrapper_ChildArrayCount(ProElement element, int32_t itemType, int32_t value);

/// 0 on failure.
HOSTLIB_API Flag ProElementWrapper_ChildIsArray(ProElement element, int32_t itemType, int32_t value);
HOSTLIB_API Flag ProElementWrapper_ChildIsCompound(ProElement element, int32_t itemType, int32_t value);
HOSTLIB_API Flag ProElementWrapper_ChildIsMultival(ProElement element, int32_t itemType, int32_t value);

/// The children become the tree's.
/// The status of the first step that fails: making the path, setting the children, freeing the path.
HOSTLIB_API ProError ProElementWrapper_ChildrenSet(ProElement element, int32_t itemType, int32_t value,
                                                   const ProElement* children, int32_t count);

/// These call back for each member and return how many there were; 0 on failure. The members stay the tree's.
HOSTLIB_API int32_t ProElementWrapper_ArrayGet(ProElement element, int32_t itemType, int32_t value,
                                               ElementCallback<ProElement> callback);
HOSTLIB_API int32_t ProElementWrapper_ChildrenGet(ProElement element, int32_t itemType, int32_t value,
                                                  ElementCallback<ProElement> callback);
HOSTLIB_API int32_t ProElementWrapper_ReferencesGet(ProElement element, ElementCallback<ProReference> callback);

}  // namespace hostlib
