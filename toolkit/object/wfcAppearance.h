// Appearances and textures, and the selections that show them.
//
// Unlike Creo's own objects, these live in the library and only hold their properties. A factory raises the toolkit's
// exception for an enumeration value that it does not know, and for a text that Creo's record has no room for.
#pragma once

#include "toolkit/object/xobject.h"
#include "toolkit/records/Appearance.h"
#include "toolkit/records/Assembly.h"

enum wfcTextureType : int32_t { wfcNULL_TEXTURE, wfcBUMP_TEXTURE, wfcCOLOR_TEXTURE, wfcDECAL_TEXTURE };

enum wfcTextureProjectionType : int32_t {
  wfcTEXTURE_PROJECTION_UNSET,
  wfcTEXTURE_PROJECTION_PLANER,
  wfcTEXTURE_PROJECTION_SPHERICAL,
  wfcTEXTURE_PROJECTION_CYLINDRICAL,
  wfcTEXTURE_PROJECTION_APPLICATION,
};

/// An object that is nothing but its properties.
template <typename Properties>
class xholder : public virtual xobject {
 public:
  explicit xholder(Properties initial) : properties(std::move(initial)) {}

  const Properties properties;
};

class pfcColorRGB final : public xholder<ProRgb> {
  using xholder::xholder;
};

class pfcMatrix3D final : public xholder<ProMatrix> {
  using xholder::xholder;
};

class pfcTransform3D final : public xholder<ProMatrix> {
 public:
  using xholder::xholder;

  /// Null stands for a matrix of zeros with 1 as its last element.
  static xrchandle<pfcTransform3D> Create(const xrchandle<pfcMatrix3D>& matrix);
};

class wfcAppearance final : public xholder<ProAppearanceProps> {
 public:
  using xholder::xholder;

  static xrchandle<wfcAppearance> Create(double ambient, double diffuse, double highlight, double shininess,
                                         double transparency, const xrchandle<pfcColorRGB>& color,
                                         const xrchandle<pfcColorRGB>& highlightColor, double reflection,
                                         const char* name, const char* label, const char* description,
                                         const char* keywords);
};

/// The texture type in its record means nothing: that belongs to the texture which uses the placement.
class wfcTexturePlacement final : public xholder<ProTexturePlacement> {
 public:
  using xholder::xholder;

  static xrchandle<wfcTexturePlacement> Create(wfcTextureProjectionType projection,
                                               const xrchandle<pfcTransform3D>& localSystem, double horizontalOffset,
                                               double verticalOffset, double rotation, double horizontalScale,
                                               double verticalScale, double bumpHeight, double decalIntensity,
                                               bool horizontalFlip, bool verticalFlip);
};

struct wfcTextureProperties {
  wfcTextureType type;
  ProTextureProps::Path filePath;
  xrchandle<wfcTexturePlacement> placement;  ///< May be null.
};

class wfcTexture final : public xholder<wfcTextureProperties> {
 public:
  using xholder::xholder;

  static xrchandle<wfcTexture> Create(wfcTextureType type, const char* filePath,
                                      xrchandle<wfcTexturePlacement> placement);
};

using wfcTextures = xtcsequence<wfcTexture>;

/// One of Creo's objects. Its appearance is that of side 0 of the selected item, reached through the function toolkit;
/// the setters copy the values and keep no reference.
class wfcWSelection : public virtual xobject {
 public:
  xrchandle<wfcAppearance> GetVisibleAppearance() const;
  void SetVisibleAppearance(const xrchandle<wfcAppearance>& appearance) const;

  xrchandle<wfcTextures> GetVisibleTextures() const;
  void SetVisibleTextures(const xrchandle<wfcTextures>& textures) const;

 private:
  virtual const ProAsmitem* selectedItem() const = 0;
};
