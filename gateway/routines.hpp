// One routine for each command, grouped by the source in commands/ that defines them.
//
// A routine reads as its refusals and then its work. A refusal prints at most one message and
// changes nothing, and together the refusals keep every script away from the library's checks,
// which would end the process. A routine returns 0, or 1 after a few particular messages.

#pragma once

#include "host/host.hpp"

namespace quorin {

// diagnostics.cpp
host::Routine sci_zux_alloc_count, sci_zux_memsize, sci_zux_stack, sci_zux_donothing;

// lifecycle.cpp
host::Routine sci_vek_init, sci_vek_init2, sci_vek_copy, sci_vek_size, sci_vek_prec, sci_vek_clear;

// fills.cpp
host::Routine sci_vek_eye, sci_vek_ones, sci_vek_zeros, sci_vek_const_pi, sci_vek_const_e,
    sci_vek_const_euler, sci_vek_const_catalan, sci_vek_const_log2, sci_vek_urandom;

// display.cpp
host::Routine sci_vek_format, sci_vek_sformat, sci_vek_disp;

// arithmetic.cpp
host::Routine sci_vek_add, sci_vek_sub, sci_vek_mul, sci_vek_div;

// linear_algebra.cpp
host::Routine sci_vek_mat_mul, sci_vek_inv, sci_vek_lu;

// elements.cpp
host::Routine sci_vek_get_ele, sci_vek_get_ele_seq, sci_vek_set_ele, sci_vek_set_ele_seq,
    sci_vek_todouble, sci_vek_transpose;

// comparisons.cpp
host::Routine sci_vek_cmp_ele, sci_vek_cmp, sci_vek_isequal, sci_vek_isequal_margin, sci_vek_isnan,
    sci_vek_isinf, sci_vek_equal, sci_vek_lessgreater, sci_vek_greater, sci_vek_greaterequal,
    sci_vek_less, sci_vek_lessequal;

// searches.cpp
host::Routine sci_vek_max, sci_vek_row_max, sci_vek_col_max, sci_vek_maxabs, sci_vek_row_maxabs,
    sci_vek_col_maxabs, sci_vek_min, sci_vek_row_min, sci_vek_col_min, sci_vek_minabs,
    sci_vek_row_minabs, sci_vek_col_minabs;

// functions.cpp
host::Routine sci_vek_sin, sci_vek_cos, sci_vek_tan, sci_vek_sec, sci_vek_csc, sci_vek_cot,
    sci_vek_asin, sci_vek_acos, sci_vek_atan, sci_vek_sinh, sci_vek_cosh, sci_vek_tanh,
    sci_vek_sech, sci_vek_csch, sci_vek_coth, sci_vek_asinh, sci_vek_acosh, sci_vek_atanh;
host::Routine sci_vek_neg, sci_vek_abs, sci_vek_pow, sci_vek_exp, sci_vek_exp2, sci_vek_exp10,
    sci_vek_log, sci_vek_log2, sci_vek_log10, sci_vek_sqrt;

// rows_columns.cpp
host::Routine sci_vek_coord_exg, sci_vek_row_exg, sci_vek_row_scale, sci_vek_row_div,
    sci_vek_row_add, sci_vek_col_exg, sci_vek_col_scale, sci_vek_col_div, sci_vek_col_add;

} // namespace quorin
