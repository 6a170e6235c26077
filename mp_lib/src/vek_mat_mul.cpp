/*
 * Multiplies matrices, where one factor may be a plain array of doubles. Each entry point checks
 * the shapes, wraps its factors as accessors that take a row and a column from 0, and hands them
 * to one shared loop with the MPFR call that fits their types.
 */
#include "vek_check.hpp"
#include "vek_walk.hpp"

using namespace vek_detail;

namespace {

constexpr const char* wrong_size_for_result = "Wrong size for the result operand";

// Sums left(i, k) * right(k, j) directly in the element of rop, rounding once for the product and
// once for the addition, so the order of k can affect the last bits. An inner of 0 gives zeros.
template <typename Left, typename Right, typename Multiply>
int accumulate_products(vek_t* rop, unsigned inner, Left left, Right right, Multiply multiply,
                        mpfr_rnd_t rnd)
{
    vek_scoped_mpfr tmp(rop->_vek_prec);
    const auto result = elements(rop);
    for_each_place(shape_of(rop), vek_row_major, [&](unsigned i, unsigned j) {
        mpfr_ptr sum = result(i, j);
        mpfr_set_ui(sum, 0, rnd);
        for (unsigned k = 0; k < inner; ++k) {
            multiply(tmp, left(i, k), right(k, j), rnd);
            mpfr_add(sum, sum, tmp, rnd);
        }
    });
    return 0;
}

// mpfr_mul_d takes the double last, so the arguments change places when the left factor holds the
// doubles.
void double_times_number(mpfr_ptr product, double x, mpfr_srcptr y, mpfr_rnd_t rnd)
{
    mpfr_mul_d(product, y, x, rnd);
}

} // namespace

int vek_mat_mul(vek_t* rop, const vek_t* op1, const vek_t* op2, mpfr_rnd_t rnd)
{
    check(op1->_vek_sizecol == op2->_vek_sizerow,
          "( ((op1)->_vek_sizecol) == ((op2)->_vek_sizerow) )", "Cannot multiply matrices");
    check(rop->_vek_sizerow == op1->_vek_sizerow && rop->_vek_sizecol == op2->_vek_sizecol,
          "((rop)->_vek_sizerow) == ((op1)->_vek_sizerow) && "
          "((rop)->_vek_sizecol) == ((op2)->_vek_sizecol)",
          result_wrong_size);
    // The loop clears and rewrites elements of rop while later ones still need the factors, so
    // neither factor may share its storage.
    check_distinct_storage({rop, "rop"}, {op1, "op1"}, "Result operand alias the first argument");
    check_distinct_storage({rop, "rop"}, {op2, "op2"}, "Result operand alias the second argument");
    return accumulate_products(rop, op1->_vek_sizecol, elements(op1), elements(op2), mpfr_mul, rnd);
}

int vek_mat_mul_double(vek_t* rop, const vek_t* op1, const double* b, unsigned numcol2, int order,
                       mpfr_rnd_t rnd)
{
    check(rop->_vek_sizerow == op1->_vek_sizerow && rop->_vek_sizecol == numcol2,
          "((rop)->_vek_sizerow) == ((op1)->_vek_sizerow) && ((rop)->_vek_sizecol) == numcol2",
          wrong_size_for_result);
    // b has no size of its own: for a 2 by 3 op1 and numcol2 of 4 it is read as 3 by 4, laid out
    // as order says.
    const unsigned inner = op1->_vek_sizecol;
    return accumulate_products(rop, inner, elements(op1), entries(b, {inner, numcol2}, order),
                               mpfr_mul_d, rnd);
}

int vek_double_mat_mul(vek_t* rop, const double* a, unsigned numrow, int order, const vek_t* op2,
                       mpfr_rnd_t rnd)
{
    check(rop->_vek_sizerow == numrow && rop->_vek_sizecol == op2->_vek_sizecol,
          "((rop)->_vek_sizerow) == numrow && ((rop)->_vek_sizecol) == numcol2",
          wrong_size_for_result);
    const unsigned inner = op2->_vek_sizerow;
    return accumulate_products(rop, inner, entries(a, {numrow, inner}, order), elements(op2),
                               double_times_number, rnd);
}
