/*
 * Runs short scripts that end in vek_disp and compares the printed text exactly, blanks included.
 * The settings of vek_format and vek_sformat go first in the same script, and the workspace's line
 * width decides where a wide matrix is split into blocks of columns.
 */
#include "tests/support/workspace.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Printer, ChoosesTheNotationByTheExponentAndTheSettings)
{
    // With the default settings, plain notation covers exponents from 2^-20 up to just below 2^26
    // = 67108864; the second and third rows of large and small values sit on both sides of those
    // limits.
    const struct {
        std::string settings;
        std::string values;
        const char* printed;
    } cases[] = {
        {"", "[0 -0 nan inf -inf]", "  0. -0.  nan  inf -inf\n"},
        {"", "[1 0.5 100 -3.14159265358979]", "  1.  0.5  100. -3.1415927\n"},
        {"", "[67108863 67108864]", "  67108863.  6.711e+07\n"},
        {"", "[0x1p-20 0x1.fp-21]", "  0.000001  9.239e-07\n"},
        {"", "[0.999999999 9.99999999 1e300]", "  1.  10.  1.000e+300\n"},
        {"vek_format('e', 5)", "[-250 0]", " -2.e+02  0.\n"},
        {"vek_format('v', 30)", "0.1", "  0.10000000000000000555111512313\n"},
        {"vek_sformat('e', 12)", "1.5", "  1.5000000e+00\n"},
        {"vek_sformat('e', 12)", "[1.5 1]", "  1.5  1.\n"},
        {"vek_format('v', 10) vek_format('i', 9) vek_sformat('e', -1)", "1.5", "  1.50000e+00\n"},
        {"vek_format('i', 9)", "[1 2; 3 4]", "Size: 2 x 2\nPrecision: 53\nMemory: 208.00 B\n"},
    };
    for (const auto& [settings, values, printed] : cases)
        EXPECT_EQ(Workspace().run(settings + " vek_disp(vek_init2(" + values + ", 53))").text,
                  printed);
}

TEST(Printer, GivesMemoryInTheLargestUnitReached)
{
    Workspace w;
    w.run("vek_format('i', 9)");
    // 7552 bits are 118 limbs or 944 bytes; with 32 for the element and 48 for the block that is
    // exactly 1024.
    EXPECT_TRUE(w.run("vek_disp(vek_init(1, 1, 7552))").text.ends_with("Memory: 1.00 kiB\n"));
    EXPECT_TRUE(w.run("vek_disp(vek_init(200, 200, 53))").text.ends_with("Memory: 1.53 MiB\n"));
}

TEST(Printer, AlignsColumnsAndBreaksThemIntoBlocksThatFit)
{
    Workspace w;
    w.run("A = vek_init2([1 -200 3; 40.5 5 -6.25], 53)");
    w.line_width = 20;
    EXPECT_EQ(w.run("vek_disp(A)").text, "  1.   -200.  3.\n"
                                         "  40.5  5.   -6.25\n");
    // The longest line above has 18 characters, yet 19 already forces a break: the fit leaves two
    // spare.
    w.line_width = 19;
    EXPECT_EQ(w.run("vek_disp(A)").text, "Columns 1 through 2\n\n"
                                         "  1.   -200.\n"
                                         "  40.5  5.\n"
                                         "\n\nColumns 3 through 3\n\n"
                                         "  3.\n"
                                         " -6.25\n");
    // A column wider than the line is still printed, without a heading.
    w.line_width = 1;
    EXPECT_EQ(w.run("vek_disp(vek_ones(2, 1, 53))").text, "  1.\n  1.\n");
}

} // namespace
} // namespace test
