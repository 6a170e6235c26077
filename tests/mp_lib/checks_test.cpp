/*
 * Breaks the preconditions of the matrix library one call at a time and checks what is printed
 * before the process ends. Each failing call runs in a child process, so the operands in the
 * parent stay intact and one set serves the whole table. The expected text joins the failed
 * condition, spelled as the library prints it, to the message behind it. Where a call breaks
 * several rules at once, it also fixes the order of the checks.
 */
#include "tests/support/matrices.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <functional>

namespace test {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::Eq;
using testing::KilledBySignal;

constexpr mpfr_rnd_t rnd = MPFR_RNDN;

// The text has to match the printed condition to the last blank and bracket, columns before rows.
// The arguments are the parameter names inside the library function, such as rop and op, so
// renaming one there means changing the table here.
std::string same_size(const std::string& a, const std::string& b)
{
    return "( (((" + a + ")->_vek_sizecol) == ((" + b + ")->_vek_sizecol) && ((" + a +
           ")->_vek_sizerow) == ((" + b + ")->_vek_sizerow)) )";
}

// The condition compares element arrays and not headers, so two headers over the same elements
// count as aliases too.
std::string distinct(const std::string& a, const std::string& b)
{
    return "( ((" + a + ")->_vek_mpfr_array) != ((" + b + ")->_vek_mpfr_array) )";
}

// Fits only functions whose matrix parameter is called op.
const std::string square = "( ((op)->_vek_sizerow) == ((op)->_vek_sizecol) )";

TEST(ReportDeathTest, LeavesOutWhatIsNotKnownAndAborts)
{
    // The %s must come out unchanged, which shows that the message is printed as it stands and not
    // used as a format.
    EXPECT_EXIT(vek_assert_fail_msg("f", 7, "x", "100%s\n"), KilledBySignal(SIGABRT),
                Eq("f:7:  assertion failed: x --- 100%s\n"));
    // UINT_MAX stands for an unknown line and drops the number; without a message the dashes go
    // too.
    EXPECT_DEATH(vek_assert_fail("f", UINT_MAX, "x"), Eq("f: assertion failed: x\n"));
    // Without a file name, empty here and null below, the line number 7 is left out as well.
    EXPECT_DEATH(vek_warning_fail("", 7, "m\n"), Eq(" warning: --- m\n"));
    EXPECT_DEATH(vek_warning_fail(nullptr, 7, "m\n"), Eq(" warning: --- m\n"));
}

TEST(ReportDeathTest, NamesTheSourceOfThePublicFunction)
{
    // 2x3 and 3x2 hold equally many elements, so the check has to look at the dimensions
    // themselves. The pattern leaves the line number open, so edits to the library source do not
    // break the test.
    EXPECT_DEATH(vek_tan(Matrix(2, 3, 53), Matrix(3, 2, 53), rnd),
                 ContainsRegex("^mp_lib/src/vek_trig.cpp:[0-9]+:  assertion failed: "));
}

TEST(ReportDeathTest, GivesTheFirstFailedConditionAndItsMessage)
{
    Matrix a(2, 2, 53);
    Matrix b(2, 2, 53);
    // Index 3 is valid here for a column but too large for a row, which tells the two bounds
    // apart.
    Matrix wide(2, 3, 53);
    // Differs from a in precision alone.
    Matrix fine(2, 2, 99);
    Matrix three(3, 3, 53);
    // With no rows, even the first element is out of bounds.
    Matrix empty(0, 2, 53);
    Number s(1);
    std::array<double, 9> d{};
    std::array<int, 9> out{};
    std::array<unsigned, 3> k{};
    // Upper bounds are tested before zero: vek_set_ele_zero(a, 0, 3) reports column 3 and not row
    // 0, and vek_indx_exg(a, 0, 5) reports the 5. vek_get_ele(a, 3, 3) shows the row tested before
    // the column, while vek_coord_exg finishes its first pair before the second. Operands are
    // compared with each other before the result, as in vek_sub(three, a, wide), and vek_copy
    // looks at dimensions before precision.
    const struct {
        std::function<void()> call;
        // The end of the printed condition, or nothing where the message alone is compared.
        // Warnings print no condition, so their label stands here instead.
        std::string condition;
        // Names the function that makes the check, which may lie below the one called: vek_row_max
        // with row 0 is stopped in vek_get_ele.
        const char* message;
    } cases[] = {
        {[&] { vek_copy(fine, wide); }, same_size("rop", "op"),
         "Operands differ in dimension in vek_copy()\n"},
        {[&] { vek_copy(fine, a); }, "( ((rop)->_vek_prec) == ((op)->_vek_prec) )",
         "Operands differ in precision in vek_copy()\n"},
        {[&] { vek_copy(a, a); }, distinct("rop", "op"),
         "Result operand alias the argument in vek_copy()\n"},
        {[&] { vek_clone(a, a); }, distinct("rop", "op"),
         "Result operand alias the argument in vek_clone()\n"},
        {[&] { vek_swap(a, wide); }, same_size("op1", "op2"),
         "Operands differ in dimension in vek_swap()\n"},
        {[&] { vek_set(a, wide, rnd); }, same_size("rop", "op"),
         "Operands differ in dimension in vek_set()\n"},

        {[&] { vek_get_ele(a, 3, 3); }, "( ((vekptr)->_vek_sizerow) >= row )",
         "Row index out of bound in vek_get_ele()\n"},
        {[&] { vek_set_ele_zero(a, 0, 3); }, "( ((vekptr)->_vek_sizecol) >= col )",
         "Column index out of bound in vek_set_ele_zero()\n"},
        {[&] { vek_set_ele(a, 0, 0, s, rnd); }, "row != 0",
         "Trying to access row 0 in vek_set_ele()\n"},
        {[&] { vek_set_ele_double(a, 1, 0, 1, rnd); }, "col != 0",
         "Trying to access col 0 in vek_set_ele_double()\n"},
        {[&] { vek_set_ele_row(a, 5, s, rnd); },
         "( ((vekptr)->_vek_sizecol) * ((vekptr)->_vek_sizerow) >= indx )",
         "Index out of bound in vek_set_ele_row()\n"},
        {[&] { vek_get_ele_col(a, 0); }, "indx != 0",
         "Trying to access element 0 in vek_get_ele_col()\n"},
        {[&] { vek_full_mat_transpose(wide, wide, rnd); }, "",
         "Result operand wrong size in vek_full_mat_transpose()"},

        {[&] { vek_identity(wide, rnd); }, square,
         "Result operand is not square in vek_identity()\n"},
        {[&] { vek_rotation_2d(three, s, rnd); }, "== 2",
         "Expected 2x2 matrix in vek_rotation_2d()\n"},
        {[&] { vek_rand_int(a, 1, 0, rnd); }, "b != 0", "Modulus is zero in vek_rand_int()\n"},
        {[&] { vek_rand_int_seed(a, 1, 0, 1, rnd); }, "b != 0",
         "Modulus is zero in vek_rand_int_seed()\n"},
        {[&] { vek_geom_seq_si(empty, 1, 2, rnd); }, "",
         "Index out of bound in vek_get_ele_seq()\n"},
        {[&] { vek_str_input(a, "1 2;3 4", 53); }, "== rowcount",
         "Mismatched destination size in vek_str_input()\n"},
        {[&] { vek_str_input(a, "1 2;3;", 53); },
         " warning:", "Malformed matrix intput in vek_str_input()\n"},
        {[&] { vek_str_input(a, "1 x;3 4;", 53); },
         " warning:", "Invalid number in vek_str_input()\n"},

        {[&] { vek_sub(three, a, wide, rnd); }, same_size("op1", "op2"),
         "Operands differ in dimension in vek_sub()\n"},
        {[&] { vek_mul_forward(three, a, b, rnd); }, same_size("rop", "op1"),
         "Result operand differ in dimension in vek_mul()\n"},
        {[&] { vek_mul_scalar_forward(a, three, s, rnd); }, same_size("rop", "op1"),
         "Result operand differ in dimension in xvek_mul_scalar()\n"},
        {[&] { vek_add_double(a, wide, d.data(), 0, rnd); }, same_size("rop", "op1"),
         "Result operand differ in dimension in vek_add_double()\n"},
        {[&] { vek_double_div(a, d.data(), wide, 0, rnd); }, same_size("rop", "op2"),
         "Result operand differ in dimension in vek_double_div()\n"},
        {[&] { vek_ui_pow(a, 2, wide, rnd); }, same_size("rop", "op2"),
         "Result operand differ in dimension in vek_ui_pow()\n"},
        {[&] { vek_jn(a, 2, wide, rnd); }, same_size("rop", "op"),
         "Result operand differ in dimension in vek_jn()\n"},

        {[&] { vek_mat_mul(a, wide, wide, rnd); },
         "( ((op1)->_vek_sizecol) == ((op2)->_vek_sizerow) )",
         "Cannot multiply matrices in vek_mat_mul()\n"},
        {[&] { vek_mat_mul(a, a, wide, rnd); }, "((op2)->_vek_sizecol)",
         "Result operand wrong size in vek_mat_mul()\n"},
        {[&] { vek_mat_mul(a, a, a, rnd); }, distinct("rop", "op1"),
         "Result operand alias the first argument in vek_mat_mul()\n"},
        {[&] { vek_mat_mul(a, b, a, rnd); }, distinct("rop", "op2"),
         "Result operand alias the second argument in vek_mat_mul()\n"},
        {[&] { vek_mat_mul_double(a, b, d.data(), 3, 0, rnd); }, "== numcol2",
         "Wrong size for the result operand in vek_mat_mul_double()\n"},
        {[&] { vek_double_mat_mul(a, d.data(), 3, 0, b, rnd); }, "== numcol2",
         "Wrong size for the result operand in vek_double_mat_mul()\n"},
        {[&] { vek_inv_ipgjep(wide); }, square, "Input matrix not square in vek_inv_ipgjep()\n"},
        {[&] { vek_inv_ipgje(wide); }, square, "Input matrix not square in vek_inv_ipgje()\n"},
        {[&] { vek_inv(a, wide); }, square, "Input matrix not square in vek_inv()\n"},
        {[&] { vek_inv2(wide, a); }, same_size("rop", "op"),
         "Result operand differ in dimension in vek_inv2()\n"},
        {[&] { vek_inv(a, a); }, distinct("rop", "op"),
         "Operand alias the output operand in vek_inv()\n"},
        {[&] { vek_lu_decomp(a, wide); }, square, "Input matrix not square in vek_lu_decomp()\n"},
        {[&] { vek_lu_decomp2(wide, a); }, same_size("ropU", "op"),
         "Second result operand differ in dimension in vek_lu_decomp2()\n"},
        {[&] { vek_lu_decomp(a, a); }, distinct("ropL", "op"),
         "Second result operand alias the input operand in vek_lu_decomp()\n"},

        {[&] { vek_equal(a, wide); }, same_size("op1", "op2"),
         "Expected operands of same size in vek_equal()\n"},
        {[&] { vek_equal_abs(a, wide); }, "",
         "Expected operands of same size in vek_equal_abs()\n"},
        {[&] { vek_equal_margin(a, wide, s); }, "",
         "Expected operands of same size in vek_equal_margin()\n"},
        {[&] { vek_cmp(out.data(), 0, a, wide); }, "",
         "Operands differ in dimension in vek_cmp()\n"},
        {[&] { vek_greater_p(out.data(), 0, a, wide); }, same_size("op1", "op2"),
         "Operands differ in dimension in greater_p\n"},

        {[&] { vek_maxr(wide, a, k.data()); }, "((op)->_vek_sizerow)",
         "Operands differ in dimension in vek_maxr\n"},
        {[&] { vek_minc(wide, a, k.data()); }, "((op)->_vek_sizecol)",
         "Operands differ in dimension in vek_minc\n"},
        {[&] { vek_row_maxabs(wide, k.data(), 3); }, "( ((op)->_vek_sizerow) >= row )",
         "Row index out of bound in vek_row_maxabs\n"},
        {[&] { vek_col_minabs(a, k.data(), 3); }, "( ((op)->_vek_sizecol) >= col )",
         "Column index out of bound in vek_col_minabs\n"},
        {[&] { vek_row_max(a, k.data(), 0); }, "", "Trying to access row 0 in vek_get_ele()\n"},
        {[&] { vek_max(empty, k.data(), &k[1]); }, "", "Row index out of bound in vek_get_ele()\n"},

        {[&] { vek_coord_exg(a, 1, 3, 3, 1); }, ">= col1 )",
         "First column index out of bound in vek_coord_exg()\n"},
        {[&] { vek_indx_exg(a, 0, 5); }, ">= indx2 )",
         "Second index out of bound in vek_indx_exg()\n"},
        {[&] { vek_row_exg(a, 3, 3); }, ">= row1 )",
         "First row index out of bound in vek_row_exg()\n"},
        {[&] { vek_row_sub_double(a, 0, 3, 1, rnd); }, ">= row2 )",
         "Second row index out of bound in vek_row_sub_double()\n"},
        {[&] { vek_col_add_mpfr(a, 1, 3, s, rnd); }, ">= col2 )",
         "Second column index out of bound in vek_col_add_mpfr()\n"},
        {[&] { vek_row_div_double(wide, 3, 1, rnd); }, ">= row )",
         "Row index out of bound in vek_row_div_double()\n"},
        {[&] { vek_col_scale_mpfr(a, 0, s, rnd); }, "",
         "Trying to access col 0 in vek_get_ele()\n"},
    };
    // The start of the output stays open: file, line and whatever part of the condition the table
    // leaves out. EXPECT_DEATH also demands that the process fails, so the warnings of
    // vek_str_input must end it like the assertions do. That function counts a row at each
    // semicolon: "1 2;3 4" has one row and fails on the size, while "1 2;3;" has two and fails on
    // the missing number.
    for (const auto& c : cases)
        EXPECT_DEATH(c.call(), EndsWith(c.condition + " --- " + c.message)) << c.message;
}

} // namespace
} // namespace test
