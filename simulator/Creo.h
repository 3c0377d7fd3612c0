// A scriptable stand-in for the Creo process. It is not a CAD system: it offers every operation of the toolkit, really
// implements the few that many tests share, and leaves the rest to scripts.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulator/Ledger.h"
#include "simulator/Session.h"
#include "simulator/Value.h"
#include "toolkit/Startup.h"
#include "toolkit/Toolkit.h"

namespace simulator {

/// The status of a call that is failed on purpose. No export makes this code up, so it shows where it came from.
inline constexpr auto kRefused = static_cast<ProError>(-77);

using Arguments = std::vector<Value>;
using Script = std::function<ProError(const Arguments&)>;

struct Call {
  std::string operation;
  Arguments arguments;
  bool refused = false;  ///< Failed by `failCall`.
};

enum class Failure { kOnce, kFromThenOn };

/// Whether the operation is a free, or the end of a routing.
bool takesBack(std::string_view operation);

/// There is one at a time, because the functions in its table have no context to tell two apart.
class Creo {
 public:
  Creo();
  ~Creo();
  Creo(const Creo&) = delete;
  Creo& operator=(const Creo&) = delete;

  /// What Creo hands to `user_initialize_plus`. It points into this object.
  ProToolkitStartup startup();

  /// Scripts an operation with a lambda of its parameters; one without a result succeeds.
  template <typename Operation, typename Lambda>
  void on(Operation, Lambda lambda) {
    script(Operation::kName, untyped(lambda, static_cast<typename Operation::Signature*>(nullptr)));
  }

  /// Scripts an operation by name and returns the script that it had.
  Script script(std::string_view operation, Script script);

  /// Takes the operation out of the table.
  void hide(std::string_view operation);

  /// Fails the n-th call from now, counted from 1; 0 fails none. An operation that takes something back still does so
  /// when it is failed: it cannot be retried, and the ledger should show only what the library could have prevented.
  void failCall(std::size_t n, Failure failure = Failure::kOnce);

  /// Logs a call and tells whether it is to fail. The table's functions and the objects' methods come through here.
  bool refuses(std::string_view operation, Arguments arguments);

  /// Answers a call through the table.
  ProError receive(int32_t application, std::string_view operation, const Arguments& arguments);

  /// Ends the session, which lets go of the listeners, and tells what is then wrong in the ledger.
  std::vector<std::string> shutDown();

  Ledger ledger;
  Session session;
  std::vector<Call> calls;

 private:
  template <typename Lambda, typename... Parameters>
  static Script untyped(Lambda lambda, ProError (*)(Parameters...)) {
    return [lambda](const Arguments& arguments) {
      return [&]<std::size_t... index>(std::index_sequence<index...>) {
        if constexpr (std::is_void_v<std::invoke_result_t<Lambda, Parameters...>>) {
          lambda(arguments[index].as<Parameters>()...);
          return PRO_TK_NO_ERROR;
        } else {
          return lambda(arguments[index].as<Parameters>()...);
        }
      }
      (std::index_sequence_for<Parameters...>{});
    };
  }

  std::vector<ProToolkitFunction> table_;
  std::map<std::string, Script, std::less<>> scripts_;
  ProPath errorBuffer_{u'?'};
  std::size_t firstFailure_ = 0;
  Failure failure_ = Failure::kOnce;
};

/// The one that exists.
Creo& creo();

}  // namespace simulator
