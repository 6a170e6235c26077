// Creating, copying, measuring and freeing a matrix.

#include "gateway/bridge.hpp"
#include "gateway/results.hpp"
#include "gateway/routines.hpp"
#include "gateway/validators.hpp"

namespace quorin {

namespace {

// Makes matrices from sizes or from existing data, reports their size and precision, and frees
// them. The creating commands check the arguments, build the matrix under a local header and pass
// that header to return_matrix as the last step. A refusal on the way therefore leaves no result
// behind.
constexpr const char* not_source =
    "%s: Wrong type for argument 1. Multi-precision or double matrix expected.\n";

} // namespace

int sci_vek_init(char* fname, int)
{
    if (!counts_ok(fname, 3, 3))
        return 0;
    // All three types are tested before any value is used, so the message can name the first wrong
    // position.
    for (int pos = 1; pos <= 3; ++pos)
        if (!doubles_at(pos))
            return refuse(fname, message::not_double, pos);
    const auto numbers = new_matrix_args(fname);
    if (!numbers)
        return 0;
    const auto [rows, cols, prec] = *numbers;
    if (!at_least(prec, vek_min_prec))
        return refuse(fname, "%s: Minimum precision is 2.\n");
    if (const auto vekvar = new_matrix(fname, rows, cols, prec))
        return_matrix(&*vekvar);
    return 0;
}

int sci_vek_init2(char* fname, int)
{
    if (!counts_ok(fname, 2, 2))
        return 0;
    // Both argument types are tested before either value is read, so a wrong type is reported
    // ahead of a wrong size.
    if (!doubles_at(1) && type_at(1) != host::typed_list_type)
        return refuse(fname, not_source);
    if (!doubles_at(2))
        return refuse(fname, message::not_double, 2);
    const auto source = operand_arg(fname, 1, not_source);
    if (!source)
        return 0;
    // An empty matrix is refused before the precision is looked at.
    if (source->size.rows == 0 || source->size.cols == 0)
        return refuse(fname, "%s: Wrong size for argument 1.\n");
    const auto prec = scalar_at(2);
    if (!prec)
        return refuse(fname, message::not_scalar, 2);
    if (!at_least(*prec, vek_min_prec))
        return refuse(fname, "%s: Precision must be a minimum of 2.\n");
    auto vekvar = new_matrix(fname, source->size.rows, source->size.cols, *prec);
    if (!vekvar)
        return 0;
    // Either way the values are rounded to nearest at the new precision, so a lower precision than
    // the source's loses digits.
    if (source->matrix)
        vek_set(&*vekvar, source->matrix, MPFR_RNDN);
    else
        vek_set_double_array(&*vekvar, source->doubles, host_order, MPFR_RNDN);
    return_matrix(&*vekvar);
    return 0;
}

// The one creating command that does not sweep.
int sci_vek_copy(char* fname, int)
{
    if (!counts_ok(fname, 1, 1))
        return 0;
    const vek_t* a = matrix_arg(fname, 1, not_source);
    if (!a)
        return 0;
    vek_t rop;
    // The copy is column-major whatever the source's order. It has the source's precision, so the
    // rounding mode below cannot change a value.
    vek_init(&rop, a->_vek_sizerow, a->_vek_sizecol, a->_vek_prec, vek_column_major);
    vek_set(&rop, a, MPFR_RNDN);
    // Only the header is local. It is not cleared here, as the returned matrix still needs its
    // elements.
    return_matrix(&rop);
    return 0;
}

int sci_vek_size(char* fname, int)
{
    if (!counts_ok(fname, 1, 1) || check_allocated_arg(fname, 1))
        return 0;
    const vek_t* a = vek_arg_ptr(1);
    // A 2x3 matrix gives the row [2, 3].
    if (double* size = return_doubles_quietly({1, 2})) {
        size[0] = a->_vek_sizerow;
        size[1] = a->_vek_sizecol;
    }
    return 0;
}

int sci_vek_prec(char* fname, int)
{
    if (!counts_ok(fname, 1, 1) || check_allocated_arg(fname, 1))
        return 0;
    // Precision is counted in bits.
    if (double* prec = return_doubles_quietly(scalar_size))
        *prec = vek_arg_ptr(1)->_vek_prec;
    return 0;
}

int sci_vek_clear(char* fname, int)
{
    if (!counts_ok(fname, 1, 1) || check_allocated_arg(fname, 1))
        return 0;
    // Acts on the caller's own matrix, so the check above must come first.
    free_for_good(vek_arg_ptr(1));
    return 0;
}

} // namespace quorin
