/*
 * Exchanges, scales and combines rows and columns in place. The row and column operations check
 * their indices, turn each row or column into a Line, which hides the storage order, and give it
 * to one of three loops: exchange, scale or combine. The MPFR function to apply is passed along,
 * so multiplying and dividing share one loop, and adding and subtracting another. Indices count
 * from 1 at the entry points and from 0 within a Line.
 */
#include "vek_check.hpp"
#include "vek_walk.hpp"

using namespace vek_detail;

namespace {

constexpr const char* first_row_out_of_bound = "First row index out of bound";
constexpr const char* second_row_out_of_bound = "Second row index out of bound";
constexpr const char* first_col_out_of_bound = "First column index out of bound";
constexpr const char* second_col_out_of_bound = "Second column index out of bound";

// One row or one column of a matrix.
struct Line {
    mpfr_ptr first = nullptr;
    // Distance in elements between neighbours. In a 3 by 4 matrix stored by rows, row 2 starts at
    // offset 4 with step 1, and column 2 at offset 1 with step 4.
    std::size_t step = 0;
    unsigned length = 0;

    mpfr_ptr operator[](unsigned k) const { return first + k * step; }
};

// The first element is fetched by vek_get_ele, whose check stops an index of 0.
Line row_of(const vek_t* m, unsigned row)
{
    // With no columns there is no first element to fetch; the empty Line makes the loops do
    // nothing.
    if (m->_vek_sizecol == 0)
        return {};
    return {vek_get_ele(m, row, 1), layout_of(m).col_step, m->_vek_sizecol};
}

// Neighbours in a column are one row apart, hence row_step, and the length is the number of rows.
Line col_of(const vek_t* m, unsigned col)
{
    if (m->_vek_sizerow == 0)
        return {};
    return {vek_get_ele(m, 1, col), layout_of(m).row_step, m->_vek_sizerow};
}

Line checked_row(const vek_t* m, unsigned row, const Caller& caller = Caller::here())
{
    check_row_bound({m, "vekptr"}, {row, "row"}, row_out_of_bound, caller);
    return row_of(m, row);
}

Line checked_col(const vek_t* m, unsigned col, const Caller& caller = Caller::here())
{
    check_col_bound({m, "vekptr"}, {col, "col"}, col_out_of_bound, caller);
    return col_of(m, col);
}

// Separate messages tell which of the two indices is out of bound.
void check_rows(const vek_t* m, unsigned row1, unsigned row2, const Caller& caller = Caller::here())
{
    check_row_bound({m, "vekptr"}, {row1, "row1"}, first_row_out_of_bound, caller);
    check_row_bound({m, "vekptr"}, {row2, "row2"}, second_row_out_of_bound, caller);
}

void check_cols(const vek_t* m, unsigned col1, unsigned col2, const Caller& caller = Caller::here())
{
    check_col_bound({m, "vekptr"}, {col1, "col1"}, first_col_out_of_bound, caller);
    check_col_bound({m, "vekptr"}, {col2, "col2"}, second_col_out_of_bound, caller);
}

// Both lines come from one matrix and run the same way, so a's length serves for b as well.
int exchange(Line a, Line b)
{
    for (unsigned k = 0; k < a.length; ++k)
        vek_swap_mpfr(a[k], b[k]);
    return 0;
}

// The element goes before the factor, so with mpfr_div the element is divided by the factor. An
// mpfr factor is read again at each step, so it must not be an element of the line.
template <typename Factor, typename Function>
int scale(Line line, Factor factor, Function function, mpfr_rnd_t rnd)
{
    for (unsigned k = 0; k < line.length; ++k)
        function(line[k], line[k], factor, rnd);
    return 0;
}

void multiply(mpfr_ptr product, mpfr_srcptr factor, mpfr_srcptr element, mpfr_rnd_t rnd)
{
    mpfr_mul(product, factor, element, rnd);
}

// Gives the double version the same argument order as the other overload, so that combine can call
// either.
void multiply(mpfr_ptr product, double factor, mpfr_srcptr element, mpfr_rnd_t rnd)
{
    mpfr_mul_d(product, element, factor, rnd);
}

// Adds or subtracts factor * source: with target (1, 2), source (3, 4), factor 2 and mpfr_sub,
// target becomes (-5, -6). Product and result are rounded separately.
template <typename Factor, typename Function>
int combine(Line target, Line source, int prec, Factor factor, Function function, mpfr_rnd_t rnd)
{
    vek_scoped_mpfr tempop(prec);
    for (unsigned k = 0; k < target.length; ++k) {
        // The product is finished before target changes, so both may be the same line: 3 with
        // factor 2 and mpfr_add gives 9.
        multiply(tempop, factor, source[k], rnd);
        function(target[k], target[k], tempop, rnd);
    }
    return 0;
}

// row1 is changed and row2 only read; the temporary product gets the matrix's precision.
template <typename Factor, typename Function>
int combine_rows(vek_t* m, unsigned row1, unsigned row2, Factor factor, Function function,
                 mpfr_rnd_t rnd, const Caller& caller = Caller::here())
{
    check_rows(m, row1, row2, caller);
    return combine(row_of(m, row1), row_of(m, row2), m->_vek_prec, factor, function, rnd);
}

template <typename Factor, typename Function>
int combine_cols(vek_t* m, unsigned col1, unsigned col2, Factor factor, Function function,
                 mpfr_rnd_t rnd, const Caller& caller = Caller::here())
{
    check_cols(m, col1, col2, caller);
    return combine(col_of(m, col1), col_of(m, col2), m->_vek_prec, factor, function, rnd);
}

} // namespace

