// Creo's side of the Object TOOLKIT. Every request makes a new object, which is in the ledger until it is destroyed, so
// a leaked reference shows. A method is logged and failed like an operation; it fails by raising `xthrowable`.
#pragma once

#include "simulator/Session.h"
#include "toolkit/object/wfcAppearance.h"
#include "toolkit/object/wfcSession.h"

namespace simulator {

void offerObjects();

xrchandle<wfcWSession> newSessionObject();

/// An assembly or a part is also a `wfcWSolid`. Its only item has the id 7 and the name "EDGE_7".
xrchandle<pfcModel> newModelObject(ProMdlType type);

/// A model that calls itself a part but is no solid, and a session that is no `wfcWSession`.
xrchandle<pfcModel> newPlainModelObject();
xrchandle<pfcSession> newPlainSessionObject();

xrchandle<pfcModelDescriptor> newDescriptorObject();

/// The item must outlive the selection.
xrchandle<wfcWSelection> newSelectionObject(const ProAsmitem* item);

/// The first of `count` surfaces.
xrchandle<wfcWSurface> newSurfaceObject(int count);

}  // namespace simulator
