/*
 * Checks the array exports in two ways. Forwarding and address arithmetic are tested on made-up
 * handles, which works because the getters compute an address without reading what is there.
 * Setting and reading values needs real memory, so those tests allocate an array, look at its
 * contents and free it themselves.
 */
#include "source/model/core/ProArrayWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Arrays = LibraryTest;

TEST_F(Arrays, EachExportReachesItsOperation) {
  // Each row names the call, the operation it must reach, the arguments that operation must
  // receive and the form of the result. The row for model items shows the element size 16 being
  // filled in by the export.
  checkRows({
      {CALL(ProArrayWrapper_Alloc(3, 24, 5)), ProArrayAlloc, {3, 24, 5, out(p1)}, orOnFailure(nullptr)},
      {CALL(ProArrayWrapper_AllocModelItems(3, 5)), ProArrayAlloc, {3, 16, 5, out(p1)}, orOnFailure(nullptr)},
      {CALL(ProArrayWrapper_Free(p1)), ProArrayFree, {p1}, kStatus},
      {CALL(ProArrayWrapper_SizeGet(p1)), ProArraySizeGet, {p1, out(4)}, orOnFailure(0)},
      {CALL(ProArrayWrapper_SizeSet(p1, 4)), ProArraySizeSet, {p1, 4}, kStatus},
      {CALL(ProArrayWrapper_ObjectAdd(p1, 2, 3, p2)), ProArrayObjectAdd, {p1, 2, 3, p2}, kStatus},
      {CALL(ProArrayWrapper_ObjectRemove(p1, 2, 3)), ProArrayObjectRemove, {p1, 2, 3}, kStatus},
  });
}

TEST_F(Arrays, GettersStepByTheirElementSizeAndStayInsideTheArray) {
  // Pairs each getter with the number of bytes it must advance per index. The last size makes
  // index 3 lie 0x1'5000'0000 bytes on, which does not fit in 32 bits, so the product has to be
  // computed in 64.
  const std::pair<std::function<void*(int32_t)>, std::uintptr_t> getters[] = {
      {[](int32_t index) { return ProArrayWrapper_ItemGetPtr(p1, index); }, 8},
      {[](int32_t index) { return ProArrayWrapper_ItemGetModelItem(p1, index); }, 16},
      {[](int32_t index) { return ProArrayWrapper_ItemAsmcomppathPtrGet(p1, index, 5); }, 112},
      {[](int32_t index) { return ProArrayWrapper_ItemGetCablingParameter(p1, index); }, 248},
      {[](int32_t index) { return ProArrayWrapper_ItemGetOfSize(p1, index, 0x7000'0000); }, 0x7000'0000},
  };
  for (const auto& [get, size] : getters) {
    // With four elements, 3 is the last valid index and 4 the first one outside.
    expect(ProArraySizeGet, {p1, out(4)});
    EXPECT_EQ(get(0), static_cast<void*>(p1));
    EXPECT_EQ(get(3), static_cast<void*>(Fake{p1.bits + 3 * size}));
    EXPECT_EQ(get(4), nullptr);
    EXPECT_EQ(get(-1), nullptr);
    // Without a known size no index can be checked, so even index 0 gives null.
    expect(ProArraySizeGet, {p1, out(4)}, kRefused);
    EXPECT_EQ(get(0), nullptr);
  }
}

template <typename Element>
void checkSetter(auto set) {
  using Bytes = std::array<char, sizeof(Element)>;
  // The bytes are read through an Element pointer and therefore need its alignment. Comparing
  // bytes and not fields means that padding has to be copied too.
  alignas(Element) const Bytes value = untouched<Bytes>();
  const auto* const source = reinterpret_cast<const Element*>(&value);
  Bytes* const array = newArray(std::vector<Bytes>(3));
  EXPECT_EQ(set(reinterpret_cast<Element*>(array), 1, source), 0);
  // Index 3 equals the length and is already outside. The comparison below also shows that the two
  // refused calls wrote nothing, since the outer elements are still zero.
  EXPECT_EQ(set(reinterpret_cast<Element*>(array), 3, source), -2);
  EXPECT_EQ(set(reinterpret_cast<Element*>(array), -1, source), -2);
  EXPECT_EQ(contentsOf(array), (std::vector{Bytes{}, value, Bytes{}}));
  freeArray(array);
}

TEST_F(Arrays, SettersCopyOneWholeElement) {
  checkSetter<ProModelitem>(ProArrayWrapper_ItemSetModelItem);
  checkSetter<CableParameterRecord>(ProArrayWrapper_ItemSetCablingParameter);
  checkSetter<void*>(
      [](void** array, int32_t index, void* const* value) { return ProArrayWrapper_ItemSet(array, index, *value); });
  // The size 24 is passed by hand here, because this setter takes untyped pointers and cannot know
  // the element.
  checkSetter<ProVector>([](void* array, int32_t index, const void* value) {
    return ProArrayWrapper_ItemSetOfSize(array, index, 24, value);
  });
}

TEST_F(Arrays, ItemGetGivesTheValueAndAnElementSizeMustBePositive) {
  void** const array = newArray<void*>({p1, p2});
  EXPECT_EQ(ProArrayWrapper_ItemGet(array, 1), static_cast<void*>(p2));
  EXPECT_EQ(ProArrayWrapper_ItemGet(array, 2), nullptr);
  // Index 1 is valid, so it is the size alone that gets these calls turned down.
  for (const int32_t size : {0, -8}) {
    EXPECT_EQ(ProArrayWrapper_ItemGetOfSize(array, 1, size), nullptr);
    EXPECT_EQ(ProArrayWrapper_ItemSetOfSize(array, 1, size, array), -2);
  }
  freeArray(array);
}

}  // namespace
}  // namespace hostlib::test
