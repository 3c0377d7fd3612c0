#include "source/session/WrapperUtilities.h"

#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

namespace {

ProError AcceptAllFilter(ProCsys /*csys*/, ProAppData /*data*/) { return PRO_TK_NO_ERROR; }

ProError AppendCsysToArray(const ProCsys* csys, ProAppData list) {
  return static_cast<Array<ProCsys>*>(list)->append(*csys);
}

ProError CsysVisitAction(ProCsys csys, ProError /*filterStatus*/, ProAppData list) {
  return AppendCsysToArray(&csys, list);
}

ProError CollectSolidCsys(ProSolid solid, Array<ProCsys>& list) {
  const ProError status = list.allocate(0);
  return failed(status) ? status : ProSolidCsysVisit(solid, CsysVisitAction, AcceptAllFilter, &list);
}

ProGeomitem* newGeomitem(ProSolid solid, ProCsys csys) {
  if (failed(ask(-1, ProCsysIdGet, csys).status)) return nullptr;
  return recordAfterSuccess(ProCsysToGeomitem, solid, csys);
}

}  // namespace

ProGeomitem* Wrapper_GetDefaultCSGeomItem(ProSolid solid) {
  Array<ProCsys> list;
  if (failed(CollectSolidCsys(solid, list))) return nullptr;
  const ProCsys* const first = elementAt(list.get(), 0);
  return first ? newGeomitem(solid, *first) : nullptr;
}

ProGeomitem* Wrapper_ProCsysToGeomitem(const ProAsmcomppath* path, ProCsys csys) {
  const auto [status, model] = ask(nullptr, ProAsmcomppathMdlGet, path);
  return succeeded(status) ? newGeomitem(model, csys) : nullptr;
}

ProError Wrapper_ProFileRead(ProMdl model, const char16_t* file, int32_t fileType, ProAppData first, ProAppData second,
                             ProAppData third, ProAppData fourth) {
  return ProInputFileRead(model, file, fileType, first, second, third, fourth);
}

ProError Wrapper_ProFileWrite(ProMdl model, const char16_t* file, int32_t fileType, ProAppData first, ProAppData second,
                              ProAppData third, ProAppData fourth) {
  return ProOutputFileMdlnameWrite(model, file, fileType, first, second, third, fourth);
}

}  // namespace hostlib
