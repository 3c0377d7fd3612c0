/*
 * Checks the exports that build, read and search element trees. A table covers those that forward
 * to one operation, including the element paths they make from plain ids. Texts are tested with
 * buffers of several lengths. The exports that collect members pass an array to an operation that
 * replaces it, so the scripts here swap the array as well, and the tests check the callbacks, the
 * order in which things are freed, and what remains after a failure.
 */
#include "source/model/feature/ProElementWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using Elements = LibraryTest;

TEST_F(Elements, EachExportReachesItsOperation) {
  // The export receives the address of this block and has to pass on the path inside it, p2.
  const ElementPathBlock block{p2};
  // At 2000 characters outside ASCII the text would show a cut made by a small fixed buffer. The
  // expected text comes from the library's own conversion.
  const std::u16string longText(2000, u'ä');
  const Expected narrow = text(toolkit::toNarrow(longText.c_str()).c_str());
  // A path is a row of pairs, each a kind and an id: the ids 7 and 8 become 1, 7, 1, 8. A kind of
  // 0 gives an empty path and drops the id, while an unknown kind such as 9 is passed on as it is.
  // A boolean element counts as true only if it reads 1, so 2 gives 0.
  checkRows({
      {CALL(ProElementWrapper_Alloc(386)), ProElementAlloc, {386, out(p1)}, orOnFailure(nullptr)},
      {CALL(ProElementWrapper_Free(p1)), ProElementFree, {pointsTo(p1)}, kStatus},
      {CALL(ProElementWrapper_IdGet(p1)), ProElementIdGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProElementWrapper_IdSet(p1, 7)), ProElementIdSet, {p1, 7}, kNothing},
      {CALL(ProElementWrapper_ElementAdd(p1, p2)), ProElemtreeElementAdd, {p1, nullptr, p2}, kNothing},
      {CALL(ProElementWrapper_ElementGet(p1, &block)), ProElemtreeElementGet, {p1, p2, out(p3)}, orOnFailure(nullptr)},
      {CALL(ProElementWrapper_ElementGetById1(p1, 7)),
       ProElemtreeElementGet,
       {p1, pathOf({1, 7}), out(p3)},
       orOnFailure(nullptr)},
      {CALL(ProElementWrapper_ElementGetById2(p1, 7, 8)),
       ProElemtreeElementGet,
       {p1, pathOf({1, 7, 1, 8}), out(p3)},
       orOnFailure(nullptr)},
      {CALL(ProElementWrapper_ElementGetById3(p1, 7, 8, 9)),
       ProElemtreeElementGet,
       {p1, pathOf({1, 7, 1, 8, 1, 9}), out(p3)},
       orOnFailure(nullptr)},
      {CALL(ProElementWrapper_ValuetypeGet(p1)), ProElementValuetypeGet, {p1, out(7)}, asLeftFrom(-1)},
      {CALL(ProElementWrapper_IntegerGet(p1)), ProElementIntegerGet, {p1, nullptr, out(7)}, asLeftFrom(0)},
      {CALL(ProElementWrapper_IntegerSet(p1, 7)), ProElementIntegerSet, {p1, 7}, kNothing},
      {CALL(ProElementWrapper_DoubleGet(p1)), ProElementDoubleGet, {p1, nullptr, out(0.5)}, asLeftFrom(0.0)},
      {CALL(ProElementWrapper_DoubleSet(p1, 0.5)), ProElementDoubleSet, {p1, 0.5}, kNothing},
      {CALL(ProElementWrapper_BooleanGet(p1)), ProElementBooleanGet, {p1, nullptr, out(1)}, asLeftFrom(0)},
      {CALL(ProElementWrapper_BooleanGet(p1)), ProElementBooleanGet, {p1, nullptr, out(2)}, asLeftFrom(0).giving(0)},
      {CALL(ProElementWrapper_BooleanSet(p1, kTrue)), ProElementBooleanSet, {p1, 1}, kNothing},
      {CALL(ProElementWrapper_WstringSet(p1, p2)), ProElementWstringSet, {p1, p2}, kNothing},
      {CALL(ProElementWrapper_StringSet(p1, longText.c_str())), ProElementStringSet, {p1, narrow}, kNothing},
      {CALL(ProElementWrapper_ReferenceGet(p1)), ProElementReferenceGet, {p1, nullptr, out(p2)}, asLeftFrom(nullptr)},
      {CALL(ProElementWrapper_ReferenceSet(p1, p2)), ProElementReferenceSet, {p1, p2}, kNothing},
      {CALL(ProElementWrapper_TransformGet(p1, p2)), ProElementTransformGet, {p1, nullptr, p2}, kNothing},
      {CALL(ProElementWrapper_TransformSet(p1, p2)), ProElementTransformSet, {p1, p2}, kNothing},
      {CALL(take(ProElementWrapper_SpecialvalueGet(p1), ProSpecialValueWrapper_Free)),
       ProElementSpecialvalueGet,
       {p1, nullptr, out(p2)},
       asLeftFrom(nullptr)},
      {CALL(ProElementWrapper_SpecialvalueSet(p1, p2)), ProElementSpecialvalueSet, {p1, p2}, kNothing},
      {CALL(ProElementWrapper_ValueDecimalsGet(p1)), ProElementDecimalsGet, {p1, out(7)}, orOnFailure(0)},
      {CALL(ProElementWrapper_ValueDecimalsSet(p1, 7)), ProElementDecimalsSet, {p1, 7}, kNothing},
      {CALL(ProElementWrapper_ChildArrayCount(p1, 2, 5)),
       ProElementArrayCount,
       {p1, pathOf({2, 5}), out(7)},
       orOnFailure(-1)},
      {CALL(ProElementWrapper_ChildIsArray(p1, 0, 5)), ProElementIsArray, {p1, pathOf({}), out(1)}, orOnFailure(0)},
      {CALL(ProElementWrapper_ChildIsCompound(p1, 1, 5)),
       ProElementIsCompound,
       {p1, pathOf({1, 5}), out(1)},
       orOnFailure(0)},
      {CALL(ProElementWrapper_ChildIsMultival(p1, 9, 5)),
       ProElementIsMultival,
       {p1, pathOf({9, 5}), out(1)},
       orOnFailure(0)},
      {CALL(ProElementWrapper_ChildrenSet(p1, 1, 5, p2, 3)),
       ProElementChildrenSet,
       {p1, pathOf({1, 5}), p2, 3},
       kStatus},
      {CALL(ProElementWrapper_CreateFromXML(p1)),
       ProElemtreeFromXMLCreate,
       {p1, out(p2), dropped(ProErrorlist{})},
       orOnFailure(nullptr)},
      {CALL(ProElementWrapper_WriteXML(p1, p2)), ProElemtreeWrite, {p1, 1, p2}, kStatus},
  });
}

