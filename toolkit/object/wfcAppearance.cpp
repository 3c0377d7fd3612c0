/*
 * Builds appearance, texture and placement objects and carries them between Creo and the visible
 * side of a selected item. The objects hold toolkit records, so creating one mostly means checking
 * ranges and packing text into fixed fields. Creo takes the image paths in one record, by type,
 * and the placements in a separate array: `GetVisibleTextures` joins the two into one list, and
 * `SetVisibleTextures` splits the list again. Failures reach the caller as `xthrowable`, and
 * `PlacementArray` frees Creo's arrays on the way out.
 */
#include "toolkit/object/wfcAppearance.h"

#include <algorithm>
#include <memory>

#include "toolkit/Text.h"
#include "toolkit/Toolkit.h"

namespace {

constexpr int32_t kVisibleSide = 0;

void require(bool condition, const char* otherwise) {
  if (!condition) throw xthrowable(otherwise);
}

// The exception carries the operation's plain name, without the `_v` of the table. Arguments are
// passed by value, so results must come back through pointers.
void call(auto operation, auto... arguments) { require(succeeded(operation(arguments...)), operation.kName); }

template <typename Character>
std::array<Character, kPathSize> fieldWith(std::basic_string_view<Character> text) {
  std::array<Character, kPathSize> field{};
  // The terminator must fit as well, so the longest text has `kPathSize` - 1 characters. The rest
  // of the field stays zero.
  require(toolkit::copyIfFits(text, field.data(), kPathSize), "text too long");
  return field;
}

ProPath wideField(const char* text) { return fieldWith<char16_t>(toolkit::toWide(text)); }

/// The first three columns of the matrix.
ProFrame frameOf(const ProMatrix& matrix) {
  // The matrix is stored as rows of four: row 1 is elements 4, 5 and 6, and element 7 is dropped.
  const auto row = [&](std::size_t index) {
    return ProVector{matrix[4 * index], matrix[4 * index + 1], matrix[4 * index + 2]};
  };
  return {row(0), row(1), row(2), row(3)};
}

// The object types are numbered one higher than the record types. Bump, which is 1 in the table of
// `fileOf`, is 0 in a record, and the type without an image becomes -1.
ProTextureType toRecordType(wfcTextureType type) { return static_cast<ProTextureType>(type - 1); }

wfcTextureType toObjectType(ProTextureType type) {
  // The value comes from Creo and later indexes the table in `fileOf`, so it has to be in range.
  require(type >= ProTextureType::kNone && type <= ProTextureType::kDecal, "unknown texture type");
  return static_cast<wfcTextureType>(static_cast<int32_t>(type) + 1);
}

/// Null for the type that has no image.
ProTextureProps::Path* fileOf(wfcTextureType type, ProTextureProps& files) {
  // The index is not checked here, so the type must be from 0 to 3. `wfcTexture::Create` and
  // `toObjectType` refuse others.
  const std::array<ProTextureProps::Path*, 4> byType{nullptr, &files.bump, &files.color, &files.decal};
  return byType[static_cast<std::size_t>(type)];
}

struct ArrayDeleter {
  // The operation wants the address of the array variable, and the parameter serves as that
  // variable. The status is dropped because a deleter may run while an exception is already on its
  // way.
  void operator()(ProArray array) const { ProArrayFree(&array); }
};
using PlacementArray = std::unique_ptr<ProTexturePlacement, ArrayDeleter>;

PlacementArray toArray(const std::vector<ProTexturePlacement>& placements) {
  ProTexturePlacement* array = nullptr;
  call(ProArrayAlloc, static_cast<int32_t>(placements.size()), int32_t{sizeof *array}, 1, arrayVariable(array));
  // The array was allocated with one element for each placement, so the copy fills it exactly.
  std::ranges::copy(placements, array);
  return PlacementArray(array);
}

std::vector<ProTexturePlacement> placementsOf(const ProAsmitem* item) {
  ProTexturePlacement* array = nullptr;
  call(ProMdlVisibleSideTextureplacementpropsGet, item, kVisibleSide, &array);
  // Ownership is taken before the size is asked for, because that call can throw.
  const PlacementArray owner(array);
  int32_t count = 0;
  // A null array means no placements: the count stays 0 and the result is empty.
  if (array) call(ProArraySizeGet, array, &count);
  return {array, array + count};
}

}  // namespace

xrchandle<pfcTransform3D> pfcTransform3D::Create(const xrchandle<pfcMatrix3D>& matrix) {
  ProMatrix zeros{};
  // Without a matrix the transform is zero except for its last element, so it is not the identity.
  zeros.back() = 1.0;
  return xnew<pfcTransform3D>(matrix ? matrix->properties : zeros);
}

xrchandle<wfcAppearance> wfcAppearance::Create(double ambient, double diffuse, double highlight, double shininess,
                                               double transparency, const xrchandle<pfcColorRGB>& color,
                                               const xrchandle<pfcColorRGB>& highlightColor, double reflection,
                                               const char* name, const char* label, const char* description,
                                               const char* keywords) {
  // The record is filled by position, so the values must stay in the order of its fields. A text
  // that is too long throws before the object is made.
  return xnew<wfcAppearance>(ProAppearanceProps{ambient, diffuse, highlight, shininess, transparency, color->properties,
                                                highlightColor->properties, reflection, wideField(name),
                                                wideField(label), wideField(description), wideField(keywords)});
}

