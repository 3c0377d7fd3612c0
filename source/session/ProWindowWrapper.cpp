#include "source/session/ProWindowWrapper.h"

#include "source/support/Results.h"

namespace hostlib {

namespace {

ProError WindowVisitAction(int32_t window, ProAppData callback) {
  fromAppData<WindowVisitCallback>(callback)(window);
  return PRO_TK_NO_ERROR;
}

}  // namespace

int32_t ProWindowWrapper_CurrentGet() { return outputLeft(-1, ProWindowCurrentGet); }

int32_t ProWindowWrapper_MdlnameCreate(const char16_t* modelName, ProMdlType type) {
  return outputLeft(-1, ProObjectwindowMdlnameCreate, modelName, type);
}

ProMdl ProWindowWrapper_MdlGet(int32_t window) { return outputLeft(nullptr, ProWindowMdlGet, window); }

void ProWindowWrapper_WindowsVisit(WindowVisitCallback callback) {
  ProWindowsVisit(WindowVisitAction, toAppData(callback));
}

void ProWindowWrapper_Activate(int32_t window) { ProWindowActivate(window); }

void ProWindowWrapper_CurrentSet(int32_t window) { ProWindowCurrentSet(window); }

void ProWindowWrapper_CurrentClose() { ProWindowCurrentClose(); }

void ProWindowWrapper_Delete(int32_t window) { ProWindowDelete(window); }

void ProWindowWrapper_Clear(int32_t window) { ProWindowClear(window); }

void ProWindowWrapper_Refit(int32_t window) { ProWindowRefit(window); }

void ProWindowWrapper_Refresh(int32_t window) { ProWindowRefresh(window); }

void ProWindowWrapper_Repaint(int32_t window) { ProWindowRepaint(window); }

void ProWindowWrapper_DeviceFlush(std::int64_t device) { ProWindowDeviceFlush(device); }

}  // namespace hostlib
