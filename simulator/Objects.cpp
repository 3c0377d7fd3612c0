#include "simulator/Objects.h"

#include "simulator/Creo.h"

namespace simulator {
namespace {

using std::string;

constexpr auto kDrawing = static_cast<pfcModelType>(2);

template <typename Interface>
class Counted : public virtual Interface {
 public:
  ~Counted() override { creo().ledger.takeBack(entry_, "object"); }

 private:
  void* entry_ = creo().ledger.issue("object");
};

void enter(const char* method, Arguments arguments = {}) {
  if (creo().refuses(method, std::move(arguments))) throw xthrowable(method);
}

template <typename Interface>
class ModelObject final : public Counted<Interface> {
 public:
  explicit ModelObject(pfcModelType type) : type_(type) {}

  pfcModelType GetType() override {
    enter("GetType");
    return type_;
  }

  void Display() override { enter("Display"); }

  xrchandle<pfcModelItem> GetItemById(pfcModelItemType type, int32_t id) override {
    enter("GetItemById", {type, id});
    return id == 7 ? xnew<Counted<pfcModelItem>>() : nullptr;
  }

  xrchandle<pfcModelItem> GetItemByName(pfcModelItemType type, const char* name) override {
    enter("GetItemByName", {type, string(name)});
    return string(name) == "EDGE_7" ? xnew<Counted<pfcModelItem>>() : nullptr;
  }

 private:
  pfcModelType type_;
};

class SurfaceObject final : public Counted<wfcWSurface> {
 public:
  explicit SurfaceObject(int following) : following_(following) {}

  xrchandle<wfcWSurface> GetNextSurface() override {
    enter("GetNextSurface");
    return following_ > 0 ? newSurfaceObject(following_) : nullptr;
  }

 private:
  int following_;
};

class SelectionObject final : public Counted<wfcWSelection> {
 public:
  explicit SelectionObject(const ProAsmitem* item) : item_(item) {}

 private:
  const ProAsmitem* selectedItem() const override { return item_; }

  const ProAsmitem* item_;
};

class CommandObject final : public Counted<pfcUICommand> {
 public:
  void Designate(const char* messageFile, const char* label, const char* help, const char* description) override {
    enter("Designate", {string(messageFile), string(label), string(help), string(description)});
  }

  void SetIcon(const char* icon) override { enter("SetIcon", {string(icon)}); }
};

class PlainSessionObject : public Counted<pfcSession> {
 public:
  xrchandle<pfcModel> GetActiveModel() override {
    enter("GetActiveModel");
    return creo().session.current ? newModelObject(modelOf(creo().session.current).type) : nullptr;
  }

  xrchandle<pfcModel> RetrieveModel(xrchandle<pfcModelDescriptor> descriptor) override {
    enter("RetrieveModel", {descriptor.get()});
    return newModelObject(kPartModelType);
  }

  xrchandle<pfcModel> ImportNewModel(const char* file, pfcNewModelImportType importType, pfcModelType modelType,
                                     const char* modelName, xrchandle<pfcLayerFilter> filter) override {
    enter("ImportNewModel", {string(file), importType, modelType, string(modelName), filter.get()});
    return newModelObject(kPartModelType);
  }

  void EraseUndisplayedModels() override { enter("EraseUndisplayedModels"); }

  xrchandle<pfcUICommand> UICreateCommand(const char* name, xrchandle<pfcUICommandActionListener> listener) override {
    enter("UICreateCommand", {string(name), listener.get()});
    creo().session.commands.push_back({name, [listener] { listener->OnCommand(); }});
    return xnew<CommandObject>();
  }

  void RibbonDefinitionfileLoad(const char* file) override { enter("RibbonDefinitionfileLoad", {string(file)}); }
};

class SessionObject final : public PlainSessionObject, public virtual wfcWSession {
 public:
  xrchandle<wfcSection> CreateSection2D() override {
    enter("CreateSection2D");
    return xnew<Counted<wfcSection>>();
  }
};

}  // namespace

void offerObjects() {
  creo().on(ProObjectSessionGet, [](pfcSession** session) { *session = new SessionObject; });
}

xrchandle<wfcWSession> newSessionObject() { return xnew<SessionObject>(); }

xrchandle<pfcModel> newModelObject(ProMdlType type) {
  if (type == kDrawingModelType) return xnew<ModelObject<pfcModel>>(kDrawing);
  return xnew<ModelObject<wfcWSolid>>(type == kAssemblyModelType ? pfcMDL_ASSEMBLY : pfcMDL_PART);
}

xrchandle<pfcModel> newPlainModelObject() { return xnew<ModelObject<pfcModel>>(pfcMDL_PART); }

xrchandle<pfcSession> newPlainSessionObject() { return xnew<PlainSessionObject>(); }

xrchandle<pfcModelDescriptor> newDescriptorObject() { return xnew<Counted<pfcModelDescriptor>>(); }

xrchandle<wfcWSelection> newSelectionObject(const ProAsmitem* item) { return xnew<SelectionObject>(item); }

xrchandle<wfcWSurface> newSurfaceObject(int count) { return xnew<SurfaceObject>(count - 1); }

}  // namespace simulator
