// Call forms and the choices that the routines make. Which library function each command reaches is
// checked in Scilab itself.

#include "tests/support/workspace.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

// The pointers own nothing, so text built at run time has to outlive the call of expect.
struct Case {
    const char* statements;
    const char* expression;
    const char* expected;
};

// Each case starts afresh. The numbers of 2 bits are 1, 1.5, 2, 3, 4, 6, 8, ...
void expect(std::initializer_list<Case> cases)
{
    for (const auto& [statements, expression, expected] : cases) {
        Workspace w;
        // T is a second header over the elements of A, transposed in place: it shows [1 3; 2 4],
        // and a write through either is seen in both. NARROW makes rounding visible in small
        // numbers.
        w.run(
            "A = vek_init2([1 2; 3 4], 53) W = vek_init2([1 2 3; 4 5 6], 53) C = vek_init(2, 2, 53) "
            "S = vek_init(1, 1, 53) NARROW = vek_init(1, 1, 2) T = A vek_transpose(T, T)");
        EXPECT_EQ(w.run(statements).text, "") << statements;
        EXPECT_EQ(w.value(expression), expected) << statements << " then " << expression;
    }
}

TEST(Results, FillsTellTheirFormsApartByTypeAndIgnoreSurplusArguments)
{
    // At 2 bits pi becomes 3 to nearest and 4 upward, so 3 shows that 'u' was not taken as the
    // rounding, as happens once another argument follows it. vek_eye(T) reaches A through the
    // shared elements, while vek_copy gives B its own.
    expect({
        {"", "vek_const_pi(1, 2, 2, 'u')", "4 4"},
        {"", "vek_const_pi(2, 'u')", "4"},
        {"", "vek_const_pi(2, 'u', 7)", "3"},
        {"", "vek_const_pi(2, 3, 'u', 'q')", "3"},
        {"vek_const_pi(NARROW, 'u')", "NARROW", "4"},
        {"vek_const_pi(NARROW, 'u', 'u')", "NARROW", "3"},
        {"vek_eye(T)", "A", "1 0; 0 1"},
        {"", "vek_ones(A)", "none"},
        {"", "vek_init2(T, 2)", "1 3; 2 4"},
        {"B = vek_copy(T) vek_zeros(A)", "B", "1 3; 2 4"},
    });
}

TEST(Results, TheRandomSequenceIsUnseededAndRoundsToNearest)
{
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    // In a process of its own, since the module's state cannot be reset.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto draws_match = [&] {
        Workspace w;
        // The call with 'q' must use up no numbers, or the later draws would be shifted. 'd' and
        // 'u' must change nothing, since the reference values are rounded to nearest at the same 9
        // bits.
        w.run(
            "vek_urandom(1, 1, 9, 'q') A = vek_urandom(3, 2, 9, 'd') B = vek_init(6, 1, 9) vek_urandom(B, 'u')");
        vek_scoped_mpfr expected(9);
        bool all_match = true;
        for (const char* name : {"A", "B"}) {
            for (int k = 0; k < 6; ++k) {
                mpfr_urandom(expected, state, MPFR_RNDN);
                all_match &= mpfr_equal_p(expected, header_of(w[name])->_vek_mpfr_array + k) != 0;
            }
        }
        return all_match;
    };
    // The lambda runs only in the child, whose exit code carries the answer back. In the
    // threadsafe style the child starts the program afresh, so draws made by other tests cannot
    // shift the sequence.
    EXPECT_EXIT(std::_Exit(draws_match() ? 0 : 1), testing::ExitedWithCode(0), "");
    gmp_randclear(state);
}

