// Every refusal: its text, its place among the command's other tests, and that nothing changes.
// Most rows have a second fault further on, so that a test out of order shows.

#include "gateway/validators.hpp"
#include "tests/support/workspace.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

// For example, wrong("size", 3, "Scalar") gives "Wrong size for argument 3. Scalar expected." and
// a line end.
std::string wrong(const char* what, int pos, const char* expected)
{
    return std::string("Wrong ") + what + " for argument " + std::to_string(pos) + ". " + expected +
           " expected.\n";
}

std::string not_matrix(int pos)
{
    return wrong("type", pos, "Multi-precision matrix");
}
std::string not_operand(int pos)
{
    return wrong("type", pos, "Double or multi-precision matrix");
}
std::string not_double(int pos)
{
    return wrong("type", pos, "Scalar double");
}
std::string not_scalar(int pos)
{
    return wrong("size", pos, "Scalar");
}
std::string letter_type(int pos)
{
    return wrong("type", pos, "Single character string");
}
std::string letter_size(int pos)
{
    return wrong("size", pos, "Single character string");
}

// The caller supplies the line end, because the output size message of vek_mat_mul has none.
std::string inconsistent(const char* how)
{
    return std::string("Inconsistent matrix operation. ") + how;
}

// Says "argument one" whichever argument is meant: vek_mul(A, W, DEAD) prints it for its third.
const std::string dead = "Warning argument one is an unallocated matrix.\n";
const std::string bad_mode =
    "Invalid rounding mode specified. Valid options : 'n', 'z', 'u', 'd'.\n";
const std::string undefined = "Function not defined for those input types.\n";
const std::string no_rows = "Number of rows must be at least 1.\n";
const std::string no_cols = "Number of columns must be at least 1.\n";
const std::string too_many = "Maximum number of elements is 4294967295.\n";
const std::string too_precise = "Maximum precision is 2147483647.\n";
const std::string bad_index = "Invalid index.\n";
// For refusals that print nothing; expect then leaves out the command's prefix too.
const std::string silence;

struct Refusal {
    std::string call;
    std::string message;
    // Most refusals leave the status at 0 even though they print a message. The rows that give 1
    // record the exceptions, so the two cannot be derived from each other.
    int status = 0;
};

class Refusals : public testing::Test {
protected:
    void SetUp() override
    {
        // The rows rely on how these differ. A, B, SAME and FINE are 2x2, W and W2 are 2x3, and S
        // is 1x1. SAME shares A's storage, FINE has 99 bits instead of 53, and DEAD is a cleared
        // header.
        w.run(
            "A = vek_init2([1 2; 3 4], 53) B = vek_init2([5 6; 7 8], 53) FINE = vek_ones(2, 2, 99)"
            "W = vek_init2([1 2 3; 4 5 6], 53) W2 = vek_copy(W) S = vek_ones(53) SAME = A "
            "DEAD = vek_ones(2, 2, 53) vek_clear(DEAD)");
        w["BOOL"] = {{host::boolean_type}, 1, 1, host::Ints{1}};
        w["TEXTS"] = {{host::string_type}, 1, 2, host::Strings{"n", "n"}};
        // A typed list like a matrix, but with another tag, so a test of the type alone lets it
        // through.
        w["LIST"] = {{host::typed_list_type},
                     2,
                     1,
                     host::Items{string("x"), doubles(1, 6, host::Doubles(6))}};
        // The host reports an error when it is asked for the data of these two.
        w["LOST"] = {{host::double_type}, 1, 1, {}};
        w["LOST_TEXT"] = {{host::string_type}, 1, 1, {}};
    }

    void expect(std::initializer_list<Refusal> refusals)
    {
        // Taken once for the whole list, so each call is compared with the state before the first.
        const std::string state = w.state();
        // A refused call may neither allocate nor sweep, so the count must stay as well.
        const int live = vek_alloc_count();
        for (const auto& [call, message, status] : refusals) {
            SCOPED_TRACE(call);
            const Outcome outcome = w.run(call);
            // The command's name is the text up to the parenthesis, and each message must start
            // with it.
            const std::string command = call.substr(0, call.find('('));
            EXPECT_EQ(outcome.text, message.empty() ? "" : command + ": " + message);
            EXPECT_EQ(outcome.count_error, "");
            EXPECT_EQ(outcome.status, status);
            EXPECT_FALSE(outcome.output);
            EXPECT_EQ(vek_alloc_count(), live);
            // Ends the list at the first change, since the later rows would run on altered
            // variables. The checks above let the list go on.
            ASSERT_EQ(w.state(), state);
        }
    }

