/*
 * Finds the largest or smallest element, by value or by magnitude, in a whole matrix, in one row
 * or column, or in every row or column in turn. Each entry point picks a comparison and passes it
 * down to search_block, which scans a rectangle of the matrix. NaN elements are passed over unless
 * there is nothing else. Single searches return a pointer into the matrix itself, and positions
 * count from 1.
 */
#include "vek_check.hpp"
#include "vek_walk.hpp"

using namespace vek_detail;

namespace {

// Whether a candidate is strictly better than the best so far. Neither is NaN.
using Beats = int (*)(mpfr_srcptr candidate, mpfr_srcptr best);

// Compares without the signs, so -7 beats 5.
int larger_magnitude(mpfr_srcptr candidate, mpfr_srcptr best)
{
    return mpfr_cmpabs(candidate, best) > 0;
}

int smaller_magnitude(mpfr_srcptr candidate, mpfr_srcptr best)
{
    return mpfr_cmpabs(candidate, best) < 0;
}

struct Winner {
    mpfr_ptr element;
    unsigned row;
    unsigned col;
};

// Searches the block of that shape whose first element is (top, left), along its rows.
Winner search_block(const vek_t* op, unsigned top, unsigned left, Shape block, Beats beats)
{
    // The first element stands as best even if it is NaN, so a block of nothing but NaN yields
    // that one. The block must hold at least one element.
    Winner best{vek_get_ele(op, top, left), top, left};
    const auto candidates = elements(op);
    for_each_place(block, vek_row_major, [&](unsigned down, unsigned across) {
        // The accessor counts from 0 and the reported places from 1: with top at 3, a down of 0
        // reads index 2 and reports row 3.
        mpfr_ptr candidate = candidates(top - 1 + down, left - 1 + across);
        if (mpfr_nan_p(candidate))
            return;
        // A NaN best gives way to the first number. Ties keep the earlier place because beats is
        // strict: NaN, 5, 2, 5 gives column 2 for a maximum.
        if (mpfr_nan_p(best.element) || beats(candidate, best.element))
            best = {candidate, top + down, left + across};
    });
    return best;
}

// Treats the whole matrix as one block. Both positions are written unconditionally, so neither
// pointer may be null.
mpfr_ptr search_matrix(const vek_t* op, unsigned* row, unsigned* col, Beats beats)
{
    const Winner winner = search_block(op, 1, 1, shape_of(op), beats);
    *row = winner.row;
    *col = winner.col;
    return winner.element;
}

// The searches' reports give their name without parentheses.
Caller named_as_search(const Caller& caller)
{
    return with_ending(caller, "\n");
}

// Scans a block one row high. It starts at column 1, so the winner's column is also its column in
// the matrix.
mpfr_ptr search_row(const vek_t* op, unsigned* col, unsigned row, Beats beats,
                    const Caller& caller = Caller::here())
{
    check_row_bound({op, "op"}, {row, "row"}, row_out_of_bound, named_as_search(caller));
    const Winner winner = search_block(op, row, 1, {1, op->_vek_sizecol}, beats);
    *col = winner.col;
    return winner.element;
}

mpfr_ptr search_col(const vek_t* op, unsigned* row, unsigned col, Beats beats,
                    const Caller& caller = Caller::here())
{
    check_col_bound({op, "op"}, {col, "col"}, col_out_of_bound, named_as_search(caller));
    const Winner winner = search_block(op, 1, col, {op->_vek_sizerow, 1}, beats);
    *row = winner.row;
    return winner.element;
}

int search_lines(vek_t* rop, const vek_t* op, unsigned* indx, unsigned count,
                 decltype(search_row) search_line, Beats beats, const Caller& caller)
{
    for (unsigned k = 0; k < count; ++k) {
        mpfr_srcptr winner = search_line(op, &indx[k], k + 1, beats, caller);
        // Fills rop in sequence, whatever its shape, and rounds to its precision.
        if (rop)
            vek_set_ele_seq(rop, k + 1, winner, MPFR_RNDN);
    }
    return 0;
}

int search_every_row(vek_t* rop, const vek_t* op, unsigned* indx, Beats beats,
                     const Caller& caller = Caller::here())
{
    // The number of elements matters, not the shape: for an op of 6 rows, rop may be 6 by 1 or 2
    // by 3.
    check(!rop || vek_element_count(rop) == op->_vek_sizerow,
          "rop == ((void *)0) || ((rop)->_vek_sizerow)*((rop)->_vek_sizecol) == "
          "((op)->_vek_sizerow)",
          operands_differ, named_as_search(caller));
    return search_lines(rop, op, indx, op->_vek_sizerow, search_row, beats, caller);
}

int search_every_col(vek_t* rop, const vek_t* op, unsigned* indx, Beats beats,
                     const Caller& caller = Caller::here())
{
    check(!rop || vek_element_count(rop) == op->_vek_sizecol,
          "rop == ((void *)0) || ((rop)->_vek_sizerow)*((rop)->_vek_sizecol) == "
          "((op)->_vek_sizecol)",
          operands_differ, named_as_search(caller));
    return search_lines(rop, op, indx, op->_vek_sizecol, search_col, beats, caller);
}

} // namespace