TEST(Results, ArithmeticRoundsTheScalarDoubleFirstOnlyBesideDoubles)
{
    // At 2 bits 5 is a tie between 4 and 6 and goes to 4, the even significand. So 5 + 1 gives 4
    // if the 5 is rounded first (4 + 1 = 5, again 4) and 6 if not. Of two scalars or two arrays
    // the first is rounded, beside an array the scalar, and beside a multiprecision matrix the
    // double is used whole.
    expect({
        {"vek_add(NARROW, 5, 1)", "NARROW", "4"},
        {"vek_add(NARROW, 1, 5)", "NARROW", "6"},
        {"vek_sub(NARROW, 5, -1)", "NARROW", "4"},
        {"vek_add(NARROW, 5, vek_ones(2))", "NARROW", "6"},
        {"vek_add(NARROW, vek_ones(2), 5)", "NARROW", "6"},
        {"R = vek_init(1, 2, 2) vek_add(R, [5 1], [1 5])", "R", "4 6"},
        {"R = vek_init(1, 2, 2) vek_add(R, [1 1], 5)", "R", "4 4"},
        {"R = vek_init(1, 2, 2) vek_div(R, [5 -5], 2, 'z')", "R", "2 -2"},
        {"R = vek_init(1, 2, 2) vek_div(R, [5 -5], 2, 'u')", "R", "3 -2"},
        {"R = vek_init(1, 2, 2) vek_mul(R, [5 -5], 1, 'd')", "R", "4 -6"},
    });
}

TEST(Results, TheLetterDirectsTheRoundingWhateverTheOperandsAre)
{
    // The exact results lie strictly between two numbers of 2 bits, so 'd' and 'u' must give
    // different answers: 3 + 8 = 11 becomes 8 or 12.
    const std::string operands =
        "R = vek_init(1, 2, 2) EIGHT = vek_init2(8, 53) THREE = vek_init2(3, 53) "
        "EIGHTS = vek_init2([8 8], 53) THREES = vek_init2([3 3], 53) ";
    const struct {
        const char* command;
        const char* arguments;
        const char* down;
        const char* up;
    } cases[] = {
        {"vek_div", "EIGHTS, THREES", "2 2", "3 3"}, // 2.67
        {"vek_div", "EIGHTS, THREE", "2 2", "3 3"},
        {"vek_div", "EIGHTS, [3 3]", "2 2", "3 3"},
        {"vek_div", "EIGHTS, 3", "2 2", "3 3"},
        {"vek_div", "EIGHT, THREES", "2 2", "3 3"},
        {"vek_div", "EIGHT, [3 3]", "2 2", "3 3"},
        {"vek_div", "[8 8], THREES", "2 2", "3 3"},
        {"vek_div", "[8 8], THREE", "2 2", "3 3"},
        {"vek_div", "[8 8], [3 3]", "2 2", "3 3"},
        {"vek_div", "[8 8], 3", "2 2", "3 3"},
        {"vek_div", "8, THREES", "2 2", "3 3"},
        {"vek_div", "8, [3 3]", "2 2", "3 3"},
        {"vek_add", "EIGHT, THREES", "8 8", "12 12"},   // 11, with the operands exchanged
        {"vek_sqrt", "EIGHTS", "2 2", "3 3"},           // 2.83
        {"vek_sqrt", "[8 8]", "2 2", "3 3"},            // the same
        {"vek_sinh", "THREES", "8 8", "12 12"},         // 10.02
        {"vek_pow", "THREES, THREE", "24 24", "32 32"}, // 27
        {"vek_pow", "THREES, 3", "24 24", "32 32"},
    };
    for (const auto& [command, arguments, down, up] : cases) {
        const std::string call = operands + command + "(R, " + arguments;
        // The temporary strings live until the end of this full expression, which covers the whole
        // call; pointers kept beyond it would dangle.
        expect({{(call + ", 'd')").c_str(), "R", down}, {(call + ", 'u')").c_str(), "R", up}});
    }
}

// 7.5 becomes 6 toward zero or downward, and 5 becomes 6 upward.
TEST(Results, CommandsWithoutALetterRoundToNearest)
{
    // The operands hold 7.5 and 5 exactly and the products multiply by one, so the only rounding
    // is the one into 2 bits.
    expect({
        {"vek_get_ele(NARROW, vek_init2(7.5, 53), 1, 1)", "NARROW", "8"},
        {"vek_transpose(NARROW, vek_init2(7.5, 53))", "NARROW", "8"},
        {"vek_max(NARROW, vek_init2([1 7.5], 53))", "NARROW", "8"},
        {"R = vek_init(1, 2, 2) vek_max(R, vek_init2([7.5 5], 53), 'c')", "R", "8 4"},
        {"B = vek_init2([7.5 5], 53)", "vek_init2(B, 2)", "8 4"},
        {"R = vek_init(1, 2, 2) vek_mat_mul(R, vek_ones(53), [7.5 5])", "R", "8 4"},
        {"R = vek_init(2, 1, 2) vek_mat_mul(R, [7.5; 5], vek_ones(53))", "R", "8; 4"},
        {"B = vek_init2(7.5, 53) vek_mat_mul(NARROW, B, vek_ones(53))", "NARROW", "8"},
    });
}

