#include "simulator/Creo.h"

#include "simulator/ElementTrees.h"
#include "simulator/Memory.h"
#include "simulator/Objects.h"
#include "simulator/Selections.h"
#include "toolkit/Text.h"

namespace simulator {
namespace {

constexpr int32_t kApplicationId = 17;
constexpr const char16_t* kExecPath = u"C:\\apps\\creo\\Tarvenex.ZovIdiv.HostLib.dll";
constexpr const char16_t* kTextPath = u"C:\\apps\\creo\\text";

Creo* instance = nullptr;

template <typename Operation, typename... Parameters>
ProError slot(int32_t application, Parameters... arguments) {
  return creo().receive(application, Operation::kName, {Value(arguments)...});
}

template <typename Operation, typename... Parameters>
ProToolkitFunction tableEntry(ProError (*)(Parameters...)) {
  return {Operation::kTableName, reinterpret_cast<toolkit::Address>(&slot<Operation, Parameters...>)};
}

std::vector<ProToolkitFunction> fullTable() {
  return {
#define PRO_OPERATION(name, parameters) \
  tableEntry<toolkit::name##Operation>(static_cast<toolkit::name##Operation::Signature*>(nullptr)),
#include "toolkit/operations/All.def"
#undef PRO_OPERATION
  };
}

void offerStartup() {
  creo().on(ProEngineerDisplayversionGet, [](char** version) { *version = newText("Creo Parametric"); });
  creo().on(ProToolkitApplExecPathGet, [](char16_t* path) { toolkit::copyTerminated({kExecPath}, path); });
  creo().on(ProToolkitApplTextPathGet, [](char16_t* path) { toolkit::copyTerminated({kTextPath}, path); });
  creo().on(ProMessageClear, [] {});
}

}  // namespace

bool takesBack(std::string_view operation) { return operation.ends_with("Free") || operation == "ProCableRoutingEnd"; }

Creo& creo() { return *instance; }

Creo::Creo() : table_(fullTable()) {
  instance = this;
  offerStartup();
  offerMemory();
  offerSession();
  offerSelections();
  offerElementTrees();
  offerObjects();
}

Creo::~Creo() { instance = nullptr; }

std::vector<std::string> Creo::shutDown() {
  session = {};
  return ledger.problems();
}

ProToolkitStartup Creo::startup() {
  return {.application_id = kApplicationId,
          .argument_count = 0,
          .arguments = nullptr,
          .version = "simulated",
          .build = "2026120",
          .exec_path = kExecPath,
          .text_path = kTextPath,
          .functions = table_.data(),
          .function_count = static_cast<int32_t>(table_.size()),
          .error_buffer = errorBuffer_.data()};
}

Script Creo::script(std::string_view operation, Script script) {
  return std::exchange(scripts_[std::string(operation)], std::move(script));
}

void Creo::hide(std::string_view operation) {
  for (ProToolkitFunction& function : table_) {
    if (function.name == std::string(operation) + "_v") function.name = "hidden";
  }
}

void Creo::failCall(std::size_t n, Failure failure) {
  firstFailure_ = n == 0 ? 0 : calls.size() + n;
  failure_ = failure;
}

bool Creo::refuses(std::string_view operation, Arguments arguments) {
  const std::size_t number = calls.size() + 1;
  const bool refused =
      firstFailure_ != 0 && (failure_ == Failure::kOnce ? number == firstFailure_ : number >= firstFailure_);
  calls.push_back({std::string(operation), std::move(arguments), refused});
  return refused;
}

ProError Creo::receive(int32_t application, std::string_view operation, const Arguments& arguments) {
  if (application != kApplicationId) ledger.complain("wrong application id: " + std::string(operation));

  const bool refused = refuses(operation, arguments);
  if (refused && operation == ProArraySizeGet.kName) ledger.excuseMembersOf(arguments[0].as<const void*>());
  if (refused && !takesBack(operation)) return kRefused;

  const auto script = scripts_.find(operation);
  if (script == scripts_.end() || !script->second) {
    ledger.complain("unscripted call: " + std::string(operation));
    return PRO_TK_GENERAL_ERROR;
  }
  const ProError status = Script(script->second)(arguments);  // A copy, so that a script may replace itself.
  return refused ? kRefused : status;
}

}  // namespace simulator
