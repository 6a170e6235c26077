// The one place that looks into Scilab's syntax tree.

#pragma once

#include <context.hxx>

#include <cstddef>

namespace binding {

// The variable that argument `index` (from 0) of a call names, provided that it still holds `value`
// and may be assigned. Null for any other argument, such as L(1), and when there is no call.
symbol::Variable* assignable_variable(const ast::Exp* call, std::size_t index,
                                      const types::InternalType* value);

} // namespace binding
