#include <memory>

#include "source/model/feature/ProElempathWrapper.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

using ElementPaths = LibraryTest;
using Numbers = std::vector<int32_t>;

using List = std::unique_ptr<ElempathItemList, void (*)(ElempathItemList*)>;
using Block = std::unique_ptr<ElementPathBlock, void (*)(ElementPathBlock*)>;

List listOf(int32_t count) {
  List list(ProElempathItemsWrapper_Alloc(), ProElempathItemsWrapper_Free);
  for (int32_t value = 1; value <= count; ++value) ProElempathItemsWrapper_ItemAdd(list.get(), 2, value);
  return list;
}

/// Reads the list as the add-in does: through its first two addresses.
Numbers numbersIn(const List& list) {
  const auto* const addresses = reinterpret_cast<const int32_t* const*>(list.get());
  EXPECT_LE(addresses[1], addresses[2]);
  EXPECT_EQ(heap::sizeOf(addresses[0]), (addresses[2] - addresses[0]) * sizeof(int32_t));
  return {addresses[0], addresses[1]};
}

TEST_F(ElementPaths, AListGrowsShrinksAndIgnoresWhatIsOutOfRange) {
  EXPECT_EQ(take(ProElempathItemsWrapper_Alloc(), ProElempathItemsWrapper_Free), Value(ElempathItemList{}));
  ProElempathItemsWrapper_Free(nullptr);

  const List list = listOf(3);
  ProElempathItemsWrapper_ItemSet(list.get(), 1, 1, 7);
  ProElempathItemsWrapper_ItemSet(list.get(), 3, 9, 9);
  ProElempathItemsWrapper_ItemSet(list.get(), -1, 9, 9);
  ProElempathItemsWrapper_Resize(list.get(), -1);
  EXPECT_EQ(numbersIn(list), (Numbers{2, 1, 1, 7, 2, 3}));

  ProElempathItemsWrapper_Resize(list.get(), 1);
  ProElempathItemsWrapper_Resize(list.get(), 3);
  EXPECT_EQ(numbersIn(list), (Numbers{2, 1, 0, 0, 0, 0}));
  ProElempathItemsWrapper_Resize(list.get(), 100);
  EXPECT_EQ(ProElempathItemsWrapper_Size(list.get()), 100U);
}

TEST_F(ElementPaths, ItemsGoIntoAPathAndComeBack) {
  const Block block(ProElempathWrapper_Alloc(), ProElempathWrapper_Free);
  EXPECT_EQ(ProElempathWrapper_DataSet(block.get(), listOf(2).get()), 0);
  EXPECT_EQ(itemsOf(block->path), (Numbers{2, 1, 2, 2}));

  const List list = listOf(5);
  ProElempathWrapper_DataGet(block.get(), list.get());
  EXPECT_EQ(numbersIn(list), (Numbers{2, 1, 2, 2}));

  const ElementPathBlock other{p1};
  checkRows({
      {CALL(ProElempathWrapper_SizeGet(&other)), ProElempathSizeGet, {p1, out(7)}, asLeftFrom(0)},
      {CALL(ProElempathWrapper_DataSet(&other, listOf(0).get())), ProElempathDataSet, {p1, nullptr, 0}, kStatus},
  });
}

TEST_F(ElementPaths, SurviveFaults) {
  const auto readIntoList = [] {
    const ElementPathBlock block{p1};
    const List list = listOf(1);
    ProElempathWrapper_DataGet(&block, list.get());
    return numbersIn(list);
  };
  const auto holdsAPath = [] { return Block(ProElempathWrapper_Alloc(), ProElempathWrapper_Free)->path != nullptr; };
  const auto arrange = [] {
    expect(ProElempathSizeGet, {p1, out(2)});
    creo().on(ProElempathDataGet, [](ProElempath, ProElempathItem** items) { (*items)[0] = (*items)[1] = {1, 7}; });
  };
  checkFaults(arrange, {
                           {CALL(readIntoList()), Numbers{1, 7, 1, 7}, Numbers{2, 1}},
                           {CALL(holdsAPath()), true, false},
                       });
}

}  // namespace
}  // namespace hostlib::test
