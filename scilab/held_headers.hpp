// Which matrices Scilab still holds.
//
// We keep one reference of our own on the header (item 2) of every matrix that we hand out, so a
// header is held for as long as it has another. That covers shadowed and global variables, items of
// lists, structs and cells, and a matrix that is a temporary in the middle of an expression. It
// also makes Scilab copy a header before a script can edit it.
//
// Scilab takes no reference to a left operand while it evaluates the right one. So a bare header
// there, as in `getfield(2, f()) + g()`, counts as unheld, and a sweep in g destroys it too early.

#pragma once

#include "host/variable.hpp"

#include <double.hxx>

#include <vector>

namespace binding {

void track_header(types::Double* header);

// False for a copy that Scilab made of the bytes, by save and load or by arithmetic.
bool is_tracked(const types::Double* header);

// Appends a typed list for each header still held, the oldest first. Each list borrows Scilab's own
// bytes, so that what is written there reaches every holder.
void list_held_headers(std::vector<host::Variable*>& variables);

// A typed list whose item 2 is the given one. The tag is left out: nothing reads it.
host::Variable typed_list_around(host::Variable item);

} // namespace binding
