// Matrices as host variables. The host form is a typed list of two items: the tag "VEKLIST", which
// is never read back, and 6x1 doubles whose bytes are the matrix's header. Copying the variable
// copies the header alone, so the copies share their elements; the host never frees those.

#pragma once

#include "host/host.hpp"

#include <vek.hpp>

namespace quorin {

inline constexpr int header_item = 2;
inline constexpr int header_doubles = sizeof(vek_t) / sizeof(double);

// Makes the host form of m at a host position. Returns 0 when the host refused.
int vek_create_hostvar(int pos, const vek_t* m, int* stkadd);

// Null when there is no such argument, which every host call reports as an error.
int* address_at(int pos);

// The header inside an argument or a variable, in place, or null when there is none. It need not be
// live, and a script may have edited it.
vek_t* vek_arg_ptr(int pos);
vek_t* vek_var_ptr(int* addr);

// Frees every matrix that no host variable holds.
int vek_sweep();

// Frees a live matrix and blanks its header in every variable that holds it. Left as they were,
// those headers would name the next matrix to be given the same addresses.
void free_for_good(const vek_t* m);

// The variable table's summary line; and that line followed by the slots that hold a typed list.
void print_table_summary();
int print_stack_info();

// Calls visit(slot, data position) from the last slot of the variable table to the first. The table
// must have been brought up to date.
template <typename Visit>
void for_each_slot(Visit visit)
{
    for (int slot = host::vstk_.isiz; slot >= 1; --slot)
        visit(slot, host::vstk_.lstk[static_cast<std::size_t>(slot - 1)]);
}

} // namespace quorin
