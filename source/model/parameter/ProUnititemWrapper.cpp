#include "source/model/parameter/ProUnititemWrapper.h"

#include <algorithm>

#include "source/support/Records.h"

namespace hostlib {

ProUnititem* ProUnititemWrapper_Create() { return newRecord<ProUnititem>().release(); }

void ProUnititemWrapper_Free(ProUnititem* unit) { freeRecord(unit); }

void ProUnititemWrapper_Init(ProUnititem* unit, ProMdl model, const char16_t* name) { ProUnitInit(model, name, unit); }

ProMdl ProUnititemWrapper_OwnerGet(const ProUnititem* unit) { return unit->owner; }

void ProUnititemWrapper_NameGet(const ProUnititem* unit, char16_t* buffer, int32_t length) {
  if (length >= kNameSize) std::ranges::copy(unit->name, buffer);
}

ProUnitsystem* ProUnitsystemWrapper_Create() { return newRecord<ProUnitsystem>().release(); }

void ProUnitsystemWrapper_Free(ProUnitsystem* system) { freeRecord(system); }

void ProUnitsystemWrapper_PrincipalunitsystemGet(ProMdl model, ProUnitsystem* system) {
  ProMdlPrincipalunitsystemGet(model, system);
}

int32_t ProUnitsystemWrapper_TypeGet(const ProUnitsystem* system) {
  return ask(-1, ProUnitsystemTypeGet, system).valueOr(0);
}

void ProUnitsystemWrapper_UnitGet(const ProUnitsystem* system, ProUnitType type, ProUnititem* unit) {
  ProUnitsystemUnitGet(system, type, unit);
}

}  // namespace hostlib
