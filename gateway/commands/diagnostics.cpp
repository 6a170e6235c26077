// The zux_ commands: a look at the module's memory.

#include "gateway/bridge.hpp"
#include "gateway/printer.hpp"
#include "gateway/results.hpp"
#include "gateway/routines.hpp"

namespace quorin {

// Reads the vek library's allocation bookkeeping and the host's variable table, and reports on
// them either as a result value or as printed text. Each command that returns a value checks its
// argument count first, and leaves the result unset when a check fails. The stack command is the
// one that also changes state, because it ends with a sweep.
int sci_zux_alloc_count(char* fname, int)
{
    if (counts_ok(fname, 0, 0))
        return_uint32(static_cast<unsigned>(vek_alloc_count()));
    return 0;
}

int sci_zux_memsize(char* fname, int)
{
    if (!counts_ok(fname, 1, 1))
        return 0;
    if (const vek_t* a = matrix_arg(fname, 1))
        return_scalar(memory_of(a));
    return 0;
}

int sci_zux_stack(char*, int)
{
    host::update_variable_table();
    print_table_summary();
    host::sciprint("VEK stats: Count: %u \n", static_cast<unsigned>(vek_alloc_count()));
    for_each_slot([](int slot, int position) {
        int* address = host::istk(position);
        // The type is tested first, so vek_var_ptr is asked only about typed lists. One that
        // yields no header is skipped as well.
        if (*address != host::typed_list_type)
            return;
        if (const vek_t* header = vek_var_ptr(address))
            host::sciprint("Position: %d Type : %d Pos: %u \n", slot, *address,
                           static_cast<unsigned>(vek_alloc_index(header)));
    });
    // Sweeping last keeps the listing above a picture of the state before the sweep.
    return vek_sweep();
}

int sci_zux_donothing(char*, int)
{
    return 0;
}

} // namespace quorin
