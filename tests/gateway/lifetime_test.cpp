// The entry point, the host form of a matrix, and when matrices are freed.

#include "gateway/bridge.hpp"
#include "gateway/quorin.hpp"
#include "tests/support/workspace.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace test {
namespace {

const std::string unallocated = "vek_ones: Warning argument one is an unallocated matrix.\n";

TEST(EntryPoint, RaisesANegativeCountAndKeepsOneContext)
{
    Workspace w;
    const host::ApiContext* context = host::pvApiCtx;
    // Fin 96 selects vek_urandom, as the printed prefix shows, and quorin_ itself raises the Rhs
    // of -1 to 0. The command then sees no arguments, so its own count test refuses the call.
    const Outcome outcome = w.call_directly(
        [] {
            host::com_.Fin = 96;
            host::com_.Rhs = -1;
            return quorin_();
        },
        {});
    EXPECT_EQ(outcome.text, "vek_urandom: Wrong number of input argument(s): 1 to 4 expected.\n");
    EXPECT_EQ(host::com_.Rhs, 0);
    EXPECT_EQ(host::pvApiCtx, context);
    EXPECT_STREQ(context->name, "vek_urandom");
}

TEST(Lifetime, ANewMatrixIsATaggedHeaderOfTruncatedSizes)
{
    Workspace w;
    // Fractions are dropped: 2.9 gives 2 rows and 65.7 gives 65 bits. 65 bits take two 8-byte
    // limbs, hence the 16 in the sum below.
    w.run("A = vek_init(2.9, 3, 65.7)");
    const auto& items = std::get<host::Items>(w["A"].content);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(std::get<host::Strings>(items[0].content), host::Strings{"VEKLIST"});
    EXPECT_EQ(w.value("A"), "0 0 0; 0 0 0");
    EXPECT_EQ(w.value("vek_prec(A)"), "65");
    EXPECT_EQ(w.value("zux_memsize(A)"), "336"); // 6 * (32 + 16) + 48
    EXPECT_EQ(w.run("zux_alloc_count()").output->type, host::uint32_type);
}

TEST(Lifetime, CreatingCommandsSweepAllButWhatVariablesAndArgumentsHold)
{
    Workspace w;
    w["FOREIGN"] = {{host::typed_list_type}, 1, 1, host::Items{string("x")}};
    w.run("A = vek_ones(53) B = vek_ones(53) KEPT = B B = 0 C = vek_ones(53) A = 0 C = 0");
    // None of these frees anything: the copy adds to the matrices of A, KEPT and C, vek_ones(KEPT)
    // fills in place, and vek_init is refused for its zero rows. That makes four.
    w.run("vek_copy(KEPT) vek_ones(KEPT) vek_init(0, 1, 53)");
    EXPECT_EQ(w.value("zux_alloc_count()"), "4");
    // The inner call sweeps all but KEPT's matrix and adds its own, which only the outer call's
    // argument then holds. Three remain: KEPT's, the inner and the outer one.
    EXPECT_EQ(w.value("vek_init2(vek_init2(7, 53), 10)"), "7");
    EXPECT_EQ(w.value("zux_alloc_count()"), "3");
    EXPECT_EQ(w.value("KEPT"), "1");
}

TEST(Lifetime, AClearedHeaderNeverNamesALaterMatrix)
{
    Workspace w;
    // B shares A's storage, so clearing A must blank B's header too. C has the old size and may
    // get the old address, where a stale header would name it.
    w.run("A = vek_init(2, 3, 53) B = A vek_transpose(B, B) vek_clear(A) C = vek_init(2, 3, 53)");
    const vek_t blank{};
    for (const std::string name : {"A", "B"}) {
        EXPECT_EQ(std::memcmp(header_of(w[name]), &blank, sizeof blank), 0) << name;
        EXPECT_EQ(w.run("vek_ones(" + name + ")").text, unallocated);
    }
    EXPECT_EQ(w.value("C"), "0 0 0; 0 0 0");
}

TEST(Lifetime, AnEditedHeaderIsRefused)
{
    // The third edit makes 2 * (3 + 2^31), which wraps to 6 in 32 bits, so comparing element
    // counts alone would miss it.
    void (*const edits[])(vek_t&) = {
        [](vek_t& m) { ++m._vek_sizerow; },
        [](vek_t& m) { m._vek_sizecol = 0; },
        [](vek_t& m) { m._vek_sizecol += 1U << 31; }, // the 32-bit product is unchanged
        [](vek_t& m) { ++m._vek_prec; },              // and so is the number of limbs
        [](vek_t& m) { m._vek_limbs = &m; },
    };
    Workspace w;
    w.run("A = vek_init(2, 3, 53)");
    for (const auto& edit : edits) {
        w.run("B = A");
        edit(*header_of(w["B"]));
        EXPECT_EQ(w.run("vek_ones(B)").text, unallocated) << "edit " << &edit - edits;
    }
}

TEST(Diagnostics, TheListingShowsTheHoldersBeforeItSweeps)
{
    Workspace w;
    // A and B share a matrix and print the same Pos, while the cleared DEAD prints -1 as an
    // unsigned number. The count of 2 includes the unheld copy, which is gone afterwards.
    w.run("A = vek_ones(53) X = 1 B = A DEAD = vek_ones(53) vek_clear(DEAD) vek_copy(A)");
    EXPECT_EQ(w.run("zux_stack(A)").text, "Stack Info: Top: 1 Bot: 2 Fin: 3 isiz: 5 \n"
                                          "VEK stats: Count: 2 \n"
                                          "Position: 5 Type : 17 Pos: 1 \n"
                                          "Position: 3 Type : 17 Pos: 1 \n"
                                          "Position: 2 Type : 17 Pos: 4294967295 \n");
    EXPECT_EQ(vek_alloc_count(), 1);

    w.run("B = 0 DEAD = 0");
    EXPECT_EQ(w.call_directly(quorin::print_stack_info, {w.argument("A")}).text,
              "Stack Info: Top: 1 Bot: 2 Fin: 0 isiz: 5 \n"
              "Position: 5 Type : 17 Addr: 2 \n"
              "Position: 1 Type : 17 Addr: 1 \n");
}

} // namespace
} // namespace test
