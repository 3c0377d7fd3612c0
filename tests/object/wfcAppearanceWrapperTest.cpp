/*
 * Checks the object exports for appearances and textures by crossing them with the plain function
 * exports, since both work on the same simulated item data. What one set writes to item p1 is read
 * through the other. Values read as objects cannot be inspected directly, so they are written to
 * item p2 and the two items are compared. The fixture keeps that data in a map, which its handlers
 * for the toolkit operations read and write.
 */
#include <memory>

#include "source/model/appearance/SideAppearance.h"
#include "source/object/wfcAppearanceWrapper.h"
#include "tests/support/Boxes.h"

namespace hostlib::test {
namespace {

// A box together with its free function, so that it is released even when a later call raises.
template <typename Object>
using Owned = std::unique_ptr<Box<Object>, void (*)(Box<Object>*)>;

// The numbers run from 1 to 12 without a repeat, so swapped arguments show up against kAppearance,
// which lists the same values.
Owned<wfcAppearance> newAppearance(const char* name) {
  return {wfcAppearanceWrapper_Create(1, 2, 3, 4, 5, TestBox(xnew<pfcColorRGB>(ProRgb{6, 7, 8})),
                                      TestBox(xnew<pfcColorRGB>(ProRgb{9, 10, 11})), 12, name, "label", "description",
                                      "keywords"),
          wfcAppearanceWrapper_Free};
}

/// Flipped vertically only: of each flag, just the low byte counts.
Owned<wfcTexturePlacement> newPlacement(int32_t projection = 2) {
  using Create =
      Box<wfcTexturePlacement>*(int32_t, double, double, double, double, double, double, double, int32_t, int32_t);
  // The flags are passed as whole integers through a cast signature. The low byte of 0x100 is 0
  // and gives false, that of 0xFE is not 0 and gives true.
  return {calledAs<Create>(wfcTexturePlacementWrapper_Create)(projection, 1, 2, 3, 4, 5, 6, 7, 0x100, 0xFE),
          wfcTexturePlacementWrapper_Free};
}

Owned<wfcTexture> newTexture(int32_t type, const char* file) {
  // The box of the placement is freed as soon as the texture has been made, so the texture must
  // hold the placement on its own. The cast lets tests pass types outside the enum.
  return {wfcTextureWrapper_Create(static_cast<wfcTextureType>(type), file, newPlacement().get()),
          wfcTextureWrapper_Free};
}

// The record expected from newPlacement with its default projection of 2; only the texture type
// varies.
ProTexturePlacement placementRecord(int32_t type) {
  return {2, ProTextureType{type}, {}, 1, 2, 3, 4, 5, 6, 7, PRO_B_FALSE, PRO_B_TRUE};
}

const ProAppearanceProps kAppearance{
    1, 2, 3, 4, 5, {6, 7, 8}, {9, 10, 11}, 12, {u"Grün"}, {u"label"}, {u"description"}, {u"keywords"}};

/// What side 0 of an item shows.
struct Side {
  ProAppearanceProps appearance{};
  ProTextureProps files{};
  std::vector<ProTexturePlacement> placements;
};

/// Creo keeps side 0 of the items p1 and p2.
class Appearances : public LibraryTest {
 protected:
  void furnish() override {
    // Clearing the map lets a new run start without what an earlier one painted.
    sides.clear();
    creo().on(ProMdlVisibleSideAppearancepropsGet,
              [this](auto item, int32_t side, auto* record) { *record = sideOf(item, side).appearance; });
    creo().on(ProMdlVisibleSideAppearancepropsSet,
              [this](auto item, int32_t side, auto* record) { sideOf(item, side).appearance = *record; });
    creo().on(ProMdlVisibleSideTexturepropsGet,
              [this](auto item, int32_t side, auto* record) { *record = sideOf(item, side).files; });
    creo().on(ProMdlVisibleSideTexturepropsSet,
              [this](auto item, int32_t side, auto* record) { sideOf(item, side).files = *record; });
    // Hands out a newly allocated array at each call, which the export has to free.
    creo().on(ProMdlVisibleSideTextureplacementpropsGet,
              [this](auto item, int32_t side, auto** array) { *array = newArray(sideOf(item, side).placements); });
    // The contents are copied, so the export may free its array as soon as the call returns.
    creo().on(ProMdlVisibleSideTextureplacementpropsSet,
              [this](auto item, int32_t side, auto* array) { sideOf(item, side).placements = contentsOf(array); });
  }

  // The first use of an item creates an empty side for it. References into a std::map stay valid
  // when other items are added.
  Side& sideOf(const ProAsmitem* item, int32_t side = 0) {
    EXPECT_EQ(side, 0);
    return sides[item];
  }

  static TestBox<wfcWSelection> selection(Fake item) { return TestBox(newSelectionObject(item)); }

  static void paint() {
    wfcSelectionWrapper_SetVisibleAppearance(selection(p1), newAppearance("Grün").get());
    const Owned<wfcTextures> textures(xtcsequenceWrapper_Create(), xtcsequenceWrapper_Free);
    const Owned<wfcTexture> decal = newTexture(3, "decal.png");
    // The same texture is appended twice and must give two placements but a single decal file.
    for (const auto* texture : {decal.get(), decal.get()}) xtcsequenceWrapper_append(textures.get(), texture);
    // The texture's box is a temporary that is freed after this statement, so the sequence must
    // keep the object alive itself.
    xtcsequenceWrapper_append(textures.get(), newTexture(1, "bump.png").get());
    xtcsequenceWrapper_append(textures.get(), newTexture(2, "color.png").get());
    xtcsequenceWrapper_append(textures.get(), newTexture(0, "none.png").get());
    wfcSelectionWrapper_SetVisibleTextures(selection(p1), textures.get());
  }

