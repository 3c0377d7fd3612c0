// Models and their items.
#pragma once

#include "toolkit/object/xobject.h"

/// Creo has more types than are named here.
enum pfcModelType : std::int32_t { pfcMDL_ASSEMBLY = 0, pfcMDL_PART = 1 };

using pfcModelItemType = std::int32_t;

class pfcModelItem : public virtual xobject {};
class pfcModelDescriptor : public virtual xobject {};

class pfcModelItemOwner : public virtual xobject {
 public:
  virtual xrchandle<pfcModelItem> GetItemById(pfcModelItemType type, std::int32_t id) = 0;
  virtual xrchandle<pfcModelItem> GetItemByName(pfcModelItemType type, const char* name) = 0;
};

class pfcModel : public virtual pfcModelItemOwner {
 public:
  virtual pfcModelType GetType() = 0;
  virtual void Display() = 0;
};

class wfcWSolid : public virtual pfcModel {
 public:
  static constexpr const char* kClassName = "wfcSolid::WSolid";
};

class wfcWSurface : public virtual pfcModelItem {
 public:
  /// Null after the solid's last surface.
  virtual xrchandle<wfcWSurface> GetNextSurface() = 0;
};
