/*
 * Forwards export calls to the toolkit. A caller allocates the option objects it needs, sets their
 * flags, passes them to the full write function and then frees them; nothing here frees them on
 * its behalf. The write functions return the toolkit's status, but the setters and the free
 * functions drop it, so a setting that failed goes unnoticed here.
 */
#include "source/model/exchange/ProExportWrapper.h"

#include "source/support/Results.h"

namespace hostlib {

ProError ProExportWrapper_3DFileWrite(ProSolid solid, int32_t fileType, const char16_t* file, int32_t configuration,
                                      ProSelection csys, ProOutputBrepRepresentation representation,
                                      ProOutputInclusion inclusion, ProOutputLayerOptions layers) {
  return ProIntf3DFileWrite(solid, fileType, file, configuration, csys, representation, inclusion, layers);
}

// Takes no option objects or coordinate system, so settings made on option objects have no part in
// this call.
ProError ProExportWrapper_3DFileWriteWithDefaultProfile(ProSolid solid, int32_t fileType, const char16_t* file) {
  return ProIntf3DFileWriteWithDefaultProfile(solid, fileType, file);
}

// The third parameter has no name and goes nowhere. It still belongs to the exported signature, so
// callers must pass something for it.
Flag ProExportWrapper_AssemblyConfigurationIsSupported(int32_t fileType, int32_t configuration,
                                                       const void* /*ignored*/) {
  // A failed query also gives 0, so the caller cannot tell it from a configuration that is not
  // supported.
  return confirms(ProOutputAssemblyConfigurationIsSupported, fileType, configuration);
}

Flag ProExportWrapper_BrepRepresentationIsSupported(int32_t fileType, ProOutputBrepRepresentation representation) {
  return confirms(ProOutputBrepRepresentationIsSupported, fileType, representation);
}

ProOutputBrepRepresentation ProExportWrapper_BrepRepresentationAlloc() {
  return outputLeft(nullptr, ProOutputBrepRepresentationAlloc);
}

void ProExportWrapper_BrepRepresentationFree(ProOutputBrepRepresentation representation) {
  ProOutputBrepRepresentationFree(representation);
}

// One call sets all four flags together. To change one, pass the wanted values of the other three
// again.
void ProExportWrapper_BrepRepresentationFlagsSet(ProOutputBrepRepresentation representation, Flag wireframe,
                                                 Flag surfaces, Flag solid, Flag quilts) {
  // The four arguments have the same type, so the compiler does not notice if two of them change
  // places.
  ProOutputBrepRepresentationFlagsSet(representation, toBoolean(wireframe), toBoolean(surfaces), toBoolean(solid),
                                      toBoolean(quilts));
}

ProOutputInclusion ProExportWrapper_InclusionAlloc() { return outputLeft(nullptr, ProOutputInclusionAlloc); }

void ProExportWrapper_InclusionFree(ProOutputInclusion inclusion) { ProOutputInclusionFree(inclusion); }

// As with the representation flags, all three values are replaced at once and their order matters.
void ProExportWrapper_InclusionFlagsSet(ProOutputInclusion inclusion, Flag datums, Flag blanked, Flag facets) {
  ProOutputInclusionFlagsSet(inclusion, toBoolean(datums), toBoolean(blanked), toBoolean(facets));
}

ProOutputLayerOptions ProExportWrapper_LayerOptionsAlloc() { return outputLeft(nullptr, ProOutputLayerOptionsAlloc); }

void ProExportWrapper_LayerOptionsFree(ProOutputLayerOptions layers) { ProOutputLayerOptionsFree(layers); }

void ProExportWrapper_LayerOptionsSetupfileSet(ProOutputLayerOptions layers, const char16_t* file) {
  ProOutputLayerOptionsSetupfileSet(layers, file);
}

void ProExportWrapper_LayerOptionsAutoidSet(ProOutputLayerOptions layers) {
  // The value is fixed to true, so calling this again changes nothing.
  ProOutputLayerOptionsAutoidSet(layers, PRO_B_TRUE);
}

}  // namespace hostlib
