// The ground of our layer for Creo Object TOOLKIT: counted objects, their handles, casts, sequences and exceptions.
//
// Creo's objects live in Creo. The session comes through the table of functions, and everything else through the
// virtual methods of the objects reached from it. An object is destroyed by the module that made it.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

/// The toolkit's exception. Its text is a literal, so raising it needs no memory of its own.
class xthrowable : public std::exception {
 public:
  explicit xthrowable(const char* text) : text_(text) {}

  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

/// The virtual base of every toolkit class.
class xobject {
 public:
  /// What a failed cast to the class says.
  static constexpr const char* kClassName = "object of another class";

  xobject() = default;
  xobject(const xobject&) = delete;
  xobject& operator=(const xobject&) = delete;
  virtual ~xobject() = default;

  void xattach() { references_.fetch_add(1, std::memory_order_relaxed); }

  void xrelease() {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) xdestroy();
  }

 protected:
  /// Runs when the last reference goes. A class whose objects must outlive their references overrides it.
  virtual void xdestroy() { delete this; }

 private:
  std::atomic<std::int32_t> references_ = 0;
};

/// One reference on an object, or null.
template <typename Class>
class xrchandle {
 public:
  using Object = Class;

  xrchandle() = default;
  xrchandle(std::nullptr_t) {}
  explicit xrchandle(Object* object) : object_(object) {
    if (object_) object_->xattach();
  }
  xrchandle(const xrchandle& other) : xrchandle(other.get()) {}
  template <std::derived_from<Object> Derived>
  xrchandle(const xrchandle<Derived>& other) : xrchandle(other.get()) {}
  xrchandle(xrchandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

  xrchandle& operator=(xrchandle other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~xrchandle() {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyzer takes every release for the last one.
    if (object_) object_->xrelease();
  }

  Object* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  /// These two raise the toolkit's exception for null.
  Object* operator->() const { return object_ ? object_ : throw xthrowable("null handle"); }
  Object& operator*() const { return *operator->(); }

 private:
  Object* object_ = nullptr;
};

/// A new object and the first reference on it.
template <typename Class, typename... Arguments>
xrchandle<Class> xnew(Arguments&&... arguments) {
  return xrchandle<Class>(new Class(std::forward<Arguments>(arguments)...));
}

/// Null gives null; an object of another class raises an exception that names the class asked for.
template <typename To, typename From>
xrchandle<To> xcast(const xrchandle<From>& handle) {
  auto* const object = dynamic_cast<To*>(handle.get());
  if (handle && !object) throw xthrowable(To::kClassName);
  return xrchandle<To>(object);
}

/// A sequence that holds one reference on each member.
template <typename Member>
class xtcsequence final : public virtual xobject {
 public:
  void append(xrchandle<Member> member) { members_.push_back(std::move(member)); }

  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  std::vector<xrchandle<Member>> members_;
};
