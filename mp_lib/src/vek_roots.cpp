/*
 * Takes roots and squares element by element, each by handing one MPFR operation to a shared
 * helper.
 */
#include "vek_elementwise.hpp"

using namespace vek_detail;

int vek_sqrt(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_sqrt, rnd);
}

int vek_sqrt_double(vek_t* rop, const double* a, int order, mpfr_rnd_t rnd)
{
    return map_doubles(rop, a, order, mpfr_sqrt, rnd);
}

int vek_root(vek_t* rop, const vek_t* op, unsigned k, mpfr_rnd_t rnd)
{
    // The test on k leaves a zero element with k = 0 to mpfr_rootn_ui, which gives NaN for a
    // zeroth root.
    const auto root = [k](mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t mode) {
        // mpfr_rootn_ui would turn -0 into +0 for an even k.
        if (mpfr_zero_p(x) && k != 0)
            mpfr_set(result, x, mode);
        else
            mpfr_rootn_ui(result, x, k, mode);
    };
    return map_elements(rop, op, root, rnd);
}

int vek_cbrt(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_cbrt, rnd);
}

// Both zeros give +Inf, so the sign of -0 is lost, and a negative element gives NaN.
int vek_rec_sqrt(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_rec_sqrt, rnd);
}

int vek_sqr(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    return map_elements(rop, op, mpfr_sqr, rnd);
}
