#pragma once
// A callable kept in place: like std::function, but a callable of up to N bytes
// (a lambda capturing `this`, a Ref and a number or two) lives inside the object
// instead of on the heap, so making, copying and dropping one allocates nothing.
// Bigger callables still work: they fall back to the heap.
//
//   InlineFunction<void()> done = [this, mine] { Drop(mine); };
//   InlineFunction<void(float)> onValue = [bar](float f) { bar->SetFillAmount(f); };
//
// Empty (default-made, from nullptr, from a null function pointer or an empty
// std::function): it reads false, and calling it does nothing and returns a
// value-initialised R (0, false, an empty value), so an optional callback needs
// no check at the call. Callables must be copyable, as with std::function.
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace zv {

// 48 bytes hold a std::function of either standard library (32 in libstdc++,
// 48 in libc++) and a lambda capturing a few pointers and numbers.
template <class Signature, std::size_t N = 48>
class InlineFunction;

namespace detail {
template <class T>
inline constexpr bool kIsNullableCallable = std::is_pointer_v<T> || std::is_member_pointer_v<T>;
template <class R, class... A>
inline constexpr bool kIsNullableCallable<std::function<R(A...)>> = true;
template <class S, std::size_t M>
inline constexpr bool kIsNullableCallable<InlineFunction<S, M>> = true;
}  // namespace detail

template <class R, class... Args, std::size_t N>
class InlineFunction<R(Args...), N> {
 public:
  // The storage's alignment: the strictest of a plain type's, so what a standard
  // library aligns to 16 (libc++'s std::function, a long double) still fits; an
  // InlineFunction<..., 48> is 64 bytes. Over-aligned callables go to the heap.
  static constexpr std::size_t kAlign = alignof(std::max_align_t);
  // True when a callable of type F is kept inside (no heap).
  template <class F>
  static constexpr bool kFitsInline = sizeof(F) <= N && alignof(F) <= kAlign&& std::is_nothrow_move_constructible_v<F>;

  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): "no callback"

  // From any callable that can be called with Args and gives something convertible to R.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
      // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the requires clause above keeps copies and moves away
      InlineFunction(F&& f) {  // NOLINT(google-explicit-constructor): lambdas convert as they do to std::function
    using D = std::decay_t<F>;
    static_assert(std::is_copy_constructible_v<D>, "InlineFunction callables must be copyable");
    if constexpr (detail::kIsNullableCallable<D>) {
      if (!f) return;  // a null pointer or an empty function stays empty
    }
    if constexpr (kFitsInline<D>) {
      ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
      ops_ = &kInlineOps<D>;
    } else {
      ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(f)));
      ops_ = &kHeapOps<D>;
    }
  }

  InlineFunction(const InlineFunction& other) : ops_(other.ops_) { ops_->copy(storage_, other.storage_); }
  InlineFunction(InlineFunction&& other) noexcept : ops_(other.ops_) {
    ops_->move(storage_, other.storage_);
    other.ops_ = &kEmptyOps;
  }
  InlineFunction& operator=(const InlineFunction& other) {
    if (this != &other) {
      InlineFunction copy(other);  // may throw (heap fallback): leave *this as it was
      *this = std::move(copy);
    }
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      ops_ = other.ops_;
      ops_->move(storage_, other.storage_);
      other.ops_ = &kEmptyOps;
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  ~InlineFunction() { ops_->destroy(storage_); }

  // Calls the callable (nothing, for an empty one: see the top of the file).
  R operator()(Args... args) const { return ops_->call(storage_, std::forward<Args>(args)...); }
  // True when a callable is held.
  explicit operator bool() const noexcept { return ops_ != &kEmptyOps; }
  // True when a callable is held on the heap (it was bigger than N bytes).
  bool onHeap() const noexcept { return ops_->heap; }
  // Drops the callable, leaving this empty.
  void Reset() noexcept {
    ops_->destroy(storage_);
    ops_ = &kEmptyOps;
  }

 private:
  // What one kind of callable does; one shared table per type, so the object is
  // its storage plus a pointer.
  struct Ops {
    R (*call)(void* storage, Args&&... args);
    void (*copy)(void* dst, const void* src);     // constructs into empty dst
    void (*move)(void* dst, void* src) noexcept;  // constructs into empty dst, destroys src
    void (*destroy)(void* storage) noexcept;
    bool heap;
  };

  template <class D>
  static R Invoke(D& f, Args&&... args) {
    if constexpr (std::is_void_v<R>)
      std::invoke(f, std::forward<Args>(args)...);
    else
      return std::invoke(f, std::forward<Args>(args)...);
  }
  static R CallEmpty(void*, Args&&...) {
    if constexpr (!std::is_void_v<R>) {
      if constexpr (std::is_default_constructible_v<R>)
        return R();
      else
        std::abort();  // no value to give: calling an empty one is a fault here
    }
  }

  static constexpr Ops kEmptyOps{&CallEmpty, [](void*, const void*) {}, [](void*, void*) noexcept {},
                                 [](void*) noexcept {}, false};

  template <class D>
  static constexpr Ops kInlineOps{
      [](void* s, Args&&... a) -> R { return Invoke(*static_cast<D*>(s), std::forward<Args>(a)...); },
      [](void* dst, const void* src) { ::new (dst) D(*static_cast<const D*>(src)); },
      [](void* dst, void* src) noexcept {
        D& from = *static_cast<D*>(src);
        ::new (dst) D(std::move(from));
        from.~D();
      },
      [](void* s) noexcept { static_cast<D*>(s)->~D(); }, false};

  // The storage holds a D* that owns the callable.
  template <class D>
  static constexpr Ops kHeapOps{
      [](void* s, Args&&... a) -> R { return Invoke(**static_cast<D**>(s), std::forward<Args>(a)...); },
      [](void* dst, const void* src) { ::new (dst) D*(new D(**static_cast<D* const*>(src))); },
      [](void* dst, void* src) noexcept { ::new (dst) D*(*static_cast<D**>(src)); },
      [](void* s) noexcept { delete *static_cast<D**>(s); }, true};

  static_assert(N >= sizeof(void*), "InlineFunction needs room for at least a pointer");
  alignas(kAlign) mutable unsigned char storage_[N];
  const Ops* ops_ = &kEmptyOps;
};

}  // namespace zv