TEST_F(Elements, TextsFillTheWholeBufferAndAreCutWithoutATerminator) {
  // With room for six, "abc" is followed by zeros up to the end. With three it fits exactly and
  // has no terminator, and with two it is cut. A length of 0 or less leaves the buffer alone.
  const std::pair<int32_t, std::string> cases[] = {{6, "abc000"}, {3, "abc"}, {2, "ab"}, {0, "#"}, {-1, "#"}};
  for (const auto& [length, content] : cases) {
    // On failure the whole buffer stays untouched, so for a length of 6 the result is six marks.
    const Form form = orOnFailure(std::string(content.size(), '#')).giving(content);
    const int32_t room = length;
    // The unary plus turns a literal from an array into a pointer, which is what the operation
    // hands out.
    checkRows({
        {CALL(filled(room, ProElementWrapper_WstringGet, p1)), ProElementWstringGet, {p1, nullptr, out(+u"abc")}, form},
        {CALL(filled(room, ProElementWrapper_StringGet, p1)), ProElementStringGet, {p1, nullptr, out(+"abc")}, form},
    });
  }
}

/// The operation is given an array of one element, and replaces it.
void offerMembers(const OperationName& operation, const Expected& second) {
  // The second argument is the path for arrays and children, and null for references, which are
  // asked of the element itself.
  expectThen(operation, {p1, second, kAnything}, [](const Arguments& arguments) {
    // A reference to the caller's own variable, so that the exchange below changes the pointer the
    // export goes on with.
    void**& array = *arguments[2].as<void***>();
    EXPECT_EQ(contentsOf(array).size(), 1U);
    // The array passed in is gone after this. An export that kept its old pointer would read and
    // free the wrong one, so it has to use the new array with its three members.
    freeArray(std::exchange(array, newArray<void*>({p2, p3, p4})));
  });
}