    Workspace w;
};

TEST_F(Refusals, CountsAreTheHostsToReport)
{
    const std::pair<const char*, const char*> counts[] = {
        {"zux_alloc_count", "0"},
        {"zux_memsize", "1"},
        {"vek_format", "0 to 2"},
        {"vek_init", "3"},
        {"vek_init2", "2"},
        {"vek_copy", "1"},
        {"vek_size", "1"},
        {"vek_prec", "1"},
        {"vek_clear", "1"},
        {"vek_disp", "1"},
        {"vek_add", "3 to 4"},
        {"vek_mat_mul", "3"},
        {"vek_inv", "1"},
        {"vek_sin", "2 to 3"},
        {"vek_lu", "3 to 4"},
        {"vek_get_ele", "4"},
        {"vek_get_ele_seq", "3 to 4"},
        {"vek_set_ele", "4"},
        {"vek_set_ele_seq", "3 to 4"},
        {"vek_todouble", "1 to 2"},
        {"vek_cmp_ele", "6"},
        {"vek_cmp", "2"},
        {"vek_isequal", "2"},
        {"vek_isequal_margin", "3"},
        {"vek_isnan", "1"},
        {"vek_less", "2"},
        {"vek_transpose", "2"},
        {"vek_neg", "1 to 3"},
        {"vek_pow", "3 to 4"},
    };
    // With two outputs both calls below have a wrong output count, and the first also has too many
    // inputs. Its message names the inputs, which shows that they are tested first.
    w.outputs = 2;
    for (const auto& [command, range] : counts) {
        const std::string prefix = std::string(command) + ": Wrong number of ";
        // Seven is more than any command here takes; the largest maximum is 6, for vek_cmp_ele.
        const Outcome inputs = w.call(command, std::vector<host::Variable>(7));
        // stoul stops at the first character that is no digit, so "3 to 4" gives 3, the least
        // number of inputs accepted. Only the output count is then wrong.
        const Outcome outputs = w.call(command, std::vector<host::Variable>(std::stoul(range)));
        EXPECT_EQ(inputs.count_error, prefix + "input argument(s): " + range + " expected.\n");
        EXPECT_EQ(outputs.count_error, prefix + "output argument(s): 1 expected.\n");
        // The blank variables would be refused by type, so the lack of text shows that the command
        // never looked at them.
        EXPECT_EQ(inputs.text + outputs.text, "");
    }
}

TEST_F(Refusals, Lifecycle)
{
    const std::string not_source = wrong("type", 1, "Multi-precision or double matrix");
    // vek_init tests all types, then all sizes, then the values, and the limit on elements comes
    // after the least precision. 65536 * 65536 is 2^32, one above that limit, while 65535 * 65535
    // = 4294836225 is within it, so that row gets as far as the allocation. In vek_init2 a text
    // source is refused at once, but LIST only after the type of the precision has been tested.
    expect({
        {"vek_init([1 2], 1, 'x')", not_double(3)},
        {"vek_init(1, LOST, [])", not_double(2)},
        {"vek_init(0, [], [])", not_scalar(2)},
        {"vek_init(0.5, 0, 1)", no_rows},
        {"vek_init(inf, nan, 1)", no_cols},
        {"vek_init(inf, 1, 1.9)", "Minimum precision is 2.\n"},
        {"vek_init(inf, 1, 53)", too_many},
        {"vek_init(65536, 65536, 53)", too_many},
        {"vek_init(1, 1, 2147483648)", too_precise},
        {"vek_init(65535, 65535, 2147483647)", "No more memory.\n"},
        {"vek_init2('x', 'x')", not_source},
        {"vek_init2(LIST, 'x')", not_double(2)},
        {"vek_init2(LIST, [])", not_source},
        {"vek_init2(DEAD, [])", dead},
        {"vek_init2([], [])", "Wrong size for argument 1.\n"},
        {"vek_init2(A, [1 1])", not_scalar(2)},
        {"vek_init2(1, nan)", "Precision must be a minimum of 2.\n"},
        {"vek_init2(A, inf)", too_precise},
        {"vek_copy([1 2])", not_source},
        {"vek_copy(DEAD)", dead},
        {"vek_size(5)", not_matrix(1)},
        {"vek_prec(LIST)", not_matrix(1)},
        {"vek_clear(DEAD)", dead},
        {"zux_memsize(5)", not_matrix(1)},
        {"zux_memsize(DEAD)", dead},
    });
}

