/*
 * Receives each call from the host and passes it to the routine that carries it out. The host
 * leaves a command number and an argument count in host::com_; quorin_ uses the number to pick a
 * table entry, and run prepares the shared host context before calling that entry's runner with
 * its name and routine. The context is allocated by the first command that finds none and is then
 * reused. Running out of memory, whether for the context or inside a routine, ends as one printed
 * message.
 */
#include "quorin.hpp"

#include "messages.hpp"
#include "routines.hpp"

#include <algorithm>
#include <new>

namespace quorin {

using host::sci_gateway;

// A command's number is its position plus one: vek_format is fifth, so the host selects it with 5,
// and vek_urandom is reached with 96. Inserting, removing or moving an entry renumbers those after
// it, so a new command belongs at the end, with the array size raised here and in the header.
// constinit has the table built at compile time, so it does not depend on the order in which other
// globals are initialised.
constinit const std::array<Command, 96> quorin_table{{
    {sci_gateway, sci_zux_alloc_count, "zux_alloc_count"},
    {sci_gateway, sci_zux_memsize, "zux_memsize"},
    {sci_gateway, sci_zux_stack, "zux_stack"},
    {sci_gateway, sci_zux_donothing, "zux_donothing"},
    {sci_gateway, sci_vek_format, "vek_format"},
    {sci_gateway, sci_vek_sformat, "vek_sformat"},
    {sci_gateway, sci_vek_init, "vek_init"},
    {sci_gateway, sci_vek_init2, "vek_init2"},
    {sci_gateway, sci_vek_copy, "vek_copy"},
    {sci_gateway, sci_vek_eye, "vek_eye"},
    {sci_gateway, sci_vek_ones, "vek_ones"},
    {sci_gateway, sci_vek_zeros, "vek_zeros"},
    {sci_gateway, sci_vek_const_pi, "vek_const_pi"},
    {sci_gateway, sci_vek_const_e, "vek_const_e"},
    {sci_gateway, sci_vek_const_euler, "vek_const_euler"},
    {sci_gateway, sci_vek_const_catalan, "vek_const_catalan"},
    {sci_gateway, sci_vek_const_log2, "vek_const_log2"},
    {sci_gateway, sci_vek_size, "vek_size"},
    {sci_gateway, sci_vek_prec, "vek_prec"},
    {sci_gateway, sci_vek_clear, "vek_clear"},
    {sci_gateway, sci_vek_disp, "vek_disp"},
    {sci_gateway, sci_vek_add, "vek_add"},
    {sci_gateway, sci_vek_sub, "vek_sub"},
    {sci_gateway, sci_vek_mul, "vek_mul"},
    {sci_gateway, sci_vek_div, "vek_div"},
    {sci_gateway, sci_vek_mat_mul, "vek_mat_mul"},
    {sci_gateway, sci_vek_inv, "vek_inv"},
    {sci_gateway, sci_vek_sin, "vek_sin"},
    {sci_gateway, sci_vek_cos, "vek_cos"},
    {sci_gateway, sci_vek_tan, "vek_tan"},
    {sci_gateway, sci_vek_sec, "vek_sec"},
    {sci_gateway, sci_vek_csc, "vek_csc"},
    {sci_gateway, sci_vek_cot, "vek_cot"},
    {sci_gateway, sci_vek_asin, "vek_asin"},
    {sci_gateway, sci_vek_acos, "vek_acos"},
    {sci_gateway, sci_vek_atan, "vek_atan"},
    {sci_gateway, sci_vek_sinh, "vek_sinh"},
    {sci_gateway, sci_vek_cosh, "vek_cosh"},
    {sci_gateway, sci_vek_tanh, "vek_tanh"},
    {sci_gateway, sci_vek_sech, "vek_sech"},
    {sci_gateway, sci_vek_csch, "vek_csch"},
    {sci_gateway, sci_vek_coth, "vek_coth"},
    {sci_gateway, sci_vek_asinh, "vek_asinh"},
    {sci_gateway, sci_vek_acosh, "vek_acosh"},
    {sci_gateway, sci_vek_atanh, "vek_atanh"},
    {sci_gateway, sci_vek_lu, "vek_lu"},
    {sci_gateway, sci_vek_get_ele, "vek_get_ele"},
    {sci_gateway, sci_vek_get_ele_seq, "vek_get_ele_seq"},
    {sci_gateway, sci_vek_set_ele, "vek_set_ele"},
    {sci_gateway, sci_vek_set_ele_seq, "vek_set_ele_seq"},
    {sci_gateway, sci_vek_todouble, "vek_todouble"},
    {sci_gateway, sci_vek_cmp_ele, "vek_cmp_ele"},
    {sci_gateway, sci_vek_cmp, "vek_cmp"},
    {sci_gateway, sci_vek_isequal, "vek_isequal"},
    {sci_gateway, sci_vek_isequal_margin, "vek_isequal_margin"},
    {sci_gateway, sci_vek_isnan, "vek_isnan"},
    {sci_gateway, sci_vek_isinf, "vek_isinf"},
    {sci_gateway, sci_vek_equal, "vek_equal"},
    {sci_gateway, sci_vek_lessgreater, "vek_lessgreater"},
    {sci_gateway, sci_vek_greater, "vek_greater"},
    {sci_gateway, sci_vek_greaterequal, "vek_greaterequal"},
    {sci_gateway, sci_vek_less, "vek_less"},
    {sci_gateway, sci_vek_lessequal, "vek_lessequal"},
    {sci_gateway, sci_vek_max, "vek_max"},
    {sci_gateway, sci_vek_row_max, "vek_row_max"},
    {sci_gateway, sci_vek_col_max, "vek_col_max"},
    {sci_gateway, sci_vek_maxabs, "vek_maxabs"},
    {sci_gateway, sci_vek_row_maxabs, "vek_row_maxabs"},
    {sci_gateway, sci_vek_col_maxabs, "vek_col_maxabs"},
    {sci_gateway, sci_vek_min, "vek_min"},
    {sci_gateway, sci_vek_row_min, "vek_row_min"},
    {sci_gateway, sci_vek_col_min, "vek_col_min"},
    {sci_gateway, sci_vek_minabs, "vek_minabs"},
    {sci_gateway, sci_vek_row_minabs, "vek_row_minabs"},
    {sci_gateway, sci_vek_col_minabs, "vek_col_minabs"},
    {sci_gateway, sci_vek_transpose, "vek_transpose"},
    {sci_gateway, sci_vek_neg, "vek_neg"},
    {sci_gateway, sci_vek_abs, "vek_abs"},
    {sci_gateway, sci_vek_pow, "vek_pow"},
    {sci_gateway, sci_vek_exp, "vek_exp"},
    {sci_gateway, sci_vek_exp2, "vek_exp2"},
    {sci_gateway, sci_vek_exp10, "vek_exp10"},
    {sci_gateway, sci_vek_log, "vek_log"},
    {sci_gateway, sci_vek_log2, "vek_log2"},
    {sci_gateway, sci_vek_log10, "vek_log10"},
    {sci_gateway, sci_vek_sqrt, "vek_sqrt"},
    {sci_gateway, sci_vek_coord_exg, "vek_coord_exg"},
    {sci_gateway, sci_vek_row_exg, "vek_row_exg"},
    {sci_gateway, sci_vek_row_scale, "vek_row_scale"},
    {sci_gateway, sci_vek_row_div, "vek_row_div"},
    {sci_gateway, sci_vek_row_add, "vek_row_add"},
    {sci_gateway, sci_vek_col_exg, "vek_col_exg"},
    {sci_gateway, sci_vek_col_scale, "vek_col_scale"},
    {sci_gateway, sci_vek_col_div, "vek_col_div"},
    {sci_gateway, sci_vek_col_add, "vek_col_add"},
    {sci_gateway, sci_vek_urandom, "vek_urandom"},
}};

namespace {

// Makes sure that a context exists, labels it with the command's name and hands over to the
// runner. The runner's return value is dropped.
void run(const Command& command)
{
    // Done once: the pointer is global to the host, so later commands find it set and skip the
    // allocation.
    if (!host::pvApiCtx)
        host::pvApiCtx = static_cast<host::ApiContext*>(
            host::MyHeapAlloc(sizeof(host::ApiContext), __FILE__, __LINE__));
    // Thrown so that quorin_ reports it just as it does a failed allocation inside a routine.
    if (!host::pvApiCtx)
        throw std::bad_alloc();
    // Written on every call, because the context outlives the command and would otherwise still
    // carry the previous name.
    host::pvApiCtx->name = command.name;
    // The runner's signature wants a plain char*, but the names are string literals, so nothing
    // reached from here may write through the pointer.
    command.runner(const_cast<char*>(command.name), command.routine);
}

} // namespace

} // namespace quorin

int quorin_()
{
    using namespace quorin;

    // A negative count is treated as no arguments. This comes before the routine runs, so that the
    // routine sees the corrected value.
    host::com_.Rhs = std::max(host::com_.Rhs, 0);
    // Fin counts from 1 and the array from 0. The lookup relies on Fin being between 1 and 96, as
    // operator[] does no range check.
    const Command& command = quorin_table[static_cast<std::size_t>(host::com_.Fin - 1)];
    // An array initialised with fewer entries than its size has null pointers in the rest; such a
    // slot is passed over in silence.
    if (!command.runner)
        return 0;
    // Every routine obtains its memory before it changes anything, so this is a refusal like any
    // other.
    try {
        // The try block encloses the context allocation as well as the routine, so both kinds of
        // failure reach the same handler.
        run(command);
    } catch (const std::bad_alloc&) {
        // `command` is a reference into the constant table, so its name is still valid after the
        // exception.
        refuse(command.name, message::no_memory);
    }
    return 0;
}
