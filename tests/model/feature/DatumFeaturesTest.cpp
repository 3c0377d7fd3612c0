/*
 * Checks the element trees from which datum planes, coordinate systems and points are created. The
 * fixture replaces feature creation by scripts that write each tree down as text and number the
 * features, and a visit script that gives every feature a surface derived from its number. The
 * texts therefore show both the structure of a tree and which earlier feature it refers to. In
 * them, a number with braces is an element with children and a number with an equals sign one with
 * a value.
 */
#include "source/model/feature/DatumFeatures.h"
#include "tests/support/LibraryTest.h"

namespace hostlib::test {
namespace {

// Appears in the trees as item 60, the base that the new features refer to.
const ProModelitem kBase{25, 60, p8};

class DatumFeatures : public LibraryTest {
 protected:
  /// The n-th feature gets the id n, and its surface the id 100 + n.
  void furnish() override {
    // The number of trees kept gives the next feature its id, so trees left from an earlier run
    // would shift all ids.
    trees.clear();
    // This operation gets its options as an array that knows its length, the one below as a
    // pointer and a count. Both end in create(), so the tests need not care which was used.
    creo().on(ProFeatureWithoptionsCreate, [this](ProSelection model, ProElement tree, const int32_t* options,
                                                  int32_t flags, ProFeature* feature, ProErrorlist*) {
      EXPECT_EQ(flags, 0);
      create(model, tree, contentsOf(options), feature);
    });
    creo().on(ProFeatureCreate, [this](ProSelection model, ProElement tree, const int32_t* options, int32_t count,
                                       ProFeature* feature, ProErrorlist*) {
      create(model, tree, {options, options + count}, feature);
    });
    creo().on(ProFeatureGeomitemVisit,
              [](const ProFeature* feature, ProType type, auto action, auto filter, ProAppData data) {
                // A feature whose creation failed has no owner, and nothing is found in it.
                if (!feature->owner) return;
                // Two surfaces are offered, 99 first. Both must be accepted and neither may stop
                // the visit, and the trees then show the later one: feature 1 gives 101 and not
                // 99.
                for (const ProGeomitem& item : {ProGeomitem{type, 99, p1}, ProGeomitem{type, 100 + feature->id, p1}}) {
                  EXPECT_EQ(filter(&item, data), 0);
                  EXPECT_EQ(action(&item, PRO_TK_NO_ERROR, data), 0);
                }
                EXPECT_EQ(type, 5);
              });
    creo().on(ProSelectionVerify, [](ProSelection) {});
  }

  void create(ProSelection model, ProElement tree, const std::vector<int32_t>& options, ProFeature* feature) {
    // The tree is kept as text because the exports may free it as soon as the feature exists.
    trees.push_back(describe(tree));
    lastOptions = options;
    lastModel = itemOf(model).owner;
    *feature = {3, static_cast<int32_t>(trees.size()), p1};
  }

  static Value createCsys() {
    // The selection is owned here and released on leaving, after the export has finished with it.
    const std::shared_ptr<ProSelectionOpaque> base(newSelection(kBase), freeSelection);
    return take(CsysCreateInPart(p1, u"C", base.get(), 10, 20, 30));
  }

