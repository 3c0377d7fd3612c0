/*
 * Checks the exports for model items, references, selections and the selection buffer. A table
 * covers those that forward to one operation, while item records are made and read without calling
 * Creo. Copying the selection buffer gets a helper of its own, since its outcome has three parts:
 * a return value, a capacity that may be rewritten, and copies that the caller then owns and must
 * free.
 */
#include "source/model/assembly/ProAsmcomppathWrapper.h"
#include "source/model/core/ProModelitemWrapper.h"
#include "source/model/core/ProReferenceWrapper.h"
#include "source/model/core/ProSelectionWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Selections = LibraryTest;

const ProModelitem kItem{5, 42, p8};
// The last value is the number of ids in use, here 12 and 40.
const ProAsmcomppath kPath{p7, {12, 40}, 2};

TEST_F(Selections, EachExportReachesItsOperation) {
  // ProSelectionFree takes the address of the handle, so the export, which is given the handle
  // itself, has to pass a pointer to it. Exports marked kWhetherItSucceeded turn the status into a
  // flag. The component path is a record handed to the caller, so its row names the export that
  // frees it.
  checkRows({
      {CALL(ProModelitemWrapper_NameGet(p1, p2)), ProModelitemNameGet, {p1, p2}, kNothing},
      {CALL(ProModelitemWrapper_NameSet(p1, p2)), ProModelitemNameSet, {p1, p2}, kNothing},
      {CALL(ProModelitemWrapper_NameCanChange(p1)), ProModelitemNameCanChange, {p1, out(1)}, asLeftFrom(0)},
      {CALL(ProReferenceWrapper_Alloc()), ProReferenceAlloc, {out(p1)}, asLeftFrom(nullptr)},
      {CALL(ProReferenceWrapper_Free(p1)), ProReferenceFree, {p1}, kStatus},
      {CALL(ProReferenceWrapper_IdGet(p1)), ProReferenceIdGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProReferenceWrapper_TypeGet(p1)), ProReferenceTypeGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProReferenceWrapper_OwnerGet(p1)), ProReferenceOwnerGet, {p1, out(p2)}, orOnFailure(nullptr)},
      {CALL(ProReferenceWrapper_ToSelection(p1)), ProReferenceToSelection, {p1, out(p2)}, asLeftFrom(nullptr)},
      {CALL(ProSelectionWrapper_Alloc(p1, p2)), ProSelectionAlloc, {p1, p2, out(p3)}, asLeftFrom(nullptr)},
      {CALL(ProSelectionWrapper_Copy(p1)), ProSelectionCopy, {p1, out(p2)}, asLeftFrom(nullptr)},
      {CALL(ProSelectionWrapper_Free(p1)), ProSelectionFree, {pointsTo(p1)}, kStatus},
      {CALL(take(ProSelectionWrapper_ModelitemGet(p1))),
       ProSelectionModelitemGet,
       {p1, out(kItem)},
       orOnFailure(nullptr, ProModelitem{})},
      {CALL(take(ProSelectionWrapper_AsmcomppathGet(p1), ProAsmcomppathWrapper_Free)),
       ProSelectionAsmcomppathGet,
       {p1, out(kPath)},
       orOnFailure(nullptr, ProAsmcomppath{})},
      {CALL(ProSelectionWrapper_ToReference(p1)), ProSelectionToReference, {p1, out(p2)}, asLeftFrom(nullptr)},
      {CALL(ProSelectionWrapper_Highlight(p1, 3)), ProSelectionHighlight, {p1, 3}, kWhetherItSucceeded},
      {CALL(ProSelectionWrapper_Unhighlight(p1)), ProSelectionUnhighlight, {p1}, kWhetherItSucceeded},
      {CALL(ProSelectionWrapper_Display(p1)), ProSelectionDisplay, {p1}, kWhetherItSucceeded},
      {CALL(ProSelectionWrapper_Verify(p1)), ProSelectionVerify, {p1}, kWhetherItSucceeded},
      {CALL(ProSelectionBufferWrapper_Add(p1)), ProSelbufferSelectionAdd, {p1}, kWhetherItSucceeded},
      {CALL(ProSelectionBufferWrapper_Remove(3)), ProSelbufferSelectionRemove, {3}, kWhetherItSucceeded},
      {CALL(ProSelectionBufferWrapper_Clear()), ProSelbufferClear, {}, kWhetherItSucceeded},
  });
}

