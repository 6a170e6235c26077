// Maxima and minima. Each command returns where the winners are, and copies them into an
// optional result matrix that comes first.

#include "gateway/results.hpp"
#include "gateway/routines.hpp"

#include <algorithm>
#include <span>
#include <vector>

namespace quorin {

namespace {

// Shared by the whole-matrix and the single-line searches. Each of them has exactly one winner, so
// a result matrix that is not 1x1 is refused.
constexpr const char* result_not_scalar = "%s: Wrong size for result operand. Scalar expected.\n";

using MatrixSearch = decltype(&vek_max);
using EveryLineSearch = decltype(&vek_maxr);
using LineSearch = decltype(&vek_row_max);

// Set by the trailing letter: no letter gives one winner for the matrix, 'r' one for each row, 'c'
// one for each column.
enum class Scope { whole, every_row, every_col };

struct Matrices {
    vek_t* rop; // null when the script gave none
    const vek_t* a;
};

// Looks at type tags alone, to tell a call with a result matrix from one without. matrix_args
// examines the arguments themselves.
bool starts_with_two_lists()
{
    return type_at(1) == host::typed_list_type && type_at(2) == host::typed_list_type;
}

// With a result, argument 1 is the result and argument 2 is searched; without one, argument 1 is
// searched and rop stays null.
std::optional<Matrices> matrix_args(const char* fname, bool with_result)
{
    vek_t* first = matrix_arg(fname, 1, message::undefined_for_types);
    if (!first)
        return std::nullopt;
    if (!with_result)
        return Matrices{nullptr, first};
    if (const vek_t* second = matrix_arg(fname, 2, message::undefined_for_types))
        return Matrices{first, second};
    return std::nullopt;
}

// The letter comes last. A third argument must be one; a second is one only if it is a string.
std::optional<Scope> scope_arg(const char* fname)
{
    // For example, (a) and (rop, a) search the whole matrix, (a, 'r') gives every_row and (rop, a,
    // 'c') gives every_col.
    const int last = arg_count();
    if (last == 1 || (last == 2 && type_at(2) != host::string_type))
        return Scope::whole;
    const auto letter = letter_arg(fname, last);
    if (letter == 'r')
        return Scope::every_row;
    if (letter == 'c')
        return Scope::every_col;
    // An empty letter means letter_arg has already failed, so no second message is added here.
    if (letter)
        refuse(fname, "%s: Invalid operation specified. Valid options : 'r', 'c'.\n");
    return std::nullopt;
}

// The search is an argument of this call, so it runs and sets its indices even when rop is null. A
// winner with more precision than rop is rounded to nearest. A non-null rop must already have
// passed the 1x1 test.
void keep_winner(vek_t* rop, mpfr_srcptr winner)
{
    if (rop)
        mpfr_set(only_element(rop), winner, MPFR_RNDN);
}

int return_indices(Size size, std::span<const unsigned> indices)
{
    // A null pointer skips the copy. Otherwise size must hold exactly as many entries as indices,
    // each converted from unsigned to double.
    if (double* doubles = return_doubles(size))
        std::copy(indices.begin(), indices.end(), doubles);
    return 0;
}

int search_whole(const char* fname, Matrices m, MatrixSearch search)
{
    if (m.rop && size_of(m.rop) != scalar_size)
        return refuse(fname, result_not_scalar);
    unsigned row = 0;
    unsigned col = 0;
    keep_winner(m.rop, search(m.a, &row, &col));
    // A 1x2 result: the row, then the column. The temporary array outlives the call, so the span
    // stays valid.
    return return_indices({1, 2}, std::array{row, col});
}

// A 3x4 matrix gives a 3x1 result for 'r' and a 1x4 result for 'c'.
int search_every_line(const char* fname, Matrices m, Size result_size, EveryLineSearch search)
{
    const unsigned lines = result_size.rows * result_size.cols;
    // The element count is compared and not the shape, so three winners fit a 3x1 or a 1x3 matrix.
    if (m.rop && vek_element_count(m.rop) != lines)
        return refuse(fname, "%s: Wrong size for result operand.\n");
    // The library writes unsigned indices while the host wants doubles, hence the buffer.
    // Allocating it before the search means that running out of memory here leaves rop untouched.
    std::vector<unsigned> indx(lines);
    search(m.rop, m.a, indx.data());
    return return_indices(result_size, indx);
}

int search_command(const char* fname, MatrixSearch whole, EveryLineSearch every_row,
                   EveryLineSearch every_col)
{
    if (arg_count() < 1 || arg_count() > 3)
        return refuse(fname, "%s: Wrong number of input argument(s): 1 to 3 expected.\n");
    const auto scope = scope_arg(fname);
    // The matrices are read only after the scope is accepted, so one bad call gives one message.
    // An empty m therefore covers both failures.
    const auto m = scope ? matrix_args(fname, starts_with_two_lists()) : std::nullopt;
    if (!m)
        return 0;
    if (scope == Scope::every_row)
        return search_every_line(fname, *m, {m->a->_vek_sizerow, 1}, every_row);
    if (scope == Scope::every_col)
        return search_every_line(fname, *m, {1, m->a->_vek_sizecol}, every_col);
    return search_whole(fname, *m, whole);
}

// `lines` selects which dimension bounds the line number: for a 3x5 matrix, &Size::rows allows for
// 3 lines and &Size::cols for 5.
int line_search_command(const char* fname, unsigned Size::*lines, LineSearch search)
{
    if (arg_count() < 2 || arg_count() > 3)
        return refuse(fname, "%s: Wrong number of input argument(s): 2 to 3 expected.\n");
    const auto m = matrix_args(fname, arg_count() == 3 && starts_with_two_lists());
    if (!m)
        return 0;
    // The number follows the matrices: argument 3 after (rop, a), argument 2 after (a).
    const auto number = scalar_at(m->rop ? 3 : 2);
    if (!number)
        return refuse(fname, "%s: Wrong size for row argument. Scalar expected.\n");
    if (m->rop && size_of(m->rop) != scalar_size)
        return refuse(fname, result_not_scalar);
    const auto line = as_index(*number, size_of(m->a).*lines);
    if (!line)
        return refuse(fname, message::invalid_index);
    unsigned place = 0;
    // All refusals come before this point, because this call writes to rop.
    keep_winner(m->rop, search(m->a, &place, *line));
    return_scalar(place);
    return 0;
}

} // namespace

int sci_vek_max(char* fname, int)
{
    // The three functions do the same search at different scopes, and the script's letter decides
    // which one runs.
    return search_command(fname, vek_max, vek_maxr, vek_maxc);
}

int sci_vek_row_max(char* fname, int)
{
    return line_search_command(fname, &Size::rows, vek_row_max);
}

int sci_vek_col_max(char* fname, int)
{
    return line_search_command(fname, &Size::cols, vek_col_max);
}

int sci_vek_maxabs(char* fname, int)
{
    return search_command(fname, vek_maxabs, vek_maxabsr, vek_maxabsc);
}

int sci_vek_row_maxabs(char* fname, int)
{
    return line_search_command(fname, &Size::rows, vek_row_maxabs);
}

int sci_vek_col_maxabs(char* fname, int)
{
    return line_search_command(fname, &Size::cols, vek_col_maxabs);
}

int sci_vek_min(char* fname, int)
{
    // Only the library functions differ from vek_max: the arguments, refusals and result shapes
    // are the same.
    return search_command(fname, vek_min, vek_minr, vek_minc);
}

int sci_vek_row_min(char* fname, int)
{
    return line_search_command(fname, &Size::rows, vek_row_min);
}

int sci_vek_col_min(char* fname, int)
{
    return line_search_command(fname, &Size::cols, vek_col_min);
}

int sci_vek_minabs(char* fname, int)
{
    return search_command(fname, vek_minabs, vek_minabsr, vek_minabsc);
}

int sci_vek_row_minabs(char* fname, int)
{
    return line_search_command(fname, &Size::rows, vek_row_minabs);
}

int sci_vek_col_minabs(char* fname, int)
{
    return line_search_command(fname, &Size::cols, vek_col_minabs);
}

} // namespace quorin