xrchandle<wfcTexturePlacement> wfcTexturePlacement::Create(
    wfcTextureProjectionType projection, const xrchandle<pfcTransform3D>& localSystem, double horizontalOffset,
    double verticalOffset, double rotation, double horizontalScale, double verticalScale, double bumpHeight,
    double decalIntensity, bool horizontalFlip, bool verticalFlip) {
  require(projection >= wfcTEXTURE_PROJECTION_UNSET && projection <= wfcTEXTURE_PROJECTION_APPLICATION,
          "unknown projection type");
  // A placement does not know its texture's type yet. `SetVisibleTextures` fills it in on the copy
  // that it sends.
  return xnew<wfcTexturePlacement>(
      ProTexturePlacement{projection, ProTextureType::kNone, frameOf(localSystem->properties), horizontalOffset,
                          verticalOffset, rotation, horizontalScale, verticalScale, bumpHeight, decalIntensity,
                          static_cast<ProBoolean>(horizontalFlip), static_cast<ProBoolean>(verticalFlip)});
}

xrchandle<wfcTexture> wfcTexture::Create(wfcTextureType type, const char* filePath,
                                         xrchandle<wfcTexturePlacement> placement) {
  require(type >= wfcNULL_TEXTURE && type <= wfcDECAL_TEXTURE, "unknown texture type");
  // The path is stored byte for byte, unlike the texts of an appearance, which become UTF-16. Null
  // is stored as an empty path.
  return xnew<wfcTexture>(wfcTextureProperties{type, fieldWith<char>(filePath ? filePath : ""), std::move(placement)});
}

xrchandle<wfcAppearance> wfcWSelection::GetVisibleAppearance() const {
  ProAppearanceProps appearance{};
  call(ProMdlVisibleSideAppearancepropsGet, selectedItem(), kVisibleSide, &appearance);
  return xnew<wfcAppearance>(appearance);
}

void wfcWSelection::SetVisibleAppearance(const xrchandle<wfcAppearance>& appearance) const {
  call(ProMdlVisibleSideAppearancepropsSet, selectedItem(), kVisibleSide, &appearance->properties);
}

// One texture for each placement, in Creo's order, then one for each image that no placement uses.
xrchandle<wfcTextures> wfcWSelection::GetVisibleTextures() const {
  ProTextureProps files{};
  call(ProMdlVisibleSideTexturepropsGet, selectedItem(), kVisibleSide, &files);
  const std::vector<ProTexturePlacement> placements = placementsOf(selectedItem());

  xrchandle<wfcTextures> textures = xnew<wfcTextures>();
  const auto add = [&](wfcTextureType type, xrchandle<wfcTexturePlacement> placement) {
    // Placements of the same type share one image, so each of their textures gets a copy of the
    // same path. A type without an image gets an empty one.
    const ProTextureProps::Path* const file = fileOf(type, files);
    textures->append(
        xnew<wfcTexture>(wfcTextureProperties{type, file ? *file : ProTextureProps::Path{}, std::move(placement)}));
  };
  for (const ProTexturePlacement& placement : placements) {
    add(toObjectType(placement.type), xnew<wfcTexturePlacement>(placement));
  }
  for (const wfcTextureType type : {wfcBUMP_TEXTURE, wfcCOLOR_TEXTURE, wfcDECAL_TEXTURE}) {
    // With two color placements and an unplaced bump image, the loop above adds two color
    // textures, and this one adds a bump texture with a null placement.
    const bool placed = std::ranges::count(placements, toRecordType(type), &ProTexturePlacement::type) > 0;
    if (!placed && fileOf(type, files)->front() != 0) add(type, nullptr);
  }
  return textures;
}

// Everything that can fail in the library comes before the first change in Creo.
void wfcWSelection::SetVisibleTextures(const xrchandle<wfcTextures>& textures) const {
  // Types that no member of the list has are sent to Creo with an empty path.
  ProTextureProps files{};
  std::vector<ProTexturePlacement> placements;
  for (const xrchandle<wfcTexture>& member : *textures) {
    const wfcTextureProperties& texture = member->properties;
    // There is one path for each type, so the last texture of a type decides it, even with an
    // empty path. The placements of the earlier ones are still kept.
    if (ProTextureProps::Path* const file = fileOf(texture.type, files)) *file = texture.filePath;
    // The type is set on the copy in the vector, so the caller's placement object does not change
    // and can serve textures of several types.
    if (texture.placement) placements.emplace_back(texture.placement->properties).type = toRecordType(texture.type);
  }
  // Allocating the array can still throw, so it is done before the two calls that change the
  // model.
  const PlacementArray array = toArray(placements);

  call(ProMdlVisibleSideTexturepropsSet, selectedItem(), kVisibleSide, &files);
  call(ProMdlVisibleSideTextureplacementpropsSet, selectedItem(), kVisibleSide, array.get());
}
