#pragma once
// TypeKey<T>(): one address per type, for lookups that run every frame (a
// component or a runtime system found by its exact type). Comparing two is a
// pointer compare; comparing std::type_index values may compare type names.
namespace zv {
namespace detail {
template <class T>
struct TypeKeyTag {
  static constexpr char tag = 0;
};
}  // namespace detail

template <class T>
constexpr const void* TypeKey() {
  return &detail::TypeKeyTag<T>::tag;
}

}  // namespace zv