TEST(Results, AnOperandThatIsTheResultTransposedIsReadBeforeItIsOverwritten)
{
    // Written straight into A, vek_add(A, A, T) would store 2 + 3 = 5 over the 2 that T still has
    // to supply, and the next sum would be 3 + 5 = 8 instead of 5. The setup makes five matrices
    // and T shares A's elements, so a count of 5 means that no temporary stays behind.
    expect({
        {"vek_add(A, A, T)", "A", "2 5; 5 8"},
        {"vek_sub(T, A, T)", "T", "0 -1; 1 0"},
        {"vek_mul(A, T, T)", "A", "1 9; 4 16"},
        {"vek_neg(A, T)", "A", "-1 -3; -2 -4"},
        {"vek_pow(A, T, 2)", "A", "1 9; 4 16"},
        {"vek_sin(C, T) vek_sin(A, T)", "vek_isequal(A, C)", "1"},
        {"vek_add(A, T, T)", "zux_alloc_count()", "5"},
    });
}

TEST(Results, LuLeavesTheHeadersAloneAndFactorsWhatItsOperandShows)
{
    // The first argument receives the upper factor, the second the lower. By default T is [1 0; 2
    // 1] * [1 3; 0 -2]. With 'crout' and 'crouts' the upper factor has the unit diagonal and
    // stands on the left: [1 0.75; 0 1] * [-0.5 0; 2 4] is T again. V shares U's elements, so it
    // shows the factor only if U is filled in place.
    expect({
        {"U = vek_copy(C) V = U vek_lu(U, C, T)", "V", "1 3; 0 -2"},
        {"vek_lu(A, C, T, 'doolit')", "A", "1 3; 0 -2"},
        {"vek_lu(A, C, A)", "A", "1 2; 0 -2"},
        {"vek_lu(C, A, A)", "A", "1 0; 3 1"},
        {"vek_lu(C, A, T, 'crouts')", "A", "-0.5 0; 2 4"},
        {"U = vek_init(2, 2, 9) vek_lu(U, C, A, 'crout')", "U", "1 0.5; 0 1"},
    });
}

TEST(Results, ElementsAreReadAndWrittenWhereTheScriptSeesThem)
{
    // An index is cut to a whole number: 2.9 reads column 2, whose 5 becomes 4. Sequential indices
    // run down the columns unless 'r' is given. Text does not pass through a double:
    // 5.000000000000000000001 lies above the tie and gives 6. An element can hold 1e400, but a
    // double overflows to infinity or, with 'z', stays finite.
    expect({
        {"vek_get_ele(NARROW, W, 2, 2.9)", "NARROW", "4"},
        {"vek_get_ele_seq(S, T, 2)", "S", "2"},
        {"vek_get_ele_seq(S, W, 2, 'r')", "S", "2"},
        {"vek_set_ele_seq(W, '0x1p-2', 3, 'r')", "W", "1 2 0.25; 4 5 6"},
        {"vek_set_ele_seq(W, -inf, 3, 'c')", "W", "1 -inf 3; 4 5 6"},
        {"vek_set_ele(T, vek_ones(99), 2, 1)", "A", "1 1; 3 4"},
        {"P = vek_const_pi(200) R = vek_ones(200) vek_set_ele(R, P, 1, 1)", "vek_equal(R, P)", "1"},
        {"vek_set_ele(NARROW, '5.000000000000000000001', 1, 1)", "NARROW", "6"},
        {"vek_set_ele(S, '1e400', 1, 1)", "vek_isinf(vek_todouble(S))", "1"},
        {"vek_set_ele(S, '1e400', 1, 1)", "vek_isinf(vek_todouble(S, 'z'))", "0"},
        {"R = vek_init(3, 2, 2) vek_transpose(R, W)", "R", "1 4; 2 4; 3 6"},
        {"vek_transpose(T, A)", "T", "1 3; 2 4"},
        {"V = W vek_transpose(V, V) vek_transpose(W, V)", "W", "1 2 3; 4 5 6"},
    });
}

