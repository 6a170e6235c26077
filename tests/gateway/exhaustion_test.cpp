// Each command that needs memory, with the heap running out at each of its allocations in turn.

#include "gateway/quorin.hpp"
#include "tests/support/workspace.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace test {
namespace {

const std::string no_memory = "No more memory.\n";
const std::string host_error = "Unable to create variable in Scilab memory.\n";
// Stands for a call that ran out of memory but printed nothing.
const std::string silence;

TEST(Exhaustion, EndsInAtMostOneMessageWithNothingChangedOrLost)
{
    // Each set must match exactly what the call prints over all its failing runs.
    const std::pair<std::string, std::set<std::string>> cases[] = {
        {"vek_init(2, 2, 53)", {no_memory, silence}},
        {"vek_init2(A, 99)", {no_memory, silence}},
        {"vek_copy(A)", {no_memory, silence}},
        {"vek_const_pi(2, 2, 53)", {no_memory, silence}},
        {"vek_size(A)", {silence}},
        {"vek_todouble(A)", {silence}},
        {"vek_cmp_ele(A, A, 1, 1, 1, 1)", {silence}},
        {"zux_memsize(A)", {silence}},
        {"vek_row_max(A, 1)", {silence}},
        {"vek_format()", {host_error}},
        {"vek_less(A, T)", {host_error}},
        {"vek_isnan(A)", {host_error}},
        {"vek_max(A)", {host_error}},
        {"vek_min(A, 'r')", {no_memory, host_error}},
        {"vek_isequal_margin(1, 2, 3)", {no_memory, host_error}},
        {"vek_disp(A)", {no_memory}},
        {"vek_inv(A)", {no_memory}},
        {"vek_add(A, T, T)", {no_memory}},
        {"vek_lu(A, C, T)", {no_memory}},
        {"vek_set_ele(A, '3.14159265358979323846', 1, 1)", {no_memory}},
    };
    for (const auto& [call, messages] : cases) {
        SCOPED_TRACE(call);
        Workspace w;
        w.line_width = 20;
        // T shares the matrix of A, and C has its own, so two matrices exist before the call under
        // test.
        w.run("A = vek_init2([1e-3 2e9; 3 4], 53) T = A vek_transpose(T, T) C = vek_copy(A)");
        const std::string state = w.state();
        std::set<std::string> seen;
        // With n allocations granted, the next one fails. The loop ends at the first run that gets
        // all it asks for.
        for (std::size_t granted = 0;; ++granted) {
            w.limits.allocations = granted;
            const Outcome outcome = w.run(call);
            // The limit is lifted before the checks, which may need memory themselves.
            w.limits = {};
            if (!outcome.heap_exhausted)
                break;
            // The position of the bracket is the length of the name, and 2 more skips the colon
            // and space: for vek_init the message starts at 10. A second message would stay in the
            // text and match no expected one.
            seen.insert(outcome.text.empty() ? silence : outcome.text.substr(call.find('(') + 2));
            EXPECT_FALSE(outcome.output);
            EXPECT_EQ(w.state(), state);
            EXPECT_TRUE(allocation_list_is_whole());
            w.run("zux_stack()");
            // A third matrix would be one that the failed call left behind.
            EXPECT_EQ(vek_alloc_count(), 2);
        }
        // Equality also catches an expected message that never came.
        EXPECT_EQ(seen, messages);
    }
}

TEST(Exhaustion, WithoutAContextNoCommandRuns)
{
    Workspace w;
    // The exchange leaves a null pointer behind, not one to freed memory.
    std::free(std::exchange(host::pvApiCtx, nullptr));
    w.limits.allocations = 0;
    EXPECT_EQ(w.run("zux_donothing()").text, "zux_donothing: " + no_memory);
    w.limits = {};
    // The same workspace has to work again once memory is available.
    EXPECT_EQ(w.value("vek_ones(53)"), "1");
}

} // namespace
} // namespace test