TEST_F(Refusals, Fills)
{
    // These commands count their own arguments, so this text comes from them and not from the
    // host.
    const std::string count = "Wrong number of input argument(s): 1 to 4 expected.\n";
    const std::string precision = "Precision must be 2 or higher.\n";
    const std::string square = "Identity matrix must be square.\n";
    // The forms with sizes and those with a single precision or matrix have their own order of
    // tests. In the first, 2 by 2.5 is not square, so the sizes are compared before their
    // fractions are dropped; inf by inf passes that test and fails on the number of elements. The
    // rounding letter is tested after the square rule but before the element limit, and a capital
    // 'N' is refused.
    expect({
        {"vek_ones()", count},
        {"vek_urandom(1, 1, 53, 'n', 1)", count},
        {"vek_zeros('x', 1, 53)", undefined},
        {"vek_zeros(LIST)", undefined},
        {"vek_ones(0, LOST, [])", not_scalar(2)},
        {"vek_eye(nan, 2, 1)", no_rows},
        {"vek_eye(2, 0, 1)", no_cols},
        {"vek_eye(2, 3, 1)", precision},
        {"vek_eye(2, 2.5, 53, 'q')", square},
        {"vek_const_pi(inf, 2, 53, 'N')", bad_mode},
        {"vek_const_pi(2, 2, 53, '')", letter_size(4)},
        {"vek_const_pi(2, 2, 53, LOST_TEXT)", letter_size(4)},
        {"vek_eye(inf, inf, 53)", too_many},
        {"vek_ones(1e10)", too_precise},
        {"vek_ones([1 1], 'q')", not_scalar(1)},
        {"vek_ones(1, 'q')", precision},
        {"vek_ones(2, 3)", letter_type(2)},
        {"vek_const_e(DEAD, 'q')", dead},
        {"vek_eye(W, TEXTS)", letter_size(2)},
        {"vek_eye(W)", square},
        {"vek_urandom(A, 'q')", bad_mode},
    });
}

TEST_F(Refusals, Display)
{
    const std::string pair = wrong("type", 1, "1x2 matrix");
    const std::string mode = "Invalid mode specified.\n";
    const std::string low = "Minimum width is 5.\n";
    const std::string high = "Maximum width is 1000.\n";
    // The two forms test in opposite order. A pair such as [-0.5 3] is refused for its mode before
    // its width, while a letter with a width, as in ('q', -1), is refused for the width first.
    // Mode 2 is valid for vek_format but not for vek_sformat, which in turn accepts -1.
    expect({
        {"vek_disp(1)", not_matrix(1)},
        {"vek_disp(DEAD)", dead},
        {"vek_format(1)", pair},
        {"vek_sformat('v')", pair},
        {"vek_format([-0.5 3])", mode},
        {"vek_format([nan 9])", mode},
        {"vek_sformat([2 9])", mode},
        {"vek_format([2 3])", low},
        {"vek_format([1 nan])", low},
        {"vek_sformat([0 -1])", low},
        {"vek_sformat([-1 1000.5])", high},
        {"vek_format(1, 'x')", letter_type(1)},
        {"vek_format('vv', 'x')", wrong("type", 2, "Scalar integer")},
        {"vek_format('vv', [])", letter_size(1)},
        {"vek_format('q', [])", wrong("size", 2, "Scalar integer")},
        {"vek_format('q', -1)", low},
        {"vek_sformat('n', 3)", low},
        {"vek_format('q', 1001)", high},
        {"vek_format('n', nan)", mode},
        {"vek_sformat('i', 9)", mode},
        {"vek_sformat('e', nan)", low},
    });
}