TEST(Results, EqualityCoversDoublesAndFollowsTheMargin)
{
    // A difference equal to the margin passes, as 0.5 does here, and the sign of the margin is
    // ignored. Equal infinities pass although their difference is NaN. A 0 from vek_cmp_ele can
    // mean unordered as well as equal.
    expect({
        {"", "vek_isequal([1 2], [1 2])", "1"},
        {"", "vek_isequal([1 nan], [1 nan])", "0"},
        {"", "vek_isequal([1 2], [1; 2])", "0"},
        {"", "vek_isequal_margin([], [], 1)", "1"},
        {"", "vek_isequal_margin([1 inf], [1.5 inf], 0.5)", "1"},
        {"", "vek_isequal_margin([1 2], [1.5 2], 0.4)", "0"},
        {"", "vek_isequal_margin(1, 2, nan)", "0"},
        {"", "vek_isequal_margin(A, T, vek_ones(2))", "1"},
        {"", "vek_isequal_margin([1 2; 3 5], A, -1)", "1"},
        {"", "vek_isequal_margin(A, T, 'exactly')", "0"},
        {"", "vek_isequal_margin(A, A, 'exactly')", "1"},
        {"", "vek_isinf([nan -inf 1])", "0 1 0"},
        {"vek_set_ele(S, nan, 1, 1)", "vek_cmp_ele(A, S, 1, 1, 1, 1)", "0"},
    });
}

TEST(Results, SearchesAndPowersTakeTheirOddForms)
{
    // Without a result operand vek_max gives positions: row 2 and column 3 for the 6, or with 'c'
    // the row for each column. The exponent 5 goes to nearest in spite of 'u'; rounded up to 6 it
    // would give 64.
    expect({
        {"", "vek_max(W, 5)", "2 3"},
        {"", "vek_max(W, 5, 'c')", "2 2 2"},
        {"", "vek_row_min(W, 1.7, 'x')", "1"},
        {"vek_col_max(NARROW, W, 2)", "NARROW", "4"},
        {"R = vek_init(1, 2, 53) vek_max(R, W, 'r')", "R", "3 6"},
        // The double exponent becomes 4 at the result's precision; the matrix one stays 5.
        {"vek_pow(NARROW, vek_init2(2, 53), 5, 'u')", "NARROW", "16"},
        {"E = vek_init2(5, 53) vek_pow(NARROW, vek_init2(2, 53), E)", "NARROW", "32"},
        {"vek_set_ele(NARROW, 2, 1, 1) vek_sqrt(NARROW, 'z')", "NARROW", "1"},
        {"vek_cos(NARROW, 1, 'u')", "NARROW", "0.75"},
    });
}

TEST(Results, SettingsKeepTheWidthOnlyForTheModesThatHaveNone)
{
    // Numbers are cut toward zero, 9.9 to 9 and -0.5 to 0, and a third one is ignored. Mode 2 of
    // vek_format and mode -1 of vek_sformat take no width, so the 20, the NaN and the 3 are
    // dropped.
    expect({
        {"vek_format([1.5 9.9 77])", "vek_format()", "1 9"},
        {"vek_format([2; 20])", "vek_format()", "2 8"},
        {"vek_format('i', nan)", "vek_format()", "2 8"},
        {"vek_format('e', 1000)", "vek_format()", "1 1000"},
        {"vek_sformat([-0.5 5])", "vek_sformat()", "0 5"},
        {"vek_sformat('e', 12) vek_sformat([-1 3])", "vek_sformat()", "-1 12"},
        {"vek_sformat('e', 12) vek_sformat('v', -1)", "vek_sformat()", "0 -1"},
    });
}

} // namespace
} // namespace test
