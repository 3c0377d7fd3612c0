#include "simulator/Session.h"

#include "simulator/Creo.h"
#include "simulator/Memory.h"
#include "toolkit/Text.h"

namespace simulator {
namespace {

ProMdl handleOf(Model& model) { return reinterpret_cast<ProMdl>(&model); }

}  // namespace

ProMdl Session::open(std::u16string name, ProMdlType type) {
  return current = handleOf(models.emplace_back(Model{std::move(name), type}));
}

const Model& modelOf(ProMdl handle) { return *reinterpret_cast<const Model*>(handle); }

ProModelitem itemOf(ProMdl model) { return {.type = kPartModelType, .id = 1, .owner = model}; }

void offerSession() {
  creo().on(ProMdlCurrentGet, [](ProMdl* model) {
    *model = creo().session.current;
    return *model ? PRO_TK_NO_ERROR : PRO_TK_E_NOT_FOUND;
  });
  creo().on(ProMdlTypeGet, [](ProMdl model, ProMdlType* type) { *type = modelOf(model).type; });
  creo().on(ProMdlMdlnameGet,
            [](ProMdl model, char16_t* name) { toolkit::copyTerminated({modelOf(model).name}, name); });
  creo().on(ProMdlToModelitem, [](ProMdl model, ProModelitem* item) { *item = itemOf(model); });
  creo().on(ProSessionMdlList, [](ProMdlType type, ProMdl** list, int32_t* count) {
    std::vector<ProMdl> models;
    for (Model& model : creo().session.models) {
      if (model.type == type) models.push_back(handleOf(model));
    }
    *list = newArray(models);
    *count = static_cast<int32_t>(models.size());
  });

  creo().on(ProCmdActionAdd, [](const char* name, CommandActionFunction action, int32_t, CommandAccessFunction access,
                                ProBoolean, ProBoolean, ProCmdId* command) {
    creo().session.commands.push_back({name, [=] {
                                         if (access(0) == kCommandAvailable) action();
                                       }});
    *command = reinterpret_cast<ProCmdId>(creo().session.commands.size());
  });
}

}  // namespace simulator
