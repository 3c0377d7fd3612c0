// The session, from which every other object of Creo's is reached.
#pragma once

#include "toolkit/object/pfcCommand.h"
#include "toolkit/object/pfcModel.h"

enum pfcNewModelImportType : std::int32_t { pfcIMPORT_NEW_PARASOLID = 12 };

class pfcLayerFilter : public virtual xobject {};
class wfcSection : public virtual xobject {};

class pfcBaseSession : public virtual xobject {
 public:
  virtual xrchandle<pfcModel> GetActiveModel() = 0;
  virtual xrchandle<pfcModel> RetrieveModel(xrchandle<pfcModelDescriptor> descriptor) = 0;
  virtual xrchandle<pfcModel> ImportNewModel(const char* file, pfcNewModelImportType importType, pfcModelType modelType,
                                             const char* modelName, xrchandle<pfcLayerFilter> filter) = 0;
  virtual void EraseUndisplayedModels() = 0;
};

class pfcSession : public virtual pfcBaseSession {
 public:
  /// Creo keeps a reference of its own on the listener.
  virtual xrchandle<pfcUICommand> UICreateCommand(const char* name, xrchandle<pfcUICommandActionListener> listener) = 0;
  virtual void RibbonDefinitionfileLoad(const char* file) = 0;
};

class wfcWSession : public virtual pfcSession {
 public:
  static constexpr const char* kClassName = "wfcSession::WSession";

  virtual xrchandle<wfcSection> CreateSection2D() = 0;
};

/// The current session. Raises the toolkit's exception when Creo gives none.
xrchandle<pfcSession> pfcGetProESession();