  /// No export reads an object, so what the getters saw shows only when it is set on the second item.
  static void copyToSecondItem() {
    const Owned<wfcAppearance> appearance(wfcWSelectionWrapper_GetVisibleAppearance(selection(p1)),
                                          wfcAppearanceWrapper_Free);
    const Owned<wfcTextures> textures(wfcWSelectionWrapper_GetVisibleTextures(selection(p1)), xtcsequenceWrapper_Free);
    wfcSelectionWrapper_SetVisibleAppearance(selection(p2), appearance.get());
    wfcSelectionWrapper_SetVisibleTextures(selection(p2), textures.get());
  }

  /// A colour image without a placement, and a placement without an image.
  void paintThroughTheFunctionToolkit() {
    const ProTextureProps files{{"decal.png"}, {"color.png"}, {}};
    // Type 2 belongs to the decal. Type -1 has no image, and color.png in turn has no placement.
    std::vector placements{placementRecord(2), placementRecord(-1)};
    // An origin other than zero shows whether the local system survives the way through the
    // objects.
    placements[0].localSystem.origin = {1, 2, 3};
    ProMdlVisibleWrapper_SideAppearancepropsSet(p1, 0, &kAppearance);
    ProMdlVisibleWrapper_SideTexturepropsSet(p1, 0, &files);
    ProMdlVisibleWrapper_SideTextureplacementpropsSet(p1, 0, placements.data(), 2);
  }

  std::map<const ProAsmitem*, Side> sides;
};

TEST_F(Appearances, WhatIsSetThroughObjectsIsReadBackThroughTheFunctionToolkit) {
  paint();
  EXPECT_EQ(Value(written<ProAppearanceProps>(ProMdlVisibleWrapper_SideAppearancepropsGet, p1, 0)), Value(kAppearance));
  EXPECT_EQ(Value(written<ProTextureProps>(ProMdlVisibleWrapper_SideTexturepropsGet, p1, 0)),
            Value(ProTextureProps{{"decal.png"}, {"color.png"}, {"bump.png"}}));
  // A placement's type is the object's texture type less one, in the order of appending: 3, 3, 1,
  // 2, 0 become 2, 2, 0, 1, -1. The file of the texture of type 0 is stored nowhere.
  EXPECT_EQ(Value(sideOf(p1).placements), Value(std::vector{placementRecord(2), placementRecord(2), placementRecord(0),
                                                            placementRecord(1), placementRecord(-1)}));
}

TEST_F(Appearances, WhatIsSetThroughTheFunctionToolkitIsReadBackThroughObjects) {
  paintThroughTheFunctionToolkit();
  copyToSecondItem();
  EXPECT_EQ(Value(sideOf(p2).appearance), Value(kAppearance));
  // The image without a placement must come back as well, and the next check makes sure that no
  // placement has been added for it.
  EXPECT_EQ(Value(sideOf(p2).files), Value(sideOf(p1).files));
  EXPECT_EQ(Value(sideOf(p2).placements), Value(sideOf(p1).placements));
}

TEST_F(Appearances, UnknownValuesLongTextsAndNullRaise) {
  // The text has 260 characters, and &tooLong[1] is the same text without the first one. So 259
  // characters are accepted and 260 raise.
  const std::string tooLong(260, 'x');
  EXPECT_NO_THROW(newAppearance(&tooLong[1]));
  EXPECT_NO_THROW(newTexture(1, &tooLong[1]));
  // Projections from 0 to 4 are in range, as are texture types from 0 to 3; the values just
  // outside must raise.
  EXPECT_NO_THROW(newPlacement(4));
  EXPECT_THROW(newAppearance(tooLong.c_str()), xthrowable);
  EXPECT_THROW(newTexture(1, tooLong.c_str()), xthrowable);
  EXPECT_THROW(newTexture(4, "a"), xthrowable);
  EXPECT_THROW(newTexture(-1, "a"), xthrowable);
  EXPECT_THROW(newPlacement(5), xthrowable);
  EXPECT_THROW(newPlacement(-1), xthrowable);
  EXPECT_THROW(wfcSelectionWrapper_SetVisibleAppearance(selection(p1), TestBox<wfcAppearance>()), xthrowable);
  EXPECT_THROW(xtcsequenceWrapper_append(nullptr, newTexture(1, "a").get()), xthrowable);

  // Type 3 would correspond to the object type 4, which does not exist, so reading it must raise
  // rather than return an unknown type.
  sideOf(p1).placements = {placementRecord(3)};
  EXPECT_THROW(wfcWSelectionWrapper_GetVisibleTextures(selection(p1)), xthrowable);
  xtcsequenceWrapper_Free(nullptr);
}

TEST_F(Appearances, SurviveFaults) {
  // With two surfaces there is a next one and the box is full; with one surface the box is empty,
  // which is a normal result and not an error.
  const auto next = [](int surfaces) {
    return unbox(wfcWSurfaceWrapper_GetNextSurface(TestBox(newSurfaceObject(surfaces))), wfcWSurfaceWrapper_Free);
  };
  // Item p1 is painted beforehand, because copyToSecondItem needs something to read.
  checkFaults([&] { paintThroughTheFunctionToolkit(); }, {
                                                             {CALL(paint()), {}, kToolkitException},
                                                             {CALL(copyToSecondItem()), {}, kToolkitException},
                                                             {CALL(next(2)), kFullBox, kToolkitException},
                                                             {CALL(next(1)), kEmptyBox, kToolkitException},
                                                         });
}

}  // namespace
}  // namespace hostlib::test
