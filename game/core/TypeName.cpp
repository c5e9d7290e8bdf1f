/*
 * Turns a type's runtime name into its bare class name, falling back to the raw name when
 * demangling fails.
 */
#include "game/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zv {

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && name ? name.get() : type.name();
  // Drop namespaces and template arguments' qualification at the front.
  const size_t lt = full.find('<');
  // Searching backwards from the first '<' skips any "::" inside template arguments: a::B<c::D>
  // gives B<c::D>.
  const size_t colon = full.rfind("::", lt == std::string::npos ? std::string::npos : lt);
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace zv
