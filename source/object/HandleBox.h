// How objects of the Object TOOLKIT cross to the add-in.
//
// An export that returns an object returns a new box, which owns one reference on it and may hold null. The add-in
// gives the box to a delete or free export; those ignore null.
//
// The Object TOOLKIT reports a failure by raising `xthrowable`. No export catches it, and each releases what it made
// for the call as the exception passes. A null box raises it too, as does a box that holds null where a method is
// needed.
#pragma once

#include <memory>

#include "toolkit/object/xobject.h"

namespace hostlib {

/// It points at the object's `xobject` part, because only from there can any object be released without knowing its
/// class.
struct HandleBox {
  xrchandle<xobject> handle;
};
static_assert(sizeof(HandleBox) == 8);

/// Never defined: a pointer to it is a pointer to a `HandleBox` whose object is of that class.
template <typename Object>
struct Box;

/// A new box for the handle that `make` returns. The box comes first, so that running out of memory cannot strand what
/// Creo has already done.
template <typename Make>
auto* newBox(Make make) {
  auto box = std::make_unique<HandleBox>();
  box->handle = make();
  return reinterpret_cast<Box<typename decltype(make())::Object>*>(box.release());
}

template <typename Object>
Box<Object>* boxOf(const xrchandle<Object>& handle) {
  return newBox([&] { return handle; });
}

/// A copy of the box's handle.
template <typename Object>
xrchandle<Object> handleIn(const Box<Object>* box) {
  if (!box) throw xthrowable("null box");
  return xcast<Object>(reinterpret_cast<const HandleBox*>(box)->handle);
}

inline void DeleteHandleBox(void* box) { delete static_cast<HandleBox*>(box); }

}  // namespace hostlib