TEST_F(Refusals, Arithmetic)
{
    // When the letter is tested depends on the operands. If an operand is text, a letter of the
    // wrong type or size is reported first, but its value only after the operand. With operands of
    // plausible types, the letter waits until the sizes have been compared, so vek_add(A, S, 1, 5)
    // reports a size. A double that is not a scalar, even an empty one, must match the other
    // operand.
    expect({
        {"vek_div(1, 'x', 'x', 5)", not_matrix(1)},
        {"vek_div(A, 'x', B, 5)", letter_type(4)},
        {"vek_div(A, 'x', B, 'nz')", letter_size(4)},
        {"vek_div(A, 'x', B, 'q')", not_operand(2)},
        {"vek_sub(A, LIST, DEAD, 5)", not_operand(2)},
        {"vek_add(A, W, LOST)", not_operand(3)},
        {"vek_mul(A, W, DEAD)", dead},
        {"vek_add(A, S, 1, 5)",
         inconsistent("Second input operand and output operands differ in size.\n")},
        {"vek_add(A, W, 1)",
         inconsistent("First input operand and output operands differ in size.\n")},
        {"vek_add(A, W, W)", inconsistent("Input operands differ in sizes.\n")},
        {"vek_add(A, B, [])", inconsistent("Input operands differ in sizes.\n")},
        {"vek_add(A, B, B, 5)", letter_type(4)},
        {"vek_div(A, B, B, 'x')", bad_mode},
    });
}

TEST_F(Refusals, LinearAlgebra)
{
    // A 1x2 by 2x1 product fits the 1x1 result S, so the row with two doubles has no other fault
    // left to report. In vek_lu the algorithm word is tested before the shapes: 'doolitt' has 7
    // characters, one too many, while 'crou' is short enough but not an option. W, used three
    // times over, is neither square nor unshared, and still the word is named first.
    expect({
        {"vek_mat_mul(1, W, W)", not_matrix(1)},
        {"vek_mat_mul(A, W, 'x')", not_operand(3)},
        {"vek_mat_mul(A, [1 2], [1 2])",
         "Inconsistent matrix multiplication. Number of column of the first input operand "
         "differ from the number of row of the second intput argument\n"},
        {"vek_mat_mul(A, B, W)", inconsistent("Wrong size for the output operand.")},
        {"vek_mat_mul(A, [1 2], B)", inconsistent("Wrong size for the output operand.")},
        {"vek_mat_mul(S, [1 2], [1; 2])",
         "Matrix multiplication not supported between two matrix of double.\n"},
        {"vek_mat_mul(A, SAME, [1 2; 3 4])", "Arguments 1 and 2 must not share their storage.\n"},
        {"vek_mat_mul(A, B, SAME)", "Arguments 1 and 3 must not share their storage.\n"},
        {"vek_inv(1)", not_matrix(1)},
        {"vek_inv(W)", wrong("size", 1, "Square matrix")},
        {"vek_lu(A, W, 1)", "Wrong size for argument 2. Operand differ in size.\n"},
        {"vek_lu(A, B, 1, 1)", not_matrix(3)},
        {"vek_lu(W, W, W, 1)", wrong("type", 4, "String")},
        {"vek_lu(W, W, W, TEXTS)", wrong("size", 4, "String")},
        {"vek_lu(W, W, W, 'doolitt')",
         "Wrong length for argument 4. String longer than 6 characters.\n"},
        {"vek_lu(W, W, W, 'crou')",
         "Invalid algorithm specified. Valid options : 'crout', 'dool'.\n"},
        {"vek_lu(W, W2, W)", wrong("size", 3, "Square matrix")},
        {"vek_lu(A, SAME, B)", "Arguments 1 and 2 must not share their storage.\n"},
        {"vek_lu(FINE, A, B)", "Arguments 1 and 3 must have the same precision.\n"},
        {"vek_lu(A, FINE, B, 'crout')", "Arguments 2 and 3 must have the same precision.\n"},
    });
}

