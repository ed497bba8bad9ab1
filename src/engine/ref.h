#pragma once
// Weak handles to objects whose owner may destroy them at any time. An object carries a
// `Lifetime`; a `Ref` taken from it reads as empty once the object is gone, so a late callback
// can test it instead of touching freed memory.

#include <memory>

namespace vt {

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  // A copy is a new object with a life of its own.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  std::weak_ptr<char> watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object, std::weak_ptr<char> alive) : object_(object), alive_(std::move(alive)) {}
  template <class U>
  Ref(const Ref<U>& other) : object_(other.rawUnchecked()), alive_(other.watch()) {}

  // The object, or nullptr once it has been destroyed.
  T* get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool refersTo(const void* object) const { return get() != nullptr && object_ == object; }

  T* rawUnchecked() const { return object_; }
  std::weak_ptr<char> watch() const { return alive_; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<char> alive_;
};

}  // namespace vt
