// The fills: (rows, columns, precision), (precision) or (A), each with an optional rounding letter.

#include "gateway/results.hpp"
#include "gateway/routines.hpp"
#include "gateway/validators.hpp"

namespace quorin {

namespace {

// Fills a matrix with a constant, an identity or random numbers, one command for each Pattern. The
// type of argument 1 decides the path: a double means that a new matrix is created, and other
// types are taken as an existing matrix to refill in place. Creation goes through create_filled,
// which checks the precision, the shape and the letter before it allocates.
constexpr const char* identity_not_square = "%s: Identity matrix must be square.\n";

// One signature for every fill, so the paths below need not know which one runs.
struct Pattern {
    int (*fill)(vek_t* rop, mpfr_rnd_t rnd);
    bool square_only = false;
};

// Made by the first vek_urandom; never seeded and never freed, so each start of Scilab draws the
// same numbers.
__gmp_randstate_struct* vek_randstate = nullptr;

// Fits vek_urandom, which wants a generator state and not a rounding mode, to Pattern.
// vek_randstate must be set before this runs.
int draw_uniform(vek_t* rop, mpfr_rnd_t /*always to nearest*/)
{
    return vek_urandom(rop, vek_randstate);
}

int create_filled(const char* fname, double rows, double cols, double prec, int letter_pos,
                  Pattern pattern)
{
    if (!at_least(prec, vek_min_prec))
        return refuse(fname, "%s: Precision must be 2 or higher.\n");
    // Tested on the plain numbers, before a matrix is made that would have to be given up.
    if (pattern.square_only && rows != cols)
        return refuse(fname, identity_not_square);
    const auto rnd = optional_rounding_arg(fname, letter_pos);
    // A bad letter skips the allocation, so *rnd holds a value whenever m does.
    auto m = rnd ? new_matrix(fname, rows, cols, prec) : std::nullopt;
    if (!m)
        return 0;
    pattern.fill(&*m, *rnd);
    return_matrix(&*m);
    return 0;
}

int create_matrix(const char* fname, Pattern pattern)
{
    const auto numbers = new_matrix_args(fname);
    if (!numbers)
        return 0;
    const auto [rows, cols, prec] = *numbers;
    // The letter follows rows, columns and precision, hence position 4.
    return create_filled(fname, rows, cols, prec, 4, pattern);
}

int create_scalar(const char* fname, Pattern pattern)
{
    const auto prec = scalar_at(1);
    if (!prec)
        return refuse(fname, message::not_scalar, 1);
    // A lone precision makes a 1x1 matrix, and the letter moves up to position 2.
    return create_filled(fname, 1, 1, *prec, 2, pattern);
}

int refill(const char* fname, Pattern pattern)
{
    vek_t* a = matrix_arg(fname, 1, message::undefined_for_types);
    const auto rnd = a ? optional_rounding_arg(fname, 2) : std::nullopt;
    if (!rnd)
        return 0;
    if (pattern.square_only && !vek_is_square(a))
        return refuse(fname, identity_not_square);
    // Size and precision stay those of the existing matrix.
    return pattern.fill(a, *rnd);
}

int fill_command(const char* fname, Pattern pattern)
{
    if (arg_count() < 1 || arg_count() > 4)
        return refuse(fname, "%s: Wrong number of input argument(s): 1 to 4 expected.\n");
    if (type_at(1) != host::double_type)
        return refill(fname, pattern);
    // Three doubles such as (2, 3, 100) make a 2x3 matrix of 100 bits, while (100) or (100,
    // letter) makes a 1x1 one. This relies on type_at not giving double_type for a missing
    // argument.
    if (type_at(2) == host::double_type && type_at(3) == host::double_type)
        return create_matrix(fname, pattern);
    return create_scalar(fname, pattern);
}

} // namespace

int sci_vek_eye(char* fname, int)
{
    return fill_command(fname, {.fill = vek_identity, .square_only = true});
}

int sci_vek_ones(char* fname, int)
{
    return fill_command(fname, {vek_ones});
}

int sci_vek_zeros(char* fname, int)
{
    return fill_command(fname, {vek_zeros});
}

int sci_vek_const_pi(char* fname, int)
{
    return fill_command(fname, {vek_const_pi});
}

int sci_vek_const_e(char* fname, int)
{
    return fill_command(fname, {vek_const_e});
}

int sci_vek_const_euler(char* fname, int)
{
    return fill_command(fname, {vek_const_euler});
}

int sci_vek_const_catalan(char* fname, int)
{
    return fill_command(fname, {vek_const_catalan});
}

int sci_vek_const_log2(char* fname, int)
{
    return fill_command(fname, {vek_const_log2});
}

int sci_vek_urandom(char* fname, int)
{
    // Done before fill_command, since draw_uniform passes this pointer straight on. Later calls
    // continue the same sequence.
    if (!vek_randstate) {
        vek_randstate = new __gmp_randstate_struct;
        gmp_randinit_mt(vek_randstate);
    }
    return fill_command(fname, {draw_uniform});
}

} // namespace quorin
