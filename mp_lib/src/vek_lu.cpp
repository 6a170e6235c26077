/*
 * Factors a square matrix in place into a triangular factor and a unit triangular one, without
 * exchanging rows. Both entry points check the operands, set the result to the identity and then
 * clear one column of op at a time; op ends up as the second factor, so the input values are lost.
 */
#include "vek_check.hpp"

using namespace vek_detail;

namespace {

void check_factors(NamedMatrix unit_factor, const vek_t* op, const Caller& caller = Caller::here())
{
    check_square(op, input_not_square, caller);
    check_same_dimensions(unit_factor, {op, "op"}, "Second result operand differ in dimension",
                          caller);
    check_distinct_storage(unit_factor, {op, "op"}, "Second result operand alias the input operand",
                           caller);
}

// Eliminates op(row, pivot) with the pivot's row, and records the multiplier in the same place of
// the unit factor.
void eliminate(vek_t* unit_factor, vek_t* op, unsigned row, unsigned pivot, mpfr_ptr mpfrtemp)
{
    // The quotient is held in mpfrtemp because the subtraction overwrites op(row, pivot), from
    // which it is taken.
    mpfr_div(mpfrtemp, vek_get_ele(op, row, pivot), vek_get_ele(op, pivot, pivot), MPFR_RNDN);
    vek_row_sub_mpfr(op, row, pivot, mpfrtemp, MPFR_RNDN);
    vek_set_ele(unit_factor, row, pivot, mpfrtemp, MPFR_RNDN);
}

} // namespace

// Leaves U in op, with A = ropL * op up to rounding. For rows (2, 1) and (6, 5) the multiplier is
// 3, so op becomes (2, 1), (0, 2) and ropL(2, 1) is 3.
int vek_lu_decomp(vek_t* ropL, vek_t* op)
{
    check_factors({ropL, "ropL"}, op);
    const unsigned n = op->_vek_sizecol;
    vek_scoped_mpfr mpfrtemp(op->_vek_prec);
    vek_identity(ropL, MPFR_RNDN);
    for (unsigned pivot = 1; pivot < n; ++pivot)
        for (unsigned row = pivot + 1; row <= n; ++row)
            eliminate(ropL, op, row, pivot, mpfrtemp);
    return 0;
}

// Works from the last pivot back and clears the rows above it, so op ends lower triangular with A
// = ropU * op.
int vek_lu_decomp2(vek_t* ropU, vek_t* op)
{
    check_factors({ropU, "ropU"}, op);
    vek_scoped_mpfr mpfrtemp(op->_vek_prec);
    vek_identity(ropU, MPFR_RNDN);
    for (unsigned pivot = op->_vek_sizecol; pivot > 1; --pivot)
        for (unsigned row = pivot - 1; row >= 1; --row)
            eliminate(ropU, op, row, pivot, mpfrtemp);
    return 0;
}