int vek_coord_exg(vek_t* vekptr, unsigned row1, unsigned col1, unsigned row2, unsigned col2)
{
    const NamedMatrix m{vekptr, "vekptr"};
    check_row_bound(m, {row1, "row1"}, first_row_out_of_bound);
    check_col_bound(m, {col1, "col1"}, first_col_out_of_bound);
    check_row_bound(m, {row2, "row2"}, second_row_out_of_bound);
    check_col_bound(m, {col2, "col2"}, second_col_out_of_bound);
    // Both places are checked before either element is fetched.
    mpfr_ptr first = vek_get_ele(vekptr, row1, col1);
    vek_swap_mpfr(first, vek_get_ele(vekptr, row2, col2));
    return 0;
}

int vek_indx_exg(vek_t* vekptr, unsigned indx1, unsigned indx2)
{
    check_index_bound(vekptr, {indx1, "indx1"}, "First index out of bound");
    check_index_bound(vekptr, {indx2, "indx2"}, "Second index out of bound");
    vek_swap_mpfr(vek_get_ele_seq(vekptr, indx1), vek_get_ele_seq(vekptr, indx2));
    return 0;
}

int vek_row_exg(vek_t* vekptr, unsigned row1, unsigned row2)
{
    check_rows(vekptr, row1, row2);
    // Exchanging a row with itself would change nothing, so the loop is skipped, though the
    // indices are still checked.
    return row1 == row2 ? 0 : exchange(row_of(vekptr, row1), row_of(vekptr, row2));
}

int vek_col_exg(vek_t* vekptr, unsigned col1, unsigned col2)
{
    check_cols(vekptr, col1, col2);
    return col1 == col2 ? 0 : exchange(col_of(vekptr, col1), col_of(vekptr, col2));
}

int vek_row_scale_mpfr(vek_t* vekptr, unsigned row, mpfr_srcptr factor, mpfr_rnd_t rnd)
{
    return scale(checked_row(vekptr, row), factor, mpfr_mul, rnd);
}

int vek_row_scale_double(vek_t* vekptr, unsigned row, double factor, mpfr_rnd_t rnd)
{
    return scale(checked_row(vekptr, row), factor, mpfr_mul_d, rnd);
}

// Divides each element directly; multiplying by a rounded reciprocal would round twice.
int vek_row_div_mpfr(vek_t* vekptr, unsigned row, mpfr_srcptr factor, mpfr_rnd_t rnd)
{
    return scale(checked_row(vekptr, row), factor, mpfr_div, rnd);
}

int vek_row_div_double(vek_t* vekptr, unsigned row, double factor, mpfr_rnd_t rnd)
{
    return scale(checked_row(vekptr, row), factor, mpfr_div_d, rnd);
}

int vek_col_scale_mpfr(vek_t* vekptr, unsigned col, mpfr_srcptr factor, mpfr_rnd_t rnd)
{
    return scale(checked_col(vekptr, col), factor, mpfr_mul, rnd);
}

int vek_col_scale_double(vek_t* vekptr, unsigned col, double factor, mpfr_rnd_t rnd)
{
    return scale(checked_col(vekptr, col), factor, mpfr_mul_d, rnd);
}

int vek_col_div_mpfr(vek_t* vekptr, unsigned col, mpfr_srcptr factor, mpfr_rnd_t rnd)
{
    return scale(checked_col(vekptr, col), factor, mpfr_div, rnd);
}

int vek_col_div_double(vek_t* vekptr, unsigned col, double factor, mpfr_rnd_t rnd)
{
    return scale(checked_col(vekptr, col), factor, mpfr_div_d, rnd);
}

// Sets row1 to row1 + factor * row2.
int vek_row_add_mpfr(vek_t* vekptr, unsigned row1, unsigned row2, mpfr_srcptr factor,
                     mpfr_rnd_t rnd)
{
    return combine_rows(vekptr, row1, row2, factor, mpfr_add, rnd);
}

int vek_row_add_double(vek_t* vekptr, unsigned row1, unsigned row2, double factor, mpfr_rnd_t rnd)
{
    return combine_rows(vekptr, row1, row2, factor, mpfr_add, rnd);
}

// Sets row1 to row1 - factor * row2. factor must lie outside row1, since it is read again for each
// column while row1 is rewritten.
int vek_row_sub_mpfr(vek_t* vekptr, unsigned row1, unsigned row2, mpfr_srcptr factor,
                     mpfr_rnd_t rnd)
{
    return combine_rows(vekptr, row1, row2, factor, mpfr_sub, rnd);
}

int vek_row_sub_double(vek_t* vekptr, unsigned row1, unsigned row2, double factor, mpfr_rnd_t rnd)
{
    return combine_rows(vekptr, row1, row2, factor, mpfr_sub, rnd);
}

int vek_col_add_mpfr(vek_t* vekptr, unsigned col1, unsigned col2, mpfr_srcptr factor,
                     mpfr_rnd_t rnd)
{
    return combine_cols(vekptr, col1, col2, factor, mpfr_add, rnd);
}

// The double enters the product exactly; it is not first rounded to the matrix's precision.
int vek_col_add_double(vek_t* vekptr, unsigned col1, unsigned col2, double factor, mpfr_rnd_t rnd)
{
    return combine_cols(vekptr, col1, col2, factor, mpfr_add, rnd);
}
