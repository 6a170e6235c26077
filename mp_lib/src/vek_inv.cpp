#include "vek_check.hpp"
#include "vek_walk.hpp"

#include <vector>

using namespace vek_detail;

namespace {

// A choice of the pivot row for column k, from the diagonal down.
using ChoosePivot = unsigned (*)(const vek_t* op, unsigned k);

// mpfr_cmpabs answers 0 for a NaN, so a NaN neither displaces the candidate nor is displaced.
unsigned row_of_largest(const vek_t* op, unsigned k)
{
    unsigned best = k;
    for (unsigned i = k + 1; i <= op->_vek_sizerow; ++i)
        if (mpfr_cmpabs(vek_get_ele(op, i, k), vek_get_ele(op, best, k)) > 0)
            best = i;
    return best;
}

unsigned row_of_first_nonzero(const vek_t* op, unsigned k)
{
    for (unsigned i = k; i <= op->_vek_sizerow; ++i)
        if (!mpfr_zero_p(vek_get_ele(op, i, k)))
            return i;
    return k;
}

// One Gauss-Jordan step on the pivot (k, k). Column k is not needed afterwards, so it receives
// its column of the inverse.
void eliminate_in_place(vek_t* op, unsigned k, mpfr_ptr pivot)
{
    mpfr_neg(pivot, vek_get_ele(op, k, k), MPFR_RNDN);
    vek_set_ele_zero(op, k, k);
    vek_col_div_mpfr(op, k, pivot, MPFR_RNDN);

    // The updates do not depend on each other, so they may follow the storage.
    const auto a = elements(op);
    const unsigned p = k - 1;
    for_each_place(shape_of(op), vek_order(op), [&](unsigned i, unsigned j) {
        if (i != p && j != p)
            mpfr_fma(a(i, j), a(i, p), a(p, j), a(i, j), MPFR_RNDN);
    });

    mpfr_neg(pivot, pivot, MPFR_RNDN);
    vek_set_ele_double(op, k, k, 1.0, MPFR_RNDN);
    vek_row_div_mpfr(op, k, pivot, MPFR_RNDN);
}

int invert_into(vek_t* rop, vek_t* op, ChoosePivot choose_pivot,
                const Caller& caller = Caller::here())
{
    check_square(op, input_not_square, caller);
    check_same_dimensions({rop, "rop"}, {op, "op"}, result_differs, caller);
    check_distinct_storage({rop, "rop"}, {op, "op"}, "Operand alias the output operand", caller);

    const unsigned n = op->_vek_sizerow;
    vek_scoped_mpfr mji(op->_vek_prec);
    vek_identity(rop, MPFR_RNDN);
    for (unsigned i = 1; i <= n; ++i) {
        const unsigned pivot_row = choose_pivot(op, i);
        if (mpfr_zero_p(vek_get_ele(op, pivot_row, i)))
            return 1;
        vek_row_exg(op, pivot_row, i);
        vek_row_exg(rop, pivot_row, i);
        for (unsigned k = 1; k <= n; ++k) {
            if (k == i)
                continue;
            mpfr_div(mji, vek_get_ele(op, k, i), vek_get_ele(op, i, i), MPFR_RNDN);
            vek_row_sub_mpfr(op, k, i, mji, MPFR_RNDN);
            vek_row_sub_mpfr(rop, k, i, mji, MPFR_RNDN);
        }
    }
    for (unsigned k = 1; k <= n; ++k) {
        mpfr_srcptr diagonal = vek_get_ele(op, k, k);
        vek_row_div_mpfr(rop, k, diagonal, MPFR_RNDN);
        vek_row_div_mpfr(op, k, diagonal, MPFR_RNDN);
    }
    return 0;
}

} // namespace

int vek_inv_ipgjep(vek_t* op)
{
    check_square(op, input_not_square);
    const unsigned n = op->_vek_sizerow;
    vek_scoped_mpfr pivot(op->_vek_prec);
    std::vector<unsigned> exchanged_with(n + 1);
    for (unsigned k = 1; k <= n; ++k) {
        exchanged_with[k] = row_of_largest(op, k);
        vek_row_exg(op, k, exchanged_with[k]);
        eliminate_in_place(op, k, pivot);
    }
    // Exchanging rows of a matrix exchanges the columns of its inverse.
    for (unsigned k = n; k >= 1; --k)
        vek_col_exg(op, k, exchanged_with[k]);
    return 0;
}

int vek_inv_ipgje(vek_t* op)
{
    check_square(op, input_not_square);
    vek_scoped_mpfr pivot(op->_vek_prec);
    for (unsigned k = 1; k <= op->_vek_sizerow; ++k)
        eliminate_in_place(op, k, pivot);
    return 0;
}

int vek_inv(vek_t* rop, vek_t* op)
{
    return invert_into(rop, op, row_of_first_nonzero);
}

int vek_inv2(vek_t* rop, vek_t* op)
{
    return invert_into(rop, op, row_of_largest);
}