  std::vector<std::string> trees;
  // These two hold the values of the latest creation only; each new feature overwrites them.
  std::vector<int32_t> lastOptions;
  ProMdl lastModel = nullptr;
};

const ProFeature kFirstFeature{3, 1, p1};

TEST_F(DatumFeatures, TheDefaultEntitiesAreThreePlanesAndACoordinateSystemOnThem) {
  EXPECT_EQ(CreateDefaultEntities(p1, u"A", u"B", u"C", u"D"), 0);
  // The planes become features 1, 2 and 3 with the surfaces 101, 102 and 103. The coordinate
  // system names them from the last to the first, and then uses 103 and 102 again for its first
  // two axes.
  EXPECT_EQ(trees,
            (std::vector{"386{387=923 1964='A' 410{411{412=7}} 3123=0 419{420=-1}}"s,
                         "386{387=923 1964='B' 410{411{412=9}} 3123=0 419{420=-1}}"s,
                         "386{387=923 1964='C' 410{411{412=8}} 3123=0 419{420=-1}}"s,
                         "386{387=979 1964='D' 2134{2135{2136=item 103} 2135{2136=item 102} 2135{2136=item 101}} "
                         "2142=item 103 3167=0 2143=1 3052=0 2144=item 102 3168=0 2145=2 3053=0}"s}));
  EXPECT_EQ(lastOptions, std::vector{0});
  EXPECT_EQ(Value(lastModel), Value(p1));
}

TEST_F(DatumFeatures, APlaneThatFailedDoesNotBorrowAnothersSurface) {
  // Setting an empty script returns the one from furnish(), which the replacement calls for every
  // tree except that of plane B.
  const Script create = creo().script(ProFeatureWithoptionsCreate.kName, {});
  creo().script(ProFeatureWithoptionsCreate.kName, [&](const Arguments& arguments) {
    return describe(arguments[1].as<ProElement>()).find("'B'") == std::string::npos ? create(arguments) : kRefused;
  });
  EXPECT_EQ(CreateDefaultEntities(p1, u"A", u"B", u"C", u"D"), 0);
  // A refused plane leaves no tree, so C becomes feature 2 with surface 102. The place of B must
  // then hold 0; reading 102 there as well would mean that it had taken the surface of C. The
  // whole still counts as a success.
  EXPECT_NE(trees.back().find("2134{2135{2136=item 102} 2135{2136=item 0} 2135{2136=item 101}}"), std::string::npos);
}

TEST_F(DatumFeatures, ACoordinateSystemIsTurnedByNothingAndThenMoved) {
  EXPECT_EQ(createCsys(), Value(kFirstFeature));
  // The entries 3 to 5 hold zero and come before the entries 0 to 2, which carry the offsets 10,
  // 20 and 30.
  EXPECT_EQ(trees, std::vector{"386{387=979 1964='C' 2134{2135{2136=item 60}} 2147=0 2137{"
                               "2138{2140=3 2141=0.0(9 decimals)} 2138{2140=4 2141=0.0(9 decimals)} "
                               "2138{2140=5 2141=0.0(9 decimals)} 2138{2140=0 2141=10.0(9 decimals)} "
                               "2138{2140=1 2141=20.0(9 decimals)} 2138{2140=2 2141=30.0(9 decimals)}} 3050=1}"s});
  EXPECT_EQ(lastOptions, std::vector{2});

  // A compound element joins its parent before its children are made, and decimals come before their value.
  EXPECT_NE(takeCalls().find(
                "ProElementAlloc ProElemtreeElementAdd ProElementAlloc ProElementIntegerSet ProElemtreeElementAdd "
                "ProElementAlloc ProElementDecimalsSet ProElementDoubleSet ProElemtreeElementAdd"),
            std::string::npos);
}

TEST_F(DatumFeatures, APointTreeEndsInAnEmptyEntryAndGoesBackThroughItsFeature) {
  EXPECT_EQ(take(PointCreateInPart(p1, u"P", &kBase, 1, 2, 3)), Value(kFirstFeature));
  // The second 3120 has no children and closes the list of points.
  EXPECT_EQ(trees, std::vector{"386{387=931 3179=6 1964='P' 3114=item 60 3115=1 "
                               "3121{3120{3116='P' 3117=1.0 3118=2.0 3119=3.0} 3120}}"s});
  EXPECT_EQ(lastOptions, std::vector{2});
  // The selection goes first and the tree last. The tree is released through the feature made from
  // it, so that feature must already exist.
  EXPECT_TRUE(takeCalls().ends_with("ProSelectionFree ProFeatureElemtreeFree"));
}

TEST_F(DatumFeatures, SurviveFaults) {
  // Adds the steps that all three exports survive. If one of them fails, the tree merely lacks
  // something and the feature is still created.
  const auto building = [](std::vector<Step> steps) {
    steps.insert(steps.end(), {ignores(ProElementAlloc), ignores(ProElementIntegerSet), ignores(ProElementDoubleSet),
                               ignores(ProElementDecimalsSet), ignores(ProElementWstringSet),
                               ignores(ProElementReferenceSet), ignores(ProElemtreeElementAdd),
                               ignores(ProMdlToModelitem), ignores(ProSelectionAlloc), ignores(ProSelectionToReference),
                               ignores(ProFeatureGeomitemVisit), ignores(ProReferenceAlloc), ignores(ProReferenceSet)});
    return steps;
  };
  // Only the fourth creation, that of the coordinate system, decides the result of the default
  // entities; a failed plane is ignored. For a single coordinate system there are two kinds of
  // failure: null if its base cannot be verified or referenced, and an empty feature if the
  // creation itself fails. The steps of a row stand before the shared ones, which list
  // ProSelectionToReference too.
  checkFaults({
      {CALL(CreateDefaultEntities(p1, u"A", u"B", u"C", u"D")), 0, kRefused,
       building({{ProFeatureWithoptionsCreate, kRefused, 4}, ignores(ProFeatureWithoptionsCreate)})},
      {CALL(createCsys()), kFirstFeature, ProFeature{},
       building({{ProSelectionVerify, nullptr}, {ProSelectionToReference, nullptr}})},
      {CALL(take(PointCreateInPart(p1, u"P", &kBase, 1, 2, 3))), kFirstFeature, ProFeature{}, building({})},
  });
}

}  // namespace
}  // namespace hostlib::test
