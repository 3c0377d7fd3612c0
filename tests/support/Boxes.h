// Handle boxes as a caller sees them: eight bytes that hold an object's address.
#pragma once

#include "simulator/Objects.h"
#include "source/object/PfcSession.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {

/// A box that the test makes itself. It lasts to the end of the expression, or of the variable's scope.
template <typename Object>
struct TestBox {
  explicit TestBox(const xrchandle<Object>& object = nullptr) : handle(object) {}
  operator const Box<Object>*() const { return reinterpret_cast<const Box<Object>*>(this); }

  xrchandle<xobject> handle;
};

inline TestBox<wfcWSession> sessionBox() { return TestBox(newSessionObject()); }
inline TestBox<pfcSession> plainSessionBox() { return TestBox(newPlainSessionObject()); }
inline TestBox<pfcModel> modelBox(ProMdlType type = kPartModelType) { return TestBox(newModelObject(type)); }

inline const Value kFullBox = "a box that holds an object"s;
inline const Value kEmptyBox = "a box that holds null"s;

/// `kFullBox`, `kEmptyBox` or null, for a box that an export returned. The box is freed.
template <typename Object>
Value unbox(Box<Object>* box, void (*free)(Box<Object>*)) {
  if (!box) return nullptr;
  EXPECT_EQ(heap::sizeOf(box), 8U);
  const bool full = *reinterpret_cast<void**>(box) != nullptr;
  free(box);
  return full ? kFullBox : kEmptyBox;
}

/// The same for a kind of box without a delete export of its own.
template <typename Object>
Value unbox(Box<Object>* box) {
  return unbox(reinterpret_cast<Box<pfcSession>*>(box), PfcSession_delete);
}

}  // namespace hostlib::test
