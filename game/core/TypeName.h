#pragma once
// The unqualified class name of T ("EventManager" for zv::EventManager).
#include <string>
#include <typeinfo>

namespace zv {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return DemangledTypeName(typeid(T));
}

}  // namespace zv
