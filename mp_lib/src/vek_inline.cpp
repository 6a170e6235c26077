// Access to single elements, and the storage order.

#include "vek_check.hpp"
#include "vek_walk.hpp"

#include <utility>

using namespace vek_detail;

namespace {

// Rows and columns count from 1 here but from 0 in elements(). Zero is checked apart because row -
// 1 would wrap round to the largest unsigned value.
mpfr_ptr element_at(const vek_t* m, unsigned row, unsigned col,
                    const Caller& caller = Caller::here())
{
    check_row_bound({m, "vekptr"}, {row, "row"}, row_out_of_bound, caller);
    check_col_bound({m, "vekptr"}, {col, "col"}, col_out_of_bound, caller);
    check(row != 0, "row != 0", "Trying to access row 0", caller);
    check(col != 0, "col != 0", "Trying to access col 0", caller);
    return elements(m)(row - 1, col - 1);
}

// Element number `indx`, counting down the columns or along the rows as `order` says.
mpfr_ptr element_number(const vek_t* m, unsigned indx, int order,
                        const Caller& caller = Caller::here())
{
    check_index_bound(m, {indx, "indx"}, "Index out of bound", caller);
    check(indx != 0, "indx != 0", "Trying to access element 0", caller);
    const unsigned k = indx - 1;
    // The numbering matches the storage, so the element is found without any division.
    if (order == vek_order(m))
        return m->_vek_mpfr_array + k;
    // In a 2x3 matrix, indx 4 gives k = 3: row 3 % 2 = 1 and column 3 / 2 = 1, counted from 0.
    if (order == vek_column_major)
        return elements(m)(k % m->_vek_sizerow, k / m->_vek_sizerow);
    // Along the rows the same k = 3 gives row 3 / 3 = 1 and column 3 % 3 = 0.
    return elements(m)(k / m->_vek_sizecol, k % m->_vek_sizecol);
}

} // namespace

// The pointer leads into the matrix itself, so writing through it changes the element although
// vekptr is const.
mpfr_ptr vek_get_ele(const vek_t* vekptr, unsigned row, unsigned col)
{
    return element_at(vekptr, row, col);
}

// The result is MPFR's ternary value: 0 if the element holds op exactly, otherwise the sign of the
// rounding error.
int vek_set_ele(vek_t* vekptr, unsigned row, unsigned col, mpfr_srcptr op, mpfr_rnd_t rnd)
{
    return mpfr_set(element_at(vekptr, row, col), op, rnd);
}

int vek_set_ele_double(vek_t* vekptr, unsigned row, unsigned col, double x, mpfr_rnd_t rnd)
{
    return mpfr_set_d(element_at(vekptr, row, col), x, rnd);
}

void vek_set_ele_zero(vek_t* vekptr, unsigned row, unsigned col)
{
    mpfr_set_zero(element_at(vekptr, row, col), +1);
}

mpfr_ptr vek_get_ele_row(const vek_t* vekptr, unsigned indx)
{
    return element_number(vekptr, indx, vek_row_major);
}

int vek_set_ele_row(vek_t* vekptr, unsigned indx, mpfr_srcptr op, mpfr_rnd_t rnd)
{
    return mpfr_set(element_number(vekptr, indx, vek_row_major), op, rnd);
}

mpfr_ptr vek_get_ele_col(const vek_t* vekptr, unsigned indx)
{
    return element_number(vekptr, indx, vek_column_major);
}

int vek_set_ele_col(vek_t* vekptr, unsigned indx, mpfr_srcptr op, mpfr_rnd_t rnd)
{
    return mpfr_set(element_number(vekptr, indx, vek_column_major), op, rnd);
}

// Follows the order of the matrix, so consecutive numbers are neighbours in memory.
mpfr_ptr vek_get_ele_seq(const vek_t* vekptr, unsigned indx)
{
    return element_number(vekptr, indx, vek_order(vekptr));
}

int vek_set_ele_seq(vek_t* vekptr, unsigned indx, mpfr_srcptr op, mpfr_rnd_t rnd)
{
    return mpfr_set(element_number(vekptr, indx, vek_order(vekptr)), op, rnd);
}

// Replaces the whole flags word and moves no element: the same storage is then read in the other
// order, so a square matrix appears transposed.
void vek_set_order(vek_t* m, int order)
{
    m->_vek_flags = static_cast<std::uint32_t>(order);
}

void vek_toggle_order(vek_t* m)
{
    // Flips only the lowest bit and, like vek_set_order, leaves the elements where they are.
    m->_vek_flags ^= 1U;
}

// Exchanges the significand pointers instead of copying digits. The precision fields stay behind,
// so both numbers must have the same precision.
void vek_swap_mpfr(mpfr_ptr a, mpfr_ptr b)
{
    std::swap(a->_mpfr_sign, b->_mpfr_sign);
    std::swap(a->_mpfr_exp, b->_mpfr_exp);
    std::swap(a->_mpfr_d, b->_mpfr_d);
}

// A shallow copy: dst then shares the significand of src, so only one of them may be cleared, and
// dst loses the pointer it held before.
int vek_copy_mpfr_struct(mpfr_ptr dst, mpfr_srcptr src)
{
    *dst = *src;
    return 0;
}

int vek_get_double_array(double* out, const vek_t* op, int order, mpfr_rnd_t rnd)
{
    const auto source = elements(op);
    // out advances once a visit, so the doubles are packed in the given order; it needs room for
    // all the elements.
    for_each_place(shape_of(op), order,
                   [&](unsigned row, unsigned col) { *out++ = mpfr_get_d(source(row, col), rnd); });
    return 0;
}