void offerChildren() {
  // Arrays are addressed with kind 2 and children with kind 1, matching the ids 5 and 6 that the
  // fault test passes in.
  offerMembers(ProElementArrayGet, pathOf({2, 5}));
  offerMembers(ProElementChildrenGet, pathOf({1, 6}));
  offerMembers(ProElementReferencesGet, nullptr);
  expect(ProElementChildrenSet, {p1, pathOf({1, 5}), p2, 3});
  expect(ProElementArrayCount, {p1, pathOf({1, 5}), out(7)});
  expect(ProElemtreeElementGet, {p1, pathOf({1, 7, 1, 8}), out(p3)});
}

TEST_F(Elements, CollectingFreesThePathAndThenTheArray) {
  offerChildren();
  // The export asks for one element of eight bytes, the size of a pointer, and gets an array with
  // a single null in it.
  expectThen(ProArrayAlloc, {1, 8, 8, kAnything},
             [](const Arguments& arguments) { *arguments[3].as<ProArray*>() = newArray<void*>({nullptr}); });
  ProElementWrapper_ArrayGet(p1, 2, 5, noted);
  // The size is read after the operation, and so from the array that replaced the first one. The
  // path is no longer needed by then and goes before the array, which has to last until the
  // callbacks are done.
  EXPECT_EQ(takeCalls(),
            "ProElempathAlloc ProElempathDataSet ProArrayAlloc ProElementArrayGet ProArraySizeGet ProElempathFree "
            "ProArrayFree");
}

TEST_F(Elements, SurviveFaults) {
  // The export runs while the argument is evaluated, so its callbacks are complete when the body
  // collects them.
  const auto withCallbacks = [](int32_t result) { return std::pair(result, takeCallbacks()); };
  // The count has to agree with the callbacks, one for each of the three members in order.
  const Value three = std::pair(3, callbacks({{p2}, {p3}, {p4}}));
  // After a failure no member may have been reported, not even a first few.
  const Value none = std::pair(0, callbacks({}));
  // ProElementWrapper_ChildrenSet is the one row that lists ProElempathFree, since a refusal while
  // freeing its path becomes its result.
  checkFaults(offerChildren,
              {
                  {CALL(withCallbacks(ProElementWrapper_ArrayGet(p1, 2, 5, noted))), three, none},
                  {CALL(withCallbacks(ProElementWrapper_ChildrenGet(p1, 1, 6, noted))), three, none},
                  {CALL(withCallbacks(ProElementWrapper_ReferencesGet(p1, noted))), three, none},
                  {CALL(ProElementWrapper_ChildrenSet(p1, 1, 5, p2, 3)), 0, kRefused, {{ProElempathFree, kRefused}}},
                  {CALL(ProElementWrapper_ChildArrayCount(p1, 1, 5)), 7, -1},
                  {CALL(ProElementWrapper_ElementGetById2(p1, 7, 8)), p3, nullptr},
              });
}

}  // namespace
}  // namespace hostlib::test
