// The appearance and the textures on one side of a surface.
#pragma once

#include "toolkit/records/Core.h"

using ProRgb = std::array<double, 3>;

struct ProAppearanceProps {
  double ambient;
  double diffuse;
  double highlight;
  double shininess;
  double transparency;
  ProRgb color;
  ProRgb highlightColor;
  double reflection;
  ProPath name;
  ProPath label;
  ProPath description;
  ProPath keywords;
};
static_assert(sizeof(ProAppearanceProps) == 2176 && offsetof(ProAppearanceProps, transparency) == 32 &&
              offsetof(ProAppearanceProps, color) == 40 && offsetof(ProAppearanceProps, highlightColor) == 64 &&
              offsetof(ProAppearanceProps, reflection) == 88 && offsetof(ProAppearanceProps, name) == 96 &&
              offsetof(ProAppearanceProps, label) == 616 && offsetof(ProAppearanceProps, description) == 1136 &&
              offsetof(ProAppearanceProps, keywords) == 1656);

/// The image file of each kind of texture, as narrow text; empty for none.
struct ProTextureProps {
  using Path = std::array<char, kPathSize>;

  Path decal;
  Path color;
  Path bump;
};
static_assert(sizeof(ProTextureProps) == 780 && offsetof(ProTextureProps, color) == 260 &&
              offsetof(ProTextureProps, bump) == 520);

/// Each is one less than the Object TOOLKIT's number for it.
enum class ProTextureType : int32_t { kNone = -1, kBump = 0, kColor = 1, kDecal = 2 };

struct ProTexturePlacement {
  int32_t projection;  ///< Numbered as in the Object TOOLKIT.
  ProTextureType type;
  ProFrame localSystem;
  double horizontalOffset;
  double verticalOffset;
  double rotation;
  double horizontalScale;
  double verticalScale;
  double bumpHeight;
  double decalIntensity;
  ProBoolean horizontalFlip;
  ProBoolean verticalFlip;
};
static_assert(sizeof(ProTexturePlacement) == 168 && offsetof(ProTexturePlacement, type) == 4 &&
              offsetof(ProTexturePlacement, localSystem) == 8 &&
              offsetof(ProTexturePlacement, horizontalOffset) == 104 &&
              offsetof(ProTexturePlacement, decalIntensity) == 152 &&
              offsetof(ProTexturePlacement, horizontalFlip) == 160 &&
              offsetof(ProTexturePlacement, verticalFlip) == 164);
