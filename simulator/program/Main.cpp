// Plays Creo for one built library: opens a few models, starts the library, picks each command that it
// registers, and stops it.

#include <cstdio>
#include <cstdlib>

#include "simulator/Creo.h"
#include "simulator/Memory.h"
#include "simulator/program/Library.h"

using namespace simulator;

namespace {

/// Flushed, because the library and the add-in write to the same output through buffers of their own.
void say(const std::string& line) {
  std::printf("creo: %s\n", line.c_str());
  std::fflush(stdout);
}

/// The session that the add-in finds.
void furnish(Creo& creo) {
  creo.session.open(u"HOUSING", kPartModelType);
  creo.session.open(u"SHAFT", kPartModelType);
  const std::vector harnesses{creo.session.open(u"POWER", kHarnessModelType),
                              creo.session.open(u"SENSORS", kHarnessModelType)};
  creo.session.open(u"GEARBOX", kAssemblyModelType);

  creo.on(ProSolidOutlineGet, [](ProSolid, ProOutline* outline) { *outline = {{-40, -25, 0}, {40, 25, 120}}; });
  creo.on(ProAssemblyHarnessesCollect, [=](ProAssembly, ProHarness** array) { *array = newArray(harnesses); });
  creo.on(ProCableByNameGet, [=](ProHarness harness, const char16_t*, ProCable* cable) {
    *cable = {.type = 0, .id = harness == harnesses[0] ? 31 : 32, .owner = harness};
  });
  creo.on(ProCableIsComplete,
          [](const ProCable* cable, ProBoolean* answer) { *answer = cable->id == 31 ? PRO_B_TRUE : PRO_B_FALSE; });
  creo.on(ProServersCollect, [](char16_t*** servers) {
    *servers = newArray<char16_t*>({newText(u"design"), newText(u"plant")});
  });
}

}  // namespace

int main(int argumentCount, char** arguments) {
  const Library library = argumentCount == 2 ? loadLibrary(arguments[1]) : Library{};
  if (!library.initialize || !library.terminate) {
    std::fputs("usage: creo-simulator PATH-OF-A-TOOLKIT-LIBRARY\n", stderr);
    return EXIT_FAILURE;
  }

  Creo creo;
  furnish(creo);

  say("starting the library");
  const ProToolkitStartup startup = creo.startup();
  const int32_t started = library.initialize(&startup);
  say("the start answered " + std::to_string(started));

  for (const Command& command : creo.session.commands) {
    say("the user picks " + command.name);
    command.pick();
  }

  say("stopping the library");
  say("the stop answered " + std::to_string(library.terminate()));

  const std::vector<std::string> problems = creo.shutDown();
  for (const std::string& problem : problems) say(problem);
  if (problems.empty()) say("the ledger is balanced");
  return started == 0 && problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
