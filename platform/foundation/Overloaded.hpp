#pragma once

namespace platform {

// One callable made of several lambdas, for std::visit over a variant: each case is handled by
// the lambda whose parameter fits it, instead of a chain of `if constexpr (std::is_same_v...)`.
//   std::visit(platform::overloaded{[](const A& a) { ... }, [](const B& b) { ... }}, value);
template <typename... Cases> struct overloaded : Cases... { using Cases::operator()...; };
template <typename... Cases> overloaded(Cases...) -> overloaded<Cases...>;

} // namespace platform