// mpfr_greater_p is false for equal values, which gives the strictness that search_block relies on
// for ties.
mpfr_ptr vek_max(const vek_t* op, unsigned* row, unsigned* col)
{
    return search_matrix(op, row, col, mpfr_greater_p);
}

// indx receives, for each row, the column of its maximum.
int vek_maxr(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_row(rop, op, indx, mpfr_greater_p);
}

int vek_maxc(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_col(rop, op, indx, mpfr_greater_p);
}

mpfr_ptr vek_row_max(const vek_t* op, unsigned* col, unsigned row)
{
    return search_row(op, col, row, mpfr_greater_p);
}

mpfr_ptr vek_col_max(const vek_t* op, unsigned* row, unsigned col)
{
    return search_col(op, row, col, mpfr_greater_p);
}

mpfr_ptr vek_min(const vek_t* op, unsigned* row, unsigned* col)
{
    return search_matrix(op, row, col, mpfr_less_p);
}

int vek_minr(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_row(rop, op, indx, mpfr_less_p);
}

// indx receives, for each column, the row of its minimum.
int vek_minc(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_col(rop, op, indx, mpfr_less_p);
}

mpfr_ptr vek_row_min(const vek_t* op, unsigned* col, unsigned row)
{
    return search_row(op, col, row, mpfr_less_p);
}

mpfr_ptr vek_col_min(const vek_t* op, unsigned* row, unsigned col)
{
    return search_col(op, row, col, mpfr_less_p);
}

// Returns the element with its own sign, not its absolute value: of -7 and 5 it gives -7.
mpfr_ptr vek_maxabs(const vek_t* op, unsigned* row, unsigned* col)
{
    return search_matrix(op, row, col, larger_magnitude);
}

int vek_maxabsr(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_row(rop, op, indx, larger_magnitude);
}

int vek_maxabsc(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_col(rop, op, indx, larger_magnitude);
}

mpfr_ptr vek_row_maxabs(const vek_t* op, unsigned* col, unsigned row)
{
    return search_row(op, col, row, larger_magnitude);
}

mpfr_ptr vek_col_maxabs(const vek_t* op, unsigned* row, unsigned col)
{
    return search_col(op, row, col, larger_magnitude);
}

mpfr_ptr vek_minabs(const vek_t* op, unsigned* row, unsigned* col)
{
    return search_matrix(op, row, col, smaller_magnitude);
}

// Equal magnitudes tie whatever their signs, so of 3 and -3 in a row the one further left is
// taken.
int vek_minabsr(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_row(rop, op, indx, smaller_magnitude);
}

int vek_minabsc(vek_t* rop, const vek_t* op, unsigned* indx)
{
    return search_every_col(rop, op, indx, smaller_magnitude);
}

mpfr_ptr vek_row_minabs(const vek_t* op, unsigned* col, unsigned row)
{
    return search_row(op, col, row, smaller_magnitude);
}

mpfr_ptr vek_col_minabs(const vek_t* op, unsigned* row, unsigned col)
{
    return search_col(op, row, col, smaller_magnitude);
}
