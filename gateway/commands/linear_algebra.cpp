// The matrix product, inversion and LU decomposition. All round to nearest.

#include "gateway/bridge.hpp"
#include "gateway/routines.hpp"
#include "gateway/stable_operand.hpp"
#include "gateway/validators.hpp"

namespace quorin {

namespace {

// Multiplies, inverts and factors matrices through the vek library, writing into matrices that the
// caller already owns. Each command checks types and sizes first, then shared storage where a
// result must stay apart from something else, and calls the library last. The library's return
// value becomes the command's own. The inverse replaces its argument, while the product and the
// decomposition write to separate result arguments.
constexpr const char* not_square = "%s: Wrong size for argument %d. Square matrix expected.\n";
constexpr const char* shared_storage = "%s: Arguments %d and %d must not share their storage.\n";

// Decides which factor is loaded with A and reduced: the upper one for doolittle, the lower one
// for crout.
enum class Algorithm { doolittle, crout };

std::optional<Algorithm> algorithm_arg(const char* fname, int pos)
{
    // Leaving the argument out is not an error.
    if (arg_count() < pos)
        return Algorithm::doolittle;
    if (check_string_arg(fname, pos, 0, 6))
        return std::nullopt;
    // Only the start of the name counts, so "dool" and "doolit" are both accepted and "doo" is
    // not. Text that cannot be read becomes empty and ends in the refusal below.
    const std::string name = text_at(pos).value_or("");
    if (name.starts_with("dool"))
        return Algorithm::doolittle;
    if (name.starts_with("crout"))
        return Algorithm::crout;
    refuse(fname, "%s: Invalid algorithm specified. Valid options : 'crout', 'dool'.\n");
    return std::nullopt;
}

} // namespace

int sci_vek_mat_mul(char* fname, int)
{
    // After this check both operands exist and can be dereferenced without a test.
    if (!counts_ok(fname, 3, 3) || check_mat_mul_args(fname))
        return 0;
    vek_t* rop = vek_arg_ptr(1);
    const Operand a = *operand_at(2);
    const Operand b = *operand_at(3);
    if (!a.matrix && !b.matrix)
        return refuse(fname,
                      "%s: Matrix multiplication not supported between two matrix of double.\n");
    // An element of the product needs a whole row and a whole column, so writing into shared
    // storage would destroy values still to be read. Such a call is refused and not worked around
    // with a copy.
    if (a.matrix && vek_alias_p(rop, a.matrix))
        return refuse(fname, shared_storage, 1, 2);
    if (b.matrix && vek_alias_p(rop, b.matrix))
        return refuse(fname, shared_storage, 1, 3);

    // A plain array has no header, so its outer size is passed along. For 2x3 doubles times a 3x4
    // matrix that is 2 rows, and the rest comes from b.
    if (!a.matrix)
        return vek_double_mat_mul(rop, a.doubles, a.size.rows, host_order, b.matrix, MPFR_RNDN);
    if (!b.matrix)
        return vek_mat_mul_double(rop, a.matrix, b.doubles, b.size.cols, host_order, MPFR_RNDN);
    return vek_mat_mul(rop, a.matrix, b.matrix, MPFR_RNDN);
}

int sci_vek_inv(char* fname, int)
{
    if (!counts_ok(fname, 1, 1))
        return 0;
    vek_t* a = matrix_arg(fname, 1);
    if (!a)
        return 0;
    if (!vek_is_square(a))
        return refuse(fname, not_square, 1);
    return vek_inv_ipgjep(a);
}

int sci_vek_lu(char* fname, int)
{
    if (!counts_ok(fname, 3, 4) || check_vek_same_size(fname, 3))
        return 0;
    const auto algorithm = algorithm_arg(fname, 4);
    if (!algorithm)
        return 0;
    vek_t* upper = vek_arg_ptr(1);
    vek_t* lower = vek_arg_ptr(2);
    const Operand a = *operand_at(3);
    // Testing A is enough, since all three matrices are known to have the same size.
    if (!vek_is_square(a.matrix))
        return refuse(fname, not_square, 3);
    // The two factors are written side by side, so they need storage of their own.
    if (vek_alias_p(upper, lower))
        return refuse(fname, shared_storage, 1, 2);
    // The factor that carries the diagonal starts as an exact copy of A.
    const int reduced_pos = algorithm == Algorithm::doolittle ? 1 : 2;
    vek_t* reduced = vek_arg_ptr(reduced_pos);
    // With fewer bits than A the copy would be rounded, and the factors would belong to a slightly
    // different matrix. The other factor's precision is left free.
    if (reduced->_vek_prec != a.matrix->_vek_prec)
        return refuse(fname, "%s: Arguments %d and 3 must have the same precision.\n", reduced_pos);

    // By row and column: vek_copy would change the storage order in this one holder's header.
    vek_set(reduced, StableOperand(a, reduced).matrix, MPFR_RNDN);
    // In both calls the second argument is the factor that was loaded with A.
    return algorithm == Algorithm::doolittle ? vek_lu_decomp(lower, upper)
                                             : vek_lu_decomp2(upper, lower);
}

} // namespace quorin
