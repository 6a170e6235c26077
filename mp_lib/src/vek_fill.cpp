/*
 * Overwrites a matrix with constants, an identity, a rotation, random numbers or a sequence,
 * copies in a double array, or clears NaNs. Values that repeat or depend on the place go through
 * assign_elements, and arithmetic sequences through fill_sequence. The random fills and the
 * geometric sequence run straight over the storage.
 */
#include "vek_check.hpp"
#include "vek_walk.hpp"

#include <cstdlib>

using namespace vek_detail;

namespace {

// Calls set(element, i) for i = 0, 1, ..., counting down the columns or along the rows.
template <typename Set>
int fill_sequence(vek_t* rop, int order, Set set)
{
    const auto result = elements(rop);
    long i = 0;
    // The counter advances once a visit, so the numbering is right only because the walk itself
    // follows order.
    for_each_place(shape_of(rop), order,
                   [&](unsigned row, unsigned col) { set(result(row, col), i++); });
    return 0;
}

int fill_integer(vek_t* rop, unsigned long value, mpfr_rnd_t rnd)
{
    // With one value for all places the order does not matter to the result, so the walk follows
    // the storage.
    return assign_elements(rop, vek_order(rop), mpfr_set_ui, rnd, everywhere(value));
}

// All elements have one precision, so the constant is computed once and copied exactly.
int fill_constant(vek_t* rop, int (*constant)(mpfr_ptr, mpfr_rnd_t), mpfr_rnd_t rnd)
{
    // An empty matrix has no first element to compute the constant in.
    if (vek_element_count(rop) == 0)
        return 0;
    mpfr_ptr first = rop->_vek_mpfr_array;
    constant(first, rnd);
    // The walk also sets the first element to itself, which leaves its value unchanged for the
    // places that follow.
    return assign_elements(rop, vek_order(rop), mpfr_set, rnd, everywhere(first));
}

int const_e(mpfr_ptr result, mpfr_rnd_t rnd)
{
    // Two bits, the smallest precision used here, hold 1 exactly, so only mpfr_exp rounds.
    vek_scoped_mpfr one(2);
    mpfr_set_ui(one, 1, MPFR_RNDN);
    return mpfr_exp(result, one, rnd);
}

// b is the number of values, not an upper limit: a = 5 and b = 3 give 5, 6 or 7. When a equals b,
// the result of std::rand is stored as it is and no division takes place, which is why the check
// lets a = b = 0 through.
int fill_random_integers(vek_t* rop, int a, int b, mpfr_rnd_t rnd,
                         const Caller& caller = Caller::here())
{
    check(a == b || b != 0, "a == b || b != 0", "Modulus is zero", caller);
    for (auto& element : storage(rop)) {
        const long r = std::rand();
        mpfr_set_si(&element, a == b ? r : a + r % b, rnd);
    }
    return 0;
}

// Each term is computed from its number and not from the term before, so rounding errors do not
// add up along the sequence. The element holds the product before start is added, so start and
// step must not be elements of rop.
int fill_arithmetic(vek_t* rop, int order, mpfr_srcptr start, mpfr_srcptr step, mpfr_rnd_t rnd)
{
    return fill_sequence(rop, order, [=](mpfr_ptr element, long i) {
        mpfr_mul_si(element, step, i, rnd);
        mpfr_add(element, element, start, rnd);
    });
}

int fill_arithmetic_si(vek_t* rop, int order, int start, int step, mpfr_rnd_t rnd)
{
    static_assert(sizeof(long) >= 8, "an int times an element number must fit");
    // i is a long, so the sum is exact in integers and only mpfr_set_si rounds: start 3 and step
    // -2 give 3, 1, -1.
    return fill_sequence(
        rop, order, [=](mpfr_ptr element, long i) { mpfr_set_si(element, start + step * i, rnd); });
}

} // namespace

int vek_set_double_array(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return assign_elements(rop, order, mpfr_set_d, rnd, entries(a, shape_of(rop), order));
}

int vek_zeros(vek_t* rop, mpfr_rnd_t rnd)
{
    return fill_integer(rop, 0, rnd);
}

int vek_ones(vek_t* rop, mpfr_rnd_t rnd)
{
    return fill_integer(rop, 1, rnd);
}

int vek_const_pi(vek_t* rop, mpfr_rnd_t rnd)
{
    return fill_constant(rop, mpfr_const_pi, rnd);
}

int vek_const_e(vek_t* rop, mpfr_rnd_t rnd)
{
    return fill_constant(rop, const_e, rnd);
}

int vek_const_euler(vek_t* rop, mpfr_rnd_t rnd)
{
    return fill_constant(rop, mpfr_const_euler, rnd);
}