TEST_F(Refusals, Elements)
{
    const std::string bound = "Requested index is out of bound.\n";
    const std::string order = "Invalid order specified. Valid options : 'c', 'r'.\n";
    const std::string number = "String does not represent a valid number for argument 2.\n";
    // Unlike the other messages, this one ends in a blank and not in a line end.
    const std::string one_by_one = ". Multi-precision matrix of size 1x1(scalar) expected. ";
    // The order letter of the sequence commands is tested before all else and gives status 1,
    // hence the rows that have 1 where matrices belong. Indices are compared with their fractions:
    // 3.5 is out of bound for the 3 columns of W, and 7 exceeds its 6 elements. A source of an
    // unsupported type is named only once the index is valid. The result of vek_transpose(W2, W)
    // would have to be 3x2, as W is 2x3.
    expect({
        {"vek_get_ele(A, 1, 1, 1)", "Wrong size for argument 1" + one_by_one},
        {"vek_get_ele(S, 1, 'x', 1)", not_matrix(2)},
        {"vek_get_ele(S, W, [], S)", not_double(4)},
        {"vek_get_ele(S, W, 9, [])", not_scalar(4)},
        {"vek_get_ele(S, W, 3, 2)", bound},
        {"vek_get_ele(S, W, 1, 3.5)", bound},
        {"vek_get_ele(S, W, 0.5, 1)", bound},
        {"vek_get_ele_seq(1, 1, 1, 'C')", order, 1},
        {"vek_get_ele_seq(1, 1, 1, 1)", letter_type(4), 1},
        {"vek_set_ele_seq(1, 1, 1, 'cc')", letter_size(4), 1},
        {"vek_get_ele_seq(A, W, 1)", "Wrong size for argument 1" + one_by_one},
        {"vek_get_ele_seq(S, W, 7)", bound},
        {"vek_set_ele_seq(A, BOOL, [])", not_scalar(3)},
        {"vek_set_ele(A, BOOL, nan, 1)", bound},
        {"vek_set_ele(A, BOOL, 1, 1)", "Unsupported type for argument 2.\n"},
        {"vek_set_ele(A, [1 2], 1, 1)", not_scalar(2)},
        {"vek_set_ele(A, B, 1, 1)", "Wrong size for argument 2" + one_by_one},
        {"vek_set_ele(A, DEAD, 1, 1)", dead},
        {"vek_set_ele(A, TEXTS, 1, 1)", wrong("size", 2, "String scalar")},
        {"vek_set_ele(A, '1.5abc', 1, 1)", number},
        {"vek_set_ele_seq(A, '', 1)", number},
        {"vek_todouble(1, 'q')", not_matrix(1)},
        {"vek_todouble(A, 'q')", bad_mode},
        {"vek_transpose(A, 1)", not_matrix(2)},
        {"vek_transpose(W2, W)", wrong("size", 1, "Multi-precision matrix of size 3x2")},
    });
}

TEST_F(Refusals, Comparisons)
{
    const std::string sizes = inconsistent("Input operands differ in size.\n");
    // Commands of one family differ here. A difference in size gives status 1 from vek_equal and 0
    // from vek_isequal, and a cleared matrix beside an unusable operand may be refused without any
    // text, depending on which comes first. In the last two rows column 3 is missing from A, once
    // as the first element and once as the second, and the text is the same.
    expect({
        {"vek_cmp(DEAD, W)", silence},
        {"vek_less(DEAD, 'x')", silence},
        {"vek_less(LIST, DEAD)", silence},
        {"vek_less(DEAD, LIST)", dead},
        {"vek_equal(A, 1)", sizes, 1},
        {"vek_greater([1 2], [1; 2])", sizes, 1},
        {"vek_isequal(A, BOOL)", silence},
        {"vek_isequal([1 2], A)", sizes},
        {"vek_isequal_margin('x', A, [1 2])", not_scalar(3)},
        {"vek_isequal_margin(A, A, B)", not_scalar(3)},
        {"vek_isequal_margin('x', A, DEAD)", dead},
        {"vek_isinf(LIST)", wrong("type", 1, "Multi-precision or matrix of double")},
        {"vek_isnan(DEAD)", dead},
        {"vek_cmp_ele(A, 1, 'x', 1, 1, 1)", not_matrix(2)},
        {"vek_cmp_ele(A, W, [], 1, 1, 'x')", not_double(6)},
        {"vek_cmp_ele(A, W, 9, 1, [], 1)", not_scalar(5)},
        {"vek_cmp_ele(A, W, 1, 3, 1, 1)", "First element is out of bound.\n"},
        {"vek_cmp_ele(W, A, 1, 1, 1, 3)", "First element is out of bound.\n"},
    });
}

