// Single elements, conversion to doubles, and transposition.

#include "gateway/bridge.hpp"
#include "gateway/results.hpp"
#include "gateway/routines.hpp"
#include "gateway/validators.hpp"

namespace quorin {

namespace {

// Reads and writes single elements, by row and column or by a running index, and moves whole
// matrices to doubles or to their transpose. The element commands first find a pointer into the
// matrix's own storage, and then either copy from it into the 1x1 matrix of argument 1 or assign
// argument 2 to it. A helper that returns null or an empty optional has already printed its
// message, so its callers stop without adding another.
constexpr const char* out_of_bound = "%s: Requested index is out of bound.\n";

using Accessor = mpfr_ptr (*)(const vek_t* m, unsigned indx);

// How a running index counts, by the letter in argument 4. Null after a message.
Accessor order_arg(const char* fname)
{
    // Column order is the default when argument 4 is absent.
    const auto letter = arg_count() == 4 ? letter_arg(fname, 4) : 'c';
    if (letter == 'c')
        return vek_get_ele_col;
    if (letter == 'r')
        return vek_get_ele_row;
    // An empty letter means that letter_arg has already complained. Only a letter that was read
    // but is neither 'c' nor 'r' gets this message.
    if (letter)
        refuse(fname, "%s: Invalid order specified. Valid options : 'c', 'r'.\n");
    return nullptr;
}

// The element of the matrix at `pos` in the row and column of arguments 3 and 4. Null after a
// message.
mpfr_ptr element_by_place(const char* fname, int pos)
{
    const vek_t* a = matrix_arg(fname, pos);
    // The indices are read only once the matrix is known to be good, so just one message appears.
    const auto place = a ? scalar_args<2>(fname, 3) : std::nullopt;
    if (!place)
        return nullptr;
    mpfr_ptr element = element_within(a, (*place)[0], (*place)[1]);
    if (!element)
        refuse(fname, out_of_bound);
    return element;
}

// The same by the running index in argument 3.
mpfr_ptr element_by_number(const char* fname, int pos, Accessor accessor)
{
    const vek_t* a = matrix_arg(fname, pos);
    const auto number = a ? scalar_args<1>(fname, 3) : std::nullopt;
    if (!number)
        return nullptr;
    // The bound is the element count, so a 2x3 matrix has 6 running indices in either order.
    if (const auto indx = as_index(number->front(), vek_element_count(a)))
        return accessor(a, *indx);
    refuse(fname, out_of_bound);
    return nullptr;
}

int copy_to_result(mpfr_srcptr element)
{
    // The value is rounded to the precision of the receiving matrix, which stays as it was.
    if (element)
        mpfr_set(only_element(vek_arg_ptr(1)), element, MPFR_RNDN);
    return 0;
}

int assign_text(const char* fname, mpfr_ptr element)
{
    const auto text = text_at(2);
    if (!text)
        return refuse(fname, "%s: Wrong size for argument 2. String scalar expected.\n");
    // Read aside, because mpfr_set_str writes its result even when it rejects the text.
    vek_scoped_mpfr value(mpfr_get_prec(element));
    // Base 0 lets MPFR choose the base from the prefix, so "0x10" is read as 16 and "10" as ten.
    if (mpfr_set_str(value, text->c_str(), 0, MPFR_RNDN) != 0)
        return refuse(fname, "%s: String does not represent a valid number for argument 2.\n");
    // Both sides have the same precision, so this copy is exact and the text is rounded only once.
    mpfr_set(element, value, MPFR_RNDN);
    return 0;
}

int assign_value(const char* fname, mpfr_ptr element)
{
    switch (type_at(2)) {
    case host::double_type:
        // scalar_args reports a wrong size itself, and the element then keeps its old value.
        if (const auto value = scalar_args<1>(fname, 2))
            mpfr_set_d(element, value->front(), MPFR_RNDN);
        return 0;
    case host::typed_list_type:
        // A nonzero check means refused and reported.
        if (!check_vek_scalar_arg(fname, 2))
            mpfr_set(element, only_element(vek_arg_ptr(2)), MPFR_RNDN);
        return 0;
    case host::string_type:
        return assign_text(fname, element);
    default:
        return refuse(fname, "%s: Unsupported type for argument 2.\n");
    }
}

} // namespace

int sci_vek_get_ele(char* fname, int)
{
    // Argument 1 receives the element and argument 2 is the matrix it is read from.
    if (!counts_ok(fname, 4, 4) || check_vek_scalar_arg(fname, 1))
        return 0;
    return copy_to_result(element_by_place(fname, 2));
}

int sci_vek_get_ele_seq(char* fname, int)
{
    if (!counts_ok(fname, 3, 4))
        return 0;
    const Accessor accessor = order_arg(fname);
    // A refused order returns 1, while the other refusals here return 0.
    if (!accessor)
        return 1;
    if (check_vek_scalar_arg(fname, 1))
        return 0;
    return copy_to_result(element_by_number(fname, 2, accessor));
}

int sci_vek_set_ele(char* fname, int)
{
    if (!counts_ok(fname, 4, 4))
        return 0;
    // This points into argument 1 itself, so assigning through it changes the caller's matrix in
    // place.
    mpfr_ptr element = element_by_place(fname, 1);
    return element ? assign_value(fname, element) : 0;
}

int sci_vek_set_ele_seq(char* fname, int)
{
    if (!counts_ok(fname, 3, 4))
        return 0;
    const Accessor accessor = order_arg(fname);
    if (!accessor)
        return 1;
    mpfr_ptr element = element_by_number(fname, 1, accessor);
    return element ? assign_value(fname, element) : 0;
}

int sci_vek_todouble(char* fname, int)
{
    if (!counts_ok(fname, 1, 2) || check_allocated_arg(fname, 1))
        return 0;
    // The letter is read before the result is created, so a bad one leaves no half-made result.
    const auto rnd = optional_rounding_arg(fname, 2);
    if (!rnd)
        return 0;
    const vek_t* a = vek_arg_ptr(1);
    if (double* doubles = return_doubles_quietly(size_of(a)))
        vek_get_double_array(doubles, a, host_order, *rnd);
    return 0;
}

int sci_vek_transpose(char* fname, int)
{
    if (!counts_ok(fname, 2, 2) || check_allocated_arg(fname, 1) || check_allocated_arg(fname, 2))
        return 0;
    vek_t* rop = vek_arg_ptr(1);
    const vek_t* op = vek_arg_ptr(2);
    // With shared storage the size check is skipped, because the result takes over the operand's
    // header and is then transposed in place.
    if (vek_alias_p(rop, op)) {
        // The two headers may differ, and it is the operand's view that is to be transposed.
        *rop = *op;
        return vek_mat_transpose(rop);
    }
    // The sizes are swapped on purpose: a 2x3 operand needs a 3x2 result.
    if (check_vek_size_arg(fname, 1, op->_vek_sizecol, op->_vek_sizerow))
        return 0;
    return vek_full_mat_transpose(rop, op, MPFR_RNDN);
}

} // namespace quorin
