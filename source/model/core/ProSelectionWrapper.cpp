/*
 * Wraps single selections and the selection buffer for callers that hold plain handles. Actions on
 * a selection reduce the toolkit's status to 1 or 0, so the kind of error is lost. Reading the
 * buffer is a two-step exchange: the caller offers an array with its capacity, and gets either
 * copies or the size to try again with.
 */
#include "source/model/core/ProSelectionWrapper.h"

#include "source/support/Arrays.h"
#include "source/support/Records.h"

namespace hostlib {

namespace {

// Undoes a partly filled result. The handles are also set to null, so the caller's array keeps no
// pointer to a freed selection.
void discard(std::span<ProSelection> selections) {
  for (ProSelection& selection : selections) {
    ProSelectionFree(&selection);
    selection = nullptr;
  }
}

}  // namespace

ProSelection ProSelectionWrapper_Alloc(const ProAsmcomppath* path, const ProModelitem* item) {
  return outputLeft(nullptr, ProSelectionAlloc, path, item);
}

ProSelection ProSelectionWrapper_Copy(ProSelection selection) {
  return outputLeft(nullptr, ProSelectionCopy, selection);
}

// The toolkit wants the address of a handle and gets that of the local parameter. The caller's own
// variable therefore keeps its old value and must not be used again.
ProError ProSelectionWrapper_Free(ProSelection selection) { return ProSelectionFree(&selection); }

ProModelitem* ProSelectionWrapper_ModelitemGet(ProSelection selection) {
  return recordOrNull(ProSelectionModelitemGet, selection);
}

ProAsmcomppath* ProSelectionWrapper_AsmcomppathGet(ProSelection selection) {
  return recordOrNull(ProSelectionAsmcomppathGet, selection);
}

ProReference ProSelectionWrapper_ToReference(ProSelection selection) {
  return outputLeft(nullptr, ProSelectionToReference, selection);
}

Flag ProSelectionWrapper_Highlight(ProSelection selection, int32_t color) {
  return succeeded(ProSelectionHighlight(selection, color));
}

Flag ProSelectionWrapper_Unhighlight(ProSelection selection) { return succeeded(ProSelectionUnhighlight(selection)); }

Flag ProSelectionWrapper_Display(ProSelection selection) { return succeeded(ProSelectionDisplay(selection)); }

Flag ProSelectionWrapper_Verify(ProSelection selection) { return succeeded(ProSelectionVerify(selection)); }

Flag ProSelectionBufferWrapper_Add(ProSelection selection) { return succeeded(ProSelbufferSelectionAdd(selection)); }

Flag ProSelectionBufferWrapper_Remove(int32_t index) { return succeeded(ProSelbufferSelectionRemove(index)); }

Flag ProSelectionBufferWrapper_Clear() { return succeeded(ProSelbufferClear()); }

int32_t ProSelectionBufferWrapper_Get(ProSelection* copies, int32_t* capacity) {
  // The owner frees this array on every return path, which is why the caller receives copies and
  // not the handles inside it.
  Owner<ProSelection*, ProSelectionarrayFree> selected;
  if (failed(selected.receive(ProSelbufferSelectionsGet))) return 0;
  const int32_t count = outputOr(0, ProArraySizeGet, selected.get());
  if (count <= 0) return 0;
  // Checked before the first copy, so a refusal leaves nothing to free. With a capacity of 2 and 5
  // selections, the capacity becomes 5 and the result is -1; a second call with room for 5 then
  // fits, unless the buffer has grown.
  if (*capacity < count) {
    *capacity = count;
    return -1;
  }

  for (int32_t index = 0; index < count; ++index) {
    const auto [status, copy] = ask(nullptr, ProSelectionCopy, selected.get()[index]);
    if (failed(status)) {
      // If the copy at index 2 fails, the copies at 0 and 1 are freed and the result is 0, as for
      // an empty buffer.
      discard(counted(copies, index));
      return 0;
    }
    copies[index] = copy;
  }
  return count;
}

}  // namespace hostlib
