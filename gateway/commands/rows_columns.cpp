// Exchanging, scaling and combining rows and columns in place. All round to nearest.

#include "gateway/arguments.hpp"
#include "gateway/routines.hpp"

#include <tuple>

namespace quorin {

namespace {

// The count that bounds an index.
using Bound = unsigned Size::*;
// Pointers to members of Size let a list such as {row, col} state which dimension limits each
// index.
constexpr Bound row = &Size::rows;
constexpr Bound col = &Size::cols;

// A matrix and N indices into it.
template <std::size_t N>
struct Target {
    vek_t* a;
    std::array<unsigned, N> indices;
};

// Argument 1 and the indices that end the argument list, from position `first` on.
template <std::size_t N>
std::optional<Target<N>> target_args(const char* fname, int first,
                                     const std::array<Bound, N>& bounds, const char* wrong_size)
{
    // Counts what stands before the indices plus the indices. Two indices from position 3 on give
    // 3 - 1 + 2 = 4 arguments.
    const int expected = first - 1 + int{N};
    if (arg_count() != expected) {
        refuse(fname, "%s: Wrong number of input arguments: %d expected.\n", expected);
        return std::nullopt;
    }
    Target<N> target{matrix_arg(fname, 1), {}};
    // The indices are not read when argument 1 is refused, so only one message appears.
    const auto numbers = target.a ? scalar_args<N>(fname, first, wrong_size) : std::nullopt;
    if (!numbers)
        return std::nullopt;
    for (std::size_t k = 0; k < N; ++k) {
        // Each index has its own limit. For the element exchange on a 2x3 matrix the limits are 2,
        // 3, 2 and 3.
        const auto index = as_index((*numbers)[k], size_of(target.a).*bounds[k]);
        if (!index) {
            refuse(fname, message::invalid_index);
            return std::nullopt;
        }
        // From here on the indices are known to lie inside the matrix, and the library calls rely
        // on that.
        target.indices[k] = *index;
    }
    return target;
}

// Calls operation(matrix, indices..., rest...).
template <std::size_t N, typename Operation, typename... Rest>
int apply(Operation operation, const Target<N>& target, Rest... rest)
{
    // Spreads the array into separate arguments, so one helper serves operations with one, two or
    // four indices. The indices keep the order in which the user gave them.
    return std::apply([&](auto... index) { return operation(target.a, index..., rest...); },
                      target.indices);
}

// N comes from the length of bounds, which must match the number of indices that the library
// function takes.
template <std::size_t N, typename Exchange>
int exchange_command(const char* fname, const std::array<Bound, N>& bounds, Exchange exchange)
{
    const auto target = target_args(
        fname, 2, bounds, "%s: Wrong size for coordinates arguments. Scalars expected.\n");
    return target ? apply(exchange, *target) : 0;
}

// The argument list is (matrix, factor, indices...), but the library functions take the factor
// after the indices.
template <std::size_t N, typename ByNumber, typename ByDouble>
int factor_command(const char* fname, const std::array<Bound, N>& bounds, ByNumber by_number,
                   ByDouble by_double)
{
    // The matrix and the indices are checked before the factor, although the factor stands earlier
    // in the list. Nothing is changed until all have passed.
    const auto target = target_args(
        fname, 3, bounds, "%s: Wrong size for the coordinate argument. Scalar expected.\n");
    if (!target)
        return 0;
    const auto factor = scalar_operand_arg(
        fname, 2, "%s: Wrong type for argument 2. Double or multi precision scalar expected.\n",
        "%s: Wrong size for scale factor. Scalar expected.\n");
    if (!factor)
        return 0;
    // A multi-precision factor is passed on with its full precision and is not narrowed to a
    // double first.
    return factor->matrix ? apply(by_number, *target, only_element(factor->matrix), MPFR_RNDN)
                          : apply(by_double, *target, *factor->doubles, MPFR_RNDN);
}

} // namespace

int sci_vek_coord_exg(char* fname, int)
{
    // Two places, each as row then column, which makes five arguments with the matrix.
    return exchange_command(fname, std::array{row, col, row, col}, vek_coord_exg);
}

int sci_vek_row_exg(char* fname, int)
{
    // Both indices are rows, so both are limited by the row count.
    return exchange_command(fname, std::array{row, row}, vek_row_exg);
}

int sci_vek_row_scale(char* fname, int)
{
    // A single row index, so the call has three arguments.
    return factor_command(fname, std::array{row}, vek_row_scale_mpfr, vek_row_scale_double);
}

int sci_vek_row_div(char* fname, int)
{
    return factor_command(fname, std::array{row}, vek_row_div_mpfr, vek_row_div_double);
}

int sci_vek_row_add(char* fname, int)
{
    // Two row indices after the factor, so the call has four arguments.
    return factor_command(fname, std::array{row, row}, vek_row_add_mpfr, vek_row_add_double);
}

int sci_vek_col_exg(char* fname, int)
{
    // The column commands mirror the row ones, with the column count as the limit.
    return exchange_command(fname, std::array{col, col}, vek_col_exg);
}

int sci_vek_col_scale(char* fname, int)
{
    return factor_command(fname, std::array{col}, vek_col_scale_mpfr, vek_col_scale_double);
}

int sci_vek_col_div(char* fname, int)
{
    return factor_command(fname, std::array{col}, vek_col_div_mpfr, vek_col_div_double);
}

int sci_vek_col_add(char* fname, int)
{
    // Both indices are limited by the column count, and the factor may be a double or a 1x1
    // matrix.
    return factor_command(fname, std::array{col, col}, vek_col_add_mpfr, vek_col_add_double);
}

} // namespace quorin
