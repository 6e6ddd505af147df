// The web build's standard library (emscripten 3.1.6's libc++) lacks std::bit_cast; the
// compiler's builtin does the same. Put in front of every file of that build only.
#pragma once
#include <version>
#ifndef __cpp_lib_bit_cast
#include <type_traits>
namespace std {
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
