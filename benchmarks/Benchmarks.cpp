// What an export costs on top of the function in Creo's table. The table here is a handful of functions that do next
// to nothing, because the simulator's bookkeeping would drown what is measured.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "source/model/cabling/ProAssemblyWrapper.h"
#include "source/model/core/ProArrayWrapper.h"
#include "source/model/core/ProMdlWrapper.h"
#include "source/model/exchange/ProExportWrapper.h"
#include "source/model/feature/ProFeatureWrapper.h"
#include "toolkit/Startup.h"

namespace {

using namespace hostlib;

std::size_t allocations = 0;

// Creo's side. It has one array at a time.

int32_t arraySize = 0;
std::vector<ProName> names;

ProError save(int32_t, ProMdl) { return PRO_TK_NO_ERROR; }

ProError write(int32_t, ProSolid, int32_t, const char16_t*, int32_t, ProSelection, ProOutputBrepRepresentation,
               ProOutputInclusion, ProOutputLayerOptions) {
  return PRO_TK_NO_ERROR;
}

ProError getStatus(int32_t, const ProFeature*, int32_t* status) {
  *status = 1;
  return PRO_TK_NO_ERROR;
}

ProError getSize(int32_t, const void*, int32_t* count) {
  *count = arraySize;
  return PRO_TK_NO_ERROR;
}

ProError getNames(int32_t, ProAssembly, ProName** array) {
  *array = names.data();
  return PRO_TK_NO_ERROR;
}

ProError freeArray(int32_t, ProArray*) { return PRO_TK_NO_ERROR; }

ProError getVersion(int32_t, char**) { return PRO_TK_E_NOT_FOUND; }

template <typename Operation>
ProToolkitFunction entry(Operation, auto* function) {
  return {Operation::kTableName, reinterpret_cast<toolkit::Address>(function)};
}

const std::array kTable{entry(ProMdlSave, save),
                        entry(ProIntf3DFileWrite, write),
                        entry(ProFeatureStatusGet, getStatus),
                        entry(ProArraySizeGet, getSize),
                        entry(ProCablesFromLogicalGet, getNames),
                        entry(ProArrayFree, freeArray),
                        entry(ProEngineerDisplayversionGet, getVersion)};

/// The function as a pointer that the compiler cannot see through, like one taken from the table.
template <typename Function>
Function* opaque(Function* function) {
  Function* volatile pointer = function;
  return pointer;
}

/// Not inlined, so that callgrind can count from its entry to its exit.
[[gnu::noinline]] void measuredLoop(benchmark::State& state, auto call) {
  for (auto _ : state) call();
}

void measure(benchmark::State& state, auto call) {
  call();  // The first call looks the function up.
  const std::size_t before = allocations;
  measuredLoop(state, call);
  const std::size_t made = allocations - before;
  state.counters["allocations"] = static_cast<double>(made);
}

void PassThroughDirect(benchmark::State& state) {
  measure(state, [function = opaque(save)] { function(0, nullptr); });
}

void PassThroughExport(benchmark::State& state) {
  measure(state, [] { ProMdlWrapper_Save(nullptr); });
}

void EightArgumentsDirect(benchmark::State& state) {
  measure(state,
          [function = opaque(write)] { function(0, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr); });
}

void EightArgumentsExport(benchmark::State& state) {
  measure(state, [] { ProExportWrapper_3DFileWrite(nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr); });
}

void GetterDirect(benchmark::State& state) {
  int32_t status = 0;
  measure(state, [function = opaque(getStatus), &status] { function(0, nullptr, &status); });
}

void GetterExport(benchmark::State& state) {
  measure(state, [] { ProFeatureWrapper_StatusGet(nullptr); });
}

void LastArrayItem(benchmark::State& state) {
  arraySize = static_cast<int32_t>(state.range());
  std::vector<void*> array(arraySize);
  measure(state, [&] { ProArrayWrapper_ItemGet(array.data(), arraySize - 1); });
}

void NameList(benchmark::State& state) {
  arraySize = static_cast<int32_t>(state.range());
  names.assign(arraySize, {u"CABLE_0042"});
  std::vector<char16_t> buffer(names.size() * kNameSize);
  measure(state, [&] {
    buffer.front() = 0;
    if (ProAssemblyWrapper_CablesFromLogicalGet(nullptr, buffer.data(), static_cast<int32_t>(buffer.size())) !=
        arraySize)
      std::abort();
  });
}

// A fixed number of iterations, so that a count of instructions can be divided by it.
constexpr int kCalls = 5'000'000;
constexpr int kLists = 1'000;

BENCHMARK(PassThroughDirect)->Iterations(kCalls);
BENCHMARK(PassThroughExport)->Iterations(kCalls);
BENCHMARK(EightArgumentsDirect)->Iterations(kCalls);
BENCHMARK(EightArgumentsExport)->Iterations(kCalls);
BENCHMARK(GetterDirect)->Iterations(kCalls);
BENCHMARK(GetterExport)->Iterations(kCalls);
BENCHMARK(LastArrayItem)->Arg(10)->Arg(1'000'000)->Iterations(kCalls);
BENCHMARK(NameList)->Arg(100)->Arg(1'000)->Iterations(kLists);

}  // namespace

// The library's allocations come here too.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  void* const block = std::malloc(size);
  return block ? block : throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

int main(int argumentCount, char** arguments) {
  // Without a build text the start stops short of the .NET runtime, and the table is kept.
  ProToolkitStartup startup{};
  startup.functions = kTable.data();
  startup.function_count = kTable.size();
  user_initialize_plus(&startup);

  benchmark::Initialize(&argumentCount, arguments);
  benchmark::RunSpecifiedBenchmarks();
}
