// Values on their way between Scilab and the host layer.

#pragma once

#include "host/variable.hpp"

#include <internal.hxx>

#include <memory>

namespace binding {

// Destroys a Scilab value unless something has taken a reference to it.
struct KillIfUnused {
    void operator()(types::InternalType* value) const { value->killMe(); }
};
template <typename T = types::InternalType>
using NewValue = std::unique_ptr<T, KillIfUnused>;

// An argument as the gateway is to see it. Real doubles are borrowed. A matrix's header is copied,
// because other variables may share the Scilab object. Anything that would lose a part of itself,
// such as an imaginary part or a third dimension, is of another type.
host::Variable to_host(types::InternalType& value);

// A command's result.
NewValue<> to_scilab(host::Variable& result);

// If the command changed the header in `argument`, made by to_host from `value`, a new value that
// carries the change; otherwise null.
NewValue<> with_changed_header(types::InternalType& value, host::Variable& argument);

// Makes one matrix value hold the header of another, for everything that refers to it.
void overwrite_header(types::InternalType& value, types::InternalType& source);

} // namespace binding
