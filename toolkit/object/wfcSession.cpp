#include "toolkit/object/wfcSession.h"

#include "toolkit/Toolkit.h"

xrchandle<pfcSession> pfcGetProESession() {
  pfcSession* session = nullptr;
  if (failed(ProObjectSessionGet(&session))) throw xthrowable("pfcGetProESession failed");
  return xrchandle<pfcSession>(session);
}