int vek_const_log2(vek_t* rop, mpfr_rnd_t rnd)
{
    return fill_constant(rop, mpfr_const_log2, rnd);
}

int vek_const_catalan(vek_t* rop, mpfr_rnd_t rnd)
{
    return fill_constant(rop, mpfr_const_catalan, rnd);
}

int vek_identity(vek_t* rop, mpfr_rnd_t rnd)
{
    check_square(rop, "Result operand is not square");
    // Both values are exact at any precision, so rnd has no effect on the result.
    const auto identity = [](unsigned row, unsigned col) { return row == col ? 1UL : 0UL; };
    return assign_elements(rop, vek_order(rop), mpfr_set_ui, rnd, identity);
}

int vek_nan_to_zero(vek_t* m, mpfr_rnd_t rnd)
{
    // Works in place; a replaced element becomes +0 and the others keep their values.
    for (auto& element : storage(m))
        if (mpfr_nan_p(&element))
            mpfr_set_ui(&element, 0, rnd);
    return 0;
}

int vek_rotation_2d(vek_t* rop, mpfr_srcptr theta, mpfr_rnd_t rnd)
{
    check(vek_is_square(rop) && rop->_vek_sizerow == 2,
          "( ((rop)->_vek_sizerow) == ((rop)->_vek_sizecol) ) && ((rop)->_vek_sizerow) == 2",
          "Expected 2x2 matrix");
    // The sine is rounded first and then negated, so this element is the exact opposite of the one
    // in row 2, column 1, even under a directed rounding mode. theta must lie outside rop, since
    // it is read again after elements are written.
    mpfr_ptr minus_sine = vek_get_ele(rop, 1, 2);
    mpfr_cos(vek_get_ele(rop, 1, 1), theta, rnd);
    mpfr_sin(minus_sine, theta, rnd);
    mpfr_neg(minus_sine, minus_sine, rnd);
    mpfr_sin(vek_get_ele(rop, 2, 1), theta, rnd);
    mpfr_cos(vek_get_ele(rop, 2, 2), theta, rnd);
    return 0;
}

int vek_urandom(vek_t* rop, gmp_randstate_t state)
{
    // Values lie between 0 and 1, and rounding to nearest can produce 1 itself.
    for (auto& element : storage(rop))
        mpfr_urandom(&element, state, MPFR_RNDN);
    return 0;
}

int vek_urandomb(vek_t* rop, gmp_randstate_t state)
{
    // mpfr_urandomb stays below 1 and takes no rounding mode.
    for (auto& element : storage(rop))
        mpfr_urandomb(&element, state);
    return 0;
}

int vek_rand_int(vek_t* rop, int a, int b, mpfr_rnd_t rnd)
{
    return fill_random_integers(rop, a, b, rnd);
}

int vek_rand_int_seed(vek_t* rop, int a, int b, unsigned seed, mpfr_rnd_t rnd)
{
    // This resets the generator for the whole program, not just for this fill.
    std::srand(seed);
    return fill_random_integers(rop, a, b, rnd);
}

int vek_arith_seq(vek_t* rop, mpfr_srcptr start, mpfr_srcptr step, mpfr_rnd_t rnd)
{
    return fill_arithmetic(rop, vek_order(rop), start, step, rnd);
}

int vek_arith_seq_row(vek_t* rop, mpfr_srcptr start, mpfr_srcptr step, mpfr_rnd_t rnd)
{
    // Terms run along the rows whatever the storage: 1, 2, 3, 4 in a 2x2 matrix puts 1, 2 in the
    // first row, while vek_arith_seq puts them in the first column if rop is column-major.
    return fill_arithmetic(rop, vek_row_major, start, step, rnd);
}

int vek_arith_seq_si(vek_t* rop, int start, int step, mpfr_rnd_t rnd)
{
    return fill_arithmetic_si(rop, vek_order(rop), start, step, rnd);
}

int vek_arith_seq_si_row(vek_t* rop, int start, int step, mpfr_rnd_t rnd)
{
    return fill_arithmetic_si(rop, vek_row_major, start, step, rnd);
}

int vek_geom_seq_si(vek_t* rop, int first, int ratio, mpfr_rnd_t rnd)
{
    mpfr_set_si(vek_get_ele_seq(rop, 1), first, rnd);
    const auto terms = storage(rop);
    // Each term comes from the rounded one before it, so the loop must run upwards and rounding
    // errors carry forward. 3 with ratio 2 gives 3, 6, 12 in storage order.
    for (std::size_t k = 1; k < terms.size(); ++k)
        mpfr_mul_si(&terms[k], &terms[k - 1], ratio, rnd);
    return 0;
}