TEST_F(Selections, ItemRecordsAreMadeAndReadWithoutCreo) {
  EXPECT_EQ(take(ProModelitemWrapper_Construct(p8, 5, 42)), Value(kItem));
  // An empty item is not all zero: its type is -2.
  EXPECT_EQ(take(ProModelitemWrapper_EmptyCreate()), Value(ProModelitem{-2, 0, nullptr}));
  EXPECT_EQ(ProModelitemWrapper_TypeGet(&kItem), 5);
  EXPECT_EQ(ProModelitemWrapper_IdGet(&kItem), 42);
  EXPECT_EQ(ProModelitemWrapper_OwnerGet(&kItem), kItem.owner);
  // Null is accepted here and must do nothing.
  ProModelitemWrapper_Free(nullptr);
}

void select(int32_t count) {
  // The count is captured by value because the script runs after select() has returned. Each call
  // builds a new array with ids from 1 to count, so a second read does not depend on what became
  // of the first array.
  creo().on(ProSelbufferSelectionsGet, [count](ProSelection** array) {
    std::vector<ProSelection> selections;
    for (int32_t id = 1; id <= count; ++id) selections.push_back(newSelection({5, id, p1}));
    *array = newArray(selections);
  });
}

/// The result, the capacity afterwards, and the id of each selection that is then in the caller's array.
std::vector<int32_t> readBuffer(int32_t capacity) {
  // A negative capacity still goes to the export unchanged, but the array behind it is empty.
  std::vector<ProSelection> copies(std::max(capacity, 0));
  // The call comes before the capacity is stored, so the second entry shows what the export left
  // there.
  std::vector<int32_t> outcome{ProSelectionBufferWrapper_Get(copies.data(), &capacity)};
  outcome.push_back(capacity);
  for (const ProSelection copy : copies) {
    // Slots that were not filled are still null and add no id, so missing copies show as a shorter
    // outcome.
    if (copy) outcome.push_back(itemOf(copy).id);
    freeSelection(copy);
  }
  return outcome;
}

TEST_F(Selections, TheBufferIsCopiedWhenThereIsRoom) {
  select(3);
  // Two slots are too few for three selections: the result is -1, the capacity becomes the 3 that
  // are needed, and nothing is copied, not even the two that would fit.
  EXPECT_EQ(readBuffer(2), (std::vector{-1, 3}));
  EXPECT_EQ(readBuffer(3), (std::vector{3, 3, 1, 2, 3}));
  // When there is room the capacity is left alone, so it stays 10 and the result alone tells how
  // many slots are filled.
  EXPECT_EQ(readBuffer(10), (std::vector{3, 10, 1, 2, 3}));
  select(0);
  // With nothing selected even a capacity of -1 is enough, and it is not rewritten.
  EXPECT_EQ(readBuffer(-1), (std::vector{0, -1}));
}

TEST_F(Selections, SurviveFaults) {
  // A failure at any step must leave 0 and no copies, even if some selections had already been
  // copied. The capacity stays 4, so this outcome differs from the one for too little room.
  checkFaults(
      [] {
        select(3);
        expect(ProSelectionModelitemGet, {p1, out(kItem)});
      },
      {
          {CALL(readBuffer(4)), std::vector{3, 4, 1, 2, 3}, std::vector{0, 4}},
          {CALL(take(ProSelectionWrapper_ModelitemGet(p1))), kItem, nullptr},
      });
}

}  // namespace
}  // namespace hostlib::test
