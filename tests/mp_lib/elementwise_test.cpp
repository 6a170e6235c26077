// Every element-wise function against the MPFR call that it stands for, in all rounding modes and
// storage orders. The result has 11 bits and the operands more, so a missing or extra rounding
// shows.

#include "tests/support/matrices.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace test {
namespace {

// Left and right values meet place by place, so the special cases lie in the pairs: inf with inf,
// zero with zero, nan on one side, 1.9999 over 0. The sum of 2.7183 and -2.7183 and the difference
// of 3.3333 and 3.3333 cancel to a zero whose sign depends on the rounding mode. Moving one value
// breaks up such a pair.
const Rows left_values{{0.7853, -1.3371, 0.0, inf, 2.7183},
                       {-0.0, 5.1234, nan, -0.3139, 1.9999},
                       {3.3333, 0.1, -7.77, 0.0, 1.0004}};
const Rows right_values{{1.1111, 0.3, 0.0, inf, -2.7183},
                        {0.0, -9.87, 1.5, 1e-3, 0.0},
                        {3.3333, nan, -inf, -4.2, 1.0004}};
// At 11 bits the numbers from 1 to 2 are 1/1024 apart, so this one lies strictly between 1264/1024
// = 1.234375 and 1265/1024 = 1.2353515625. A form that rounds the scalar before using it therefore
// works with a different number.
constexpr double scalar = 1.23456789;
// This is also the precision to which the forms on plain doubles first round an operand, so
// rounded() has to use the same constant.
constexpr int result_prec = 11;

// The operands of one call, in every form.
struct Call {
    mpfr_rnd_t rnd;
    int order_a;
    int order_b;
    Matrix rop;
    // The initialisers from here on read order_a and order_b, which must therefore be declared
    // before them. Both precisions exceed the 53 bits of a double, so the matrices can hold the
    // table values exactly.
    Matrix op1{left_values, 80, order_a};
    Matrix op2{right_values, 70, order_b};
    // The same values as plain doubles. Such an array carries no layout of its own, so a call also
    // has to pass order_a or order_b.
    std::vector<double> a = flattened(left_values, order_a);
    std::vector<double> b = flattened(right_values, order_b);
    Number s{scalar};
};

// Sets the element expected from the left and right values at its place.
using Expect = std::function<void(mpfr_ptr expected, double x, double y, mpfr_rnd_t rnd)>;

// Runs one function in each mode and layout and compares the whole result with one built element
// by element. The comparison goes through text because, as numbers, nan differs from itself and -0
// equals 0, whereas as text nan matches nan and -0 does not match 0. The ASSERT leaves this
// function at the first mismatch, so the caller still goes on to its next function.
void check(const std::string& name, const std::function<int(Call&)>& run, const Expect& expect)
{
    for (const mpfr_rnd_t rnd : all_modes) {
        // Bits 0, 1 and 2 are the storage orders of the left operand, the right operand and the
        // result. For orders = 6, binary 110, order_a is 0, order_b is 1 and the result has order
        // 1.
        for (int orders = 0; orders < 8; ++orders) {
            Call call{rnd, orders & 1, orders >> 1 & 1, Matrix(3, 5, result_prec, orders >> 2)};
            // Zero is expected although the tables contain nan and divisions by zero: those show
            // in the elements, not in the return value.
            EXPECT_EQ(run(call), 0) << name;
            // Filled by row and column rather than by storage position, so it can keep one layout
            // while that of the result varies.
            Matrix expected(3, 5, result_prec);
            for_each_place(expected, [&](unsigned r, unsigned c) {
                expect(at(expected, r, c), left_values[r][c], right_values[r][c], rnd);
            });
            ASSERT_EQ(text(call.rop), text(expected))
                << name << ", mode " << rnd << ", orders " << orders;
        }
    }
}

using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Gives the value that x takes when it is stored at the precision of the result. Eleven bits fit
// in a double, so reading the number back changes nothing and only the first step rounds. For
// 1.0004, MPFR_RNDU gives 1.0009765625 and MPFR_RNDD gives 1.
double rounded(double x, mpfr_rnd_t rnd)
{
    Number narrow(0, result_prec);
    mpfr_set_d(narrow, x, rnd);
    return mpfr_get_d(narrow, MPFR_RNDN);
}

// What a form takes as an operand of the MPFR operation.
enum Takes { left, right, the_scalar, rounded_left, rounded_scalar };

Expect binary(Binary operation, Takes first, Takes second)
{
    // The captures are copies because the parameters are gone by the time check() calls this.
    return [=](mpfr_ptr expected, double x, double y, mpfr_rnd_t rnd) {
        // The enumerators of Takes index this array, so both must list the same things in the same
        // order.
        const std::array values{x, y, scalar, rounded(x, rnd), rounded(scalar, rnd)};
        operation(expected, Number(values[first]), Number(values[second]), rnd);
    };
}

template <typename Function>
struct Form {
    const char* name;
    // Function is a function type such as decltype(vek_add), so the forms in one list must have
    // identical parameter lists.
    Function* function;
    Binary operation;
};

// Checks the operations that share one argument list.
template <typename Function, typename Run>
void check_forms(std::initializer_list<Form<Function>> forms, Takes first, Takes second, Run run)
{
    // The run argument alone knows how to call the form, while first and second tell what the MPFR
    // operation gets. A mistake in either shows as a mismatch of digits. Capturing form by
    // reference works because check() is done before the loop moves on.
    for (const auto& form : forms)
        check(
            form.name, [&](Call& c) { return run(form.function, c); },
            binary(form.operation, first, second));
}

// Supplies the first two members of a table row from one spelling, so a reported name cannot
// differ from the function that ran.
#define NAMED(function) #function, function

TEST(Arithmetic, FormsWithAMatrixOrAnMpfrScalarRoundOnce)
{
    // The template argument is written out because it cannot be deduced from nested braces. The
    // forward variant is held to the same digits as vek_mul.
    check_forms<decltype(vek_add)>({{NAMED(vek_add), mpfr_add},
                                    {NAMED(vek_sub), mpfr_sub},
                                    {NAMED(vek_mul), mpfr_mul},
                                    {NAMED(vek_div), mpfr_div},
                                    {NAMED(vek_mul_forward), mpfr_mul}},
                                   left, right,
                                   [](auto f, Call& c) { return f(c.rop, c.op1, c.op2, c.rnd); });
    check_forms<decltype(vek_add_scalar)>(
        {{NAMED(vek_add_scalar), mpfr_add},
         {NAMED(vek_sub_scalar), mpfr_sub},
         {NAMED(xvek_mul_scalar), mpfr_mul},
         {NAMED(vek_div_scalar), mpfr_div},
         {NAMED(vek_mul_scalar_forward), mpfr_mul}},
        left, the_scalar, [](auto f, Call& c) { return f(c.rop, c.op1, c.s, c.rnd); });
    // The scalar is now the first operand of the MPFR operation. The lists with the scalar in
    // front contain just subtraction and division, the two operations whose result depends on the
    // order.
    check_forms<decltype(vek_scalar_sub)>(
        {{NAMED(vek_scalar_sub), mpfr_sub}, {NAMED(vek_scalar_div), mpfr_div}}, the_scalar, right,
        [](auto f, Call& c) { return f(c.rop, c.s, c.op2, c.rnd); });
    // The double has to enter with its full value. Under MPFR_RNDZ, 1.9999 + 1.23456789 =
    // 3.2344... gives 1656/512 = 3.234375. A scalar first cut to 1.234375 would lead to 3.234275
    // and so to 1655/512 = 3.232421875.
    check_forms<decltype(vek_add_scalar_double)>(
        {{NAMED(vek_add_scalar_double), mpfr_add},
         {NAMED(vek_sub_scalar_double), mpfr_sub},
         {NAMED(vek_mul_scalar_double), mpfr_mul},
         {NAMED(vek_div_scalar_double), mpfr_div}},
        left, the_scalar, [](auto f, Call& c) { return f(c.rop, c.op1, scalar, c.rnd); });
    check_forms<decltype(vek_scalar_double_sub)>(
        {{NAMED(vek_scalar_double_sub), mpfr_sub}, {NAMED(vek_scalar_double_div), mpfr_div}},
        the_scalar, right, [](auto f, Call& c) { return f(c.rop, scalar, c.op2, c.rnd); });
    check_forms<decltype(vek_double_add_scalar)>(
        {{NAMED(vek_double_add_scalar), mpfr_add},
         {NAMED(vek_double_sub_scalar), mpfr_sub},
         {NAMED(vek_double_mul_scalar), mpfr_mul},
         {NAMED(vek_double_div_scalar), mpfr_div}},
        left, the_scalar,
        [](auto f, Call& c) { return f(c.rop, c.a.data(), c.order_a, c.s, c.rnd); });
    check_forms<decltype(vek_scalar_sub_double)>(
        {{NAMED(vek_scalar_sub_double), mpfr_sub}, {NAMED(vek_scalar_div_double), mpfr_div}},
        the_scalar, right,
        [](auto f, Call& c) { return f(c.rop, c.s, c.b.data(), c.order_b, c.rnd); });
    check_forms<decltype(vek_add_double)>(
        {{NAMED(vek_add_double), mpfr_add},
         {NAMED(vek_sub_double), mpfr_sub},
         {NAMED(vek_mul_double), mpfr_mul},
         {NAMED(vek_div_double), mpfr_div}},
        left, right, [](auto f, Call& c) { return f(c.rop, c.op1, c.b.data(), c.order_b, c.rnd); });
    // The storage order of the array comes after the matrix here, not directly after the array as
    // in the other forms.
    check_forms<decltype(vek_double_sub)>(
        {{NAMED(vek_double_sub), mpfr_sub}, {NAMED(vek_double_div), mpfr_div}}, left, right,
        [](auto f, Call& c) { return f(c.rop, c.a.data(), c.op2, c.order_a, c.rnd); });
}

TEST(Arithmetic, FormsWithNothingButDoublesRoundOneOperandFirst)
{
    // With two arrays it is the left one whose elements are first rounded to the precision and
    // mode of the result; the right one enters exactly.
    check_forms<decltype(vek_double_add_double)>({{NAMED(vek_double_add_double), mpfr_add},
                                                  {NAMED(vek_double_sub_double), mpfr_sub},
                                                  {NAMED(vek_double_mul_double), mpfr_mul},
                                                  {NAMED(vek_double_div_double), mpfr_div}},
                                                 rounded_left, right, [](auto f, Call& c) {
                                                     return f(c.rop, c.a.data(), c.order_a,
                                                              c.b.data(), c.order_b, c.rnd);
                                                 });
    // With a scalar it is the scalar that is rounded first, even on the right. The sum 1.9999 +
    // 1.23456789 under MPFR_RNDZ is therefore expected to be 3.232421875 here, not 3.234375 as in
    // the matrix form.
    check_forms<decltype(vek_double_add_scalar_double)>(
        {{NAMED(vek_double_add_scalar_double), mpfr_add},
         {NAMED(vek_double_sub_scalar_double), mpfr_sub},
         {NAMED(vek_double_mul_scalar_double), mpfr_mul},
         {NAMED(vek_double_div_scalar_double), mpfr_div}},
        left, rounded_scalar,
        [](auto f, Call& c) { return f(c.rop, c.a.data(), c.order_a, scalar, c.rnd); });
    check_forms<decltype(vek_scalar_double_sub_double)>(
        {{NAMED(vek_scalar_double_sub_double), mpfr_sub},
         {NAMED(vek_scalar_double_div_double), mpfr_div}},
        rounded_scalar, right,
        [](auto f, Call& c) { return f(c.rop, scalar, c.b.data(), c.order_b, c.rnd); });
}

// The scalar points into the matrix that is being overwritten. In vek_div_scalar with the scalar
// at the first place, sqrt 2 becomes 1; a function that read it again would then leave sqrt 8 as
// it is instead of giving 2. Each place is tried, because elements written before the scalar's own
// would not show the error.
TEST(Arithmetic, AScalarThatIsAnElementOfTheResultKeepsItsValueAtTheCall)
{
    // Being static, the array can be used by the lambdas below without a capture, which they need
    // in order to convert to function pointers.
    static constexpr std::array a{3.0, 5.0, 7.0, 9.0};
    const struct {
        const char* name;
        int (*run)(vek_t* m, mpfr_srcptr s);
    } forms[] = {
        {"vek_div_scalar", [](auto m, auto s) { return vek_div_scalar(m, m, s, MPFR_RNDN); }},
        {"vek_scalar_sub", [](auto m, auto s) { return vek_scalar_sub(m, s, m, MPFR_RNDN); }},
        {"vek_pow", [](auto m, auto s) { return vek_pow(m, m, s, MPFR_RNDN); }},
        {"vek_double_div_scalar",
         [](auto m, auto s) { return vek_double_div_scalar(m, a.data(), 0, s, MPFR_RNDN); }},
        {"vek_scalar_sub_double",
         [](auto m, auto s) { return vek_scalar_sub_double(m, s, a.data(), 1, MPFR_RNDN); }},
    };
    for (const auto& [name, run] : forms) {
        for (const int order : both_orders) {
            for (unsigned k = 0; k < 4; ++k) {
                Matrix m({{2, 8}, {5, 3}}, 100, order);
                vek_sqrt(m, m, MPFR_RNDN); // so that a narrower copy of the scalar would show
                Matrix expected(2, 2, 100);
                vek_copy(expected, m);
                // Has the 100 bits of the matrix, so the copy is exact. It must be taken before
                // the second run, which overwrites the element.
                Number apart(0, 100);
                mpfr_set(apart, at(m, k / 2, k % 2), MPFR_RNDN);
                run(expected, apart);
                run(m, at(m, k / 2, k % 2));
                EXPECT_EQ(text(m), text(expected)) << name << ", order " << order << ", at " << k;
            }
        }
    }
}

TEST(Functions, MatrixFormsRoundOnceAndDoubleFormsTwice)
{
    const struct {
        const char* name;
        decltype(&vek_sin) of_matrix;
        Unary reference;
        // Stays null for the functions that have no form on doubles in this table, and the loop
        // then skips the second check.
        decltype(&vek_sin_double) of_doubles = nullptr;
    } functions[] = {
        {NAMED(vek_abs), mpfr_abs, vek_abs_double},
        {NAMED(vek_neg), mpfr_neg, vek_neg_double},
        {NAMED(vek_sqrt), mpfr_sqrt, vek_sqrt_double},
        {NAMED(vek_exp), mpfr_exp, vek_exp_double},
        {NAMED(vek_exp2), mpfr_exp2, vek_exp2_double},
        {NAMED(vek_exp10), mpfr_exp10, vek_exp10_double},
        {NAMED(vek_log), mpfr_log, vek_log_double},
        {NAMED(vek_log2), mpfr_log2, vek_log2_double},
        {NAMED(vek_log10), mpfr_log10, vek_log10_double},
        {NAMED(vek_sin), mpfr_sin, vek_sin_double},
        {NAMED(xvek_cos), mpfr_cos, vek_cos_double},
        {NAMED(vek_tan), mpfr_tan, vek_tan_double},
        {NAMED(vek_sec), mpfr_sec, vek_sec_double},
        {NAMED(vek_csc), mpfr_csc, vek_csc_double},
        {NAMED(vek_cot), mpfr_cot, vek_cot_double},
        {NAMED(vek_asin), mpfr_asin, vek_asin_double},
        {NAMED(vek_acos), mpfr_acos, vek_acos_double},
        {NAMED(vek_atan), mpfr_atan, vek_atan_double},
        {NAMED(vek_sinh), mpfr_sinh, vek_sinh_double},
        {NAMED(vek_cosh), mpfr_cosh, vek_cosh_double},
        {NAMED(vek_tanh), mpfr_tanh, vek_tanh_double},
        {NAMED(vek_sech), mpfr_sech, vek_sech_double},
        {NAMED(vek_csch), mpfr_csch, vek_csch_double},
        {NAMED(vek_coth), mpfr_coth, vek_coth_double},
        {NAMED(vek_asinh), mpfr_asinh, vek_asinh_double},
        {NAMED(vek_acosh), mpfr_acosh, vek_acosh_double},
        {NAMED(vek_atanh), mpfr_atanh, vek_atanh_double},
        {NAMED(vek_log1p), mpfr_log1p},
        {NAMED(vek_expm1), mpfr_expm1},
        {NAMED(vek_eint), mpfr_eint},
        {NAMED(vek_li2), mpfr_li2},
        {NAMED(vek_lngamma), mpfr_lngamma},
        {NAMED(vek_zeta), mpfr_zeta},
        {NAMED(vek_erf), mpfr_erf},
        {NAMED(vek_erfc), mpfr_erfc},
        {NAMED(vek_j0), mpfr_j0},
        {NAMED(vek_j1), mpfr_j1},
        {NAMED(vek_y0), mpfr_y0},
        {NAMED(vek_y1), mpfr_y1},
        {NAMED(vek_cbrt), mpfr_cbrt},
        {NAMED(vek_rec_sqrt), mpfr_rec_sqrt},
        {NAMED(vek_sqr), mpfr_sqr},
    };
    // The matrix form must round once, straight from the exact element to the result.
    for (const auto& f : functions) {
        check(
            f.name, [&](Call& c) { return f.of_matrix(c.rop, c.op1, c.rnd); },
            [&](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) { f.reference(e, Number(x), rnd); });
        // The form on doubles rounds the argument to the result's precision and then rounds the
        // function value. Negating 1.0004 under MPFR_RNDU shows the difference: the matrix form
        // gives -1, while this one first goes up to 1.0009765625 and returns -1.0009765625.
        if (f.of_doubles)
            check(
                std::string("double form of ") + f.name,
                [&](Call& c) { return f.of_doubles(c.rop, c.a.data(), c.order_a, c.rnd); },
                [&](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) {
                    f.reference(e, Number(rounded(x, rnd)), rnd);
                });
    }
}

TEST(Functions, AnExtraOperandTakesItsPlace)
{
    // For an odd order, the function of order -3 is the negative of that of order 3, so losing the
    // sign of the order would show. The same holds for vek_yn.
    check(
        "vek_jn", [](Call& c) { return vek_jn(c.rop, -3, c.op1, c.rnd); },
        [](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) { mpfr_jn(e, -3, Number(x), rnd); });
    check(
        "vek_yn", [](Call& c) { return vek_yn(c.rop, -3, c.op1, c.rnd); },
        [](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) { mpfr_yn(e, -3, Number(x), rnd); });
    check(
        "vek_pow", [](Call& c) { return vek_pow(c.rop, c.op1, c.s, c.rnd); },
        [](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) {
            mpfr_pow(e, Number(x), Number(scalar), rnd);
        });
    check(
        "vek_pow_ui_mpfr", [](Call& c) { return vek_pow_ui_mpfr(c.rop, c.op1, 5, c.rnd); },
        [](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) { mpfr_pow_ui(e, Number(x), 5, rnd); });
    // A negative exponent also turns the zeros of the table into infinities, with the sign of the
    // zero kept because the exponent is odd.
    check(
        "vek_pow_si", [](Call& c) { return vek_pow_si(c.rop, c.op1, -3, c.rnd); },
        [](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) { mpfr_pow_si(e, Number(x), -3, rnd); });
    // The integer is the base here and comes before the matrix, as in mpfr_ui_pow.
    check(
        "vek_ui_pow", [](Call& c) { return vek_ui_pow(c.rop, 3, c.op1, c.rnd); },
        [](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) { mpfr_ui_pow(e, 3, Number(x), rnd); });
    // An odd root is defined for the negative elements and keeps the sign of -0. Even roots treat
    // -0 differently from mpfr_rootn_ui and have their own test below.
    check(
        "vek_root", [](Call& c) { return vek_root(c.rop, c.op1, 5, c.rnd); },
        [](mpfr_ptr e, double x, double, mpfr_rnd_t rnd) { mpfr_rootn_ui(e, Number(x), 5, rnd); });
}

// mpfr_rootn_ui returns +0 for an even root of -0, so it cannot serve as the reference and the
// expected text is written out. Source and target are the same matrix, so the sign has to survive
// the overwriting.
TEST(Functions, AnEvenRootInPlaceKeepsTheSignOfZero)
{
    Matrix m({{-0.0, 0.0, 81, -81}});
    vek_root(m, m, 4, MPFR_RNDN);
    EXPECT_EQ(text(m), "-0 0 3 nan");
    // Works on the result of the first call, -0 0 3 nan. The zeroth root is nan for zeros and
    // ordinary numbers alike.
    vek_root(m, m, 0, MPFR_RNDN);
    EXPECT_EQ(text(m), "nan nan nan nan");
}

} // namespace
} // namespace test