TEST_F(Refusals, Searches)
{
    const std::string scalar_result = "Wrong size for result operand. Scalar expected.\n";
    const std::string row_size = "Wrong size for row argument. Scalar expected.\n";
    // The second argument may be the operand or the letter, so vek_max(1, '') is refused for its
    // letter and vek_max(5, A) for its types. Without a letter the result must be 1x1. The
    // commands for one row or column test the result's size before the index, and an index of 2.5
    // is past the 2 rows of W because its fraction counts. Both kinds call that argument the row.
    expect({
        {"vek_max()", "Wrong number of input argument(s): 1 to 3 expected.\n"},
        {"vek_max(1, '')", letter_size(2)},
        {"vek_min(1, 1, 'm')", "Invalid operation specified. Valid options : 'r', 'c'.\n"},
        {"vek_max(DEAD, B, 7)", letter_type(3)},
        {"vek_max(5, A)", undefined},
        {"vek_max(S, LIST)", undefined},
        {"vek_maxabs(DEAD, LIST)", dead},
        {"vek_max(A, B)", scalar_result},
        {"vek_minabs(A, W, 'c')", "Wrong size for result operand.\n"},
        {"vek_row_max(A)", "Wrong number of input argument(s): 2 to 3 expected.\n"},
        {"vek_row_max(1, 'x')", undefined},
        {"vek_row_max(S, A)", row_size},
        {"vek_col_min(A, B, [1 2])", row_size},
        {"vek_col_min(A, B, 9)", scalar_result},
        {"vek_row_min(S, W, 2.5)", bad_index},
        {"vek_col_max(W, nan)", bad_index},
    });
}

TEST_F(Refusals, Functions)
{
    const std::string sizes = inconsistent("Input and output operands differ in size.\n");
    // Two groups test in opposite order: vek_exp2 refuses the letter before it compares sizes,
    // vek_tan compares sizes first. The first group also takes a letter as its second argument,
    // but only when no third follows, so vek_log2(A, 'z', 'zz') is refused for argument 2. LOST,
    // whose data cannot be read, counts as a size fault in vek_sqrt and as a type fault in
    // vek_sin. In vek_pow the letter comes before everything but the types of none of its
    // operands.
    expect({
        {"vek_neg(1, BOOL)", not_matrix(1)},
        {"vek_neg(A, LIST)",
         wrong("type", 2, "Multi-precision or Scilab matrix or single character string")},
        {"vek_log2(A, BOOL, 4)", letter_type(3)},
        {"vek_log2(A, 'z', 'zz')", wrong("type", 2, "Multi-precision or Scilab matrix")},
        {"vek_exp(A, DEAD, 'q')", dead},
        {"vek_exp2(A, W, 'q')", bad_mode},
        {"vek_log10(A, 'zz')", letter_size(2)},
        {"vek_abs(A, 1)", sizes, 1},
        {"vek_sqrt(S, LOST)", sizes, 1},
        {"vek_pow(A, 'x', 'x', 'q')", bad_mode},
        {"vek_pow(A, 'x', 'x')", not_matrix(2)},
        {"vek_pow(A, [1 2; 3 4], 2)", not_matrix(2)},
        {"vek_pow(A, W, '2')", not_operand(3)},
        {"vek_pow(A, W, LIST)", not_operand(3)},
        {"vek_pow(A, W, DEAD)", dead},
        {"vek_pow(A, W, B)", not_scalar(3)},
        {"vek_pow(A, W, 2)",
         "Inconsistent matrix operation, input and out operands differ in size.\n"},
        {"vek_sin(A, 'n')", not_operand(2)},
        {"vek_sin(S, LOST)", not_operand(2)},
        {"vek_cos(A, 'x', 'nn')", letter_size(3)},
        {"vek_tan(A, 1, 'q')", inconsistent("Input and output operands differ in sizes.\n")},
        {"vek_sinh(A, B, 'Z')", bad_mode},
    });
}

