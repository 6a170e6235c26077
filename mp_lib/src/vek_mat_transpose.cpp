/*
 * Transposes by relabelling: the storage order and the two dimensions change together, and no
 * element moves.
 */
#include "vek_check.hpp"

using namespace vek_detail;

int vek_mat_transpose(vek_t* m)
{
    vek_toggle_order(m);
    vek_swap_dims(m);
    return 0;
}

int vek_full_mat_transpose(vek_t* rop, const vek_t* op, mpfr_rnd_t rnd)
{
    check(rop->_vek_sizerow == op->_vek_sizecol && rop->_vek_sizecol == op->_vek_sizerow,
          "((rop)->_vek_sizerow) == ((op)->_vek_sizecol) && "
          "((rop)->_vek_sizecol) == ((op)->_vek_sizerow)",
          result_wrong_size, with_ending(Caller::here(), "()"));
    // A second header on op's elements: op keeps its own shape, and this view must not be freed.
    vek_t transposed = *op;
    vek_mat_transpose(&transposed);
    return vek_set(rop, &transposed, rnd);
}
