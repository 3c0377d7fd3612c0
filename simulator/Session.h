// The simulator's models and commands.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "toolkit/records/Core.h"

namespace simulator {

inline constexpr ProMdlType kPartModelType = 2;
inline constexpr ProMdlType kDrawingModelType = 4;
inline constexpr ProMdlType kHarnessModelType = 5;

struct Model {
  std::u16string name;
  ProMdlType type;
};

struct Command {
  std::string name;
  std::function<void()> pick;  ///< Holds Creo's reference on the listener, if the command has one.
};

struct Session {
  /// Adds a model to the session and makes it the current one.
  ProMdl open(std::u16string name, ProMdlType type);

  std::list<Model> models;
  ProMdl current = nullptr;
  std::vector<Command> commands;
};

void offerSession();

/// The model behind a handle that `Session::open` gave.
const Model& modelOf(ProMdl handle);

/// What `ProMdlToModelitem` gives.
ProModelitem itemOf(ProMdl model);

}  // namespace simulator