TEST_F(Refusals, RowsAndColumns)
{
    const std::string factor_size = "Wrong size for scale factor. Scalar expected.\n";
    const std::string factor_type = wrong("type", 2, "Double or multi precision scalar");
    // These commands count their own arguments too, in a slightly different wording and with a
    // single number. The matrix comes first, then the indices, and the scale factor last, so
    // vek_row_scale(W, 'x', 3) is refused for row 3 and not for the text. W has 2 rows and 3
    // columns, so a mix-up of the two limits would let that 3 pass.
    expect({
        {"vek_coord_exg(1)", "Wrong number of input arguments: 5 expected.\n"},
        {"vek_col_add(A, 1, 1)", "Wrong number of input arguments: 4 expected.\n"},
        {"vek_row_div(A, 1, 1, 1)", "Wrong number of input arguments: 3 expected.\n"},
        {"vek_row_exg(DEAD, 'x', 1)", dead},
        {"vek_coord_exg(A, [], 1, 1, S)", not_double(5)},
        {"vek_row_exg(A, 9, LOST)", "Wrong size for coordinates arguments. Scalars expected.\n"},
        {"vek_col_add(A, 'x', 9, [1 2])",
         "Wrong size for the coordinate argument. Scalar expected.\n"},
        {"vek_coord_exg(W, 1, 1, 3, 1)", bad_index},
        {"vek_row_exg(W, 0, 0)", bad_index},
        {"vek_row_scale(W, 'x', 3)", bad_index},
        {"vek_row_add(W, 1, 1, 2.5)", bad_index},
        {"vek_col_div(W, 1, inf)", bad_index},
        {"vek_row_scale(A, [1 2], 1)", factor_size},
        {"vek_col_scale(A, B, 1)", factor_size},
        {"vek_row_div(A, LIST, 1)", factor_type},
        {"vek_row_add(A, DEAD, 1, 1)", dead},
    });
}

// No command uses these yet, so they are called directly.
TEST_F(Refusals, SpareValidators)
{
    using namespace quorin;
    // Without captures these convert to the plain function pointers that call_directly takes. The
    // "f" stands in for a command's name as the prefix of each message.
    const auto same_size = [] { return check_same_size_args("f"); };
    const auto elementwise = [] { return check_elementwise_args("f", Letter::tested); };
    const auto unary = [] { return check_vek_unary_args("f", Letter::tested); };
    const auto length = [] { return check_string_arg("f", 1, 2, 3); };
    const struct {
        int (*validator)();
        std::vector<const char*> arguments;
        std::string message;
    } cases[] = {
        {same_size, {"A", "B"}, silence},
        {same_size, {"A", "BOOL"}, not_operand(2)},
        {same_size, {"A", "S"}, inconsistent("Input operands differ in sizes.\n")},
        {elementwise, {"A", "B", "B"}, silence},
        {elementwise, {"A", "B", "S"}, inconsistent("Input operands must be of the same size.\n")},
        {elementwise, {"A", "W", "W"}, inconsistent("Input and output operands differ in size.\n")},
        {unary, {"A", "B"}, silence},
        {unary, {"A", "LOST", "BOOL"}, letter_type(3)},
        {unary, {"A", "LOST"}, not_matrix(2)},
        {unary, {"A", "W"}, inconsistent("Input and output operands differ in size.\n")},
        {length,
         {"TEXT"},
         "Wrong length for argument 1. String length is outside the range [2, 3].\n"},
    };
    // One character, just below the range of 2 to 3 that the length validator is given.
    w["TEXT"] = string("x");
    for (const auto& [validator, names, message] : cases) {
        std::vector<host::Variable> arguments;
        for (const char* name : names)
            arguments.push_back(w.argument(name));
        const Outcome outcome = w.call_directly(validator, arguments);
        EXPECT_EQ(outcome.text, message.empty() ? "" : "f: " + message);
        // A validator returns 0 to let the call go on and 1 after it has printed a refusal, so
        // here, unlike in the commands above, text and status must agree.
        EXPECT_EQ(outcome.status, message.empty() ? 0 : 1) << message;
    }
}

} // namespace
} // namespace test
