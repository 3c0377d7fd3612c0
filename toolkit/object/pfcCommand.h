// UI commands and the base classes of their listeners.
#pragma once

#include "toolkit/object/xobject.h"

#if CREO_RELEASE >= 5
class pfcApplicationCallback : public virtual xobject {};
class pfcActionListener : public virtual pfcApplicationCallback {};
#else
class pfcActionListener : public virtual xobject {};
#endif

class pfcUICommandActionListener : public virtual pfcActionListener {
 public:
  static constexpr const char* kClassName = "pfcCommand::UICommandActionListener";

  /// Called on Creo's thread when the user picks the command.
  virtual void OnCommand() = 0;
};

class pfcUICommand : public virtual xobject {
 public:
  virtual void Designate(const char* messageFile, const char* label, const char* help, const char* description) = 0;
  virtual void SetIcon(const char* icon) = 0;
};
