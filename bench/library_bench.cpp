// The library against its yardsticks. The two sides take turns, and `ratio` compares their best
// times.

#include "bare_loops.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <malloc.h>

namespace bench {
namespace {

constexpr mpfr_rnd_t rnd = MPFR_RNDN;

// Times the two sides on the same operands and keeps the fastest run of each, so a run slowed by
// other load does not count once a better one exists. A ratio of 1.1 means that our best run took
// 10% longer than the yardstick's. The target is only reported beside it; nothing here tests it.
template <typename Ours, typename Yardstick>
void compare(benchmark::State& state, Ours ours, Yardstick yardstick, double target)
{
    Operands m(static_cast<int>(state.range(0)));
    // Starting from infinity lets the first measured time replace it.
    double best_ours = std::numeric_limits<double>::infinity();
    double best_yardstick = best_ours;
    for ([[maybe_unused]] auto _ : state) {
        best_yardstick = std::min(best_yardstick, seconds(yardstick, m));
        const double elapsed = seconds(ours, m);
        best_ours = std::min(best_ours, elapsed);
        // Only our time goes to the framework, so the yardstick shows in the ratio alone.
        state.SetIterationTime(elapsed);
    }
    state.counters["ratio"] = best_ours / best_yardstick;
    state.counters["target"] = target;
}

void plain_add(Operands& m)
{
    vek_add(m.c, m.a, m.b, rnd);
}

void add(benchmark::State& state)
{
    compare(state, plain_add, bare_add, 1.1);
}

void multiply(benchmark::State& state)
{
    compare(
        state, [](Operands& m) { vek_mul(m.c, m.a, m.b, rnd); }, bare_mul, 1.1);
}

void exp(benchmark::State& state)
{
    compare(
        state, [](Operands& m) { vek_exp(m.c, m.a, rnd); }, bare_exp, 1.1);
}

void product(benchmark::State& state)
{
    compare(
        state, [](Operands& m) { vek_mat_mul(m.c, m.a, m.b, rnd); }, bare_product, 1.1);
}

void inversion(benchmark::State& state)
{
    compare(
        state, [](Operands& m) { vek_inv_ipgjep(m.c); }, bare_inversion, 1.1);
}

void lu(benchmark::State& state)
{
    compare(
        state, [](Operands& m) { vek_lu_decomp(m.b, m.c); }, bare_lu, 1.1);
}

void transposed_add_to_plain(benchmark::State& state)
{
    const auto transposed_add = [](Operands& m) {
        // Transposes a local copy of the header, so the fields in m.b stay as they were for the
        // plain addition in the next turn.
        vek_t transposed = *m.b;
        vek_mat_transpose(&transposed);
        vek_add(m.c, m.a, &transposed, rnd);
    };
    compare(state, transposed_add, plain_add, 1.5);
}

std::size_t heap_in_use()
{
    // Counts blocks from the arena and those mapped on their own. glibc maps large blocks
    // separately, and uordblks alone would miss them.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// An allocation for each element would show here as the heap's overhead on it.
void heap_taken_to_reported(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = heap_in_use();
        // The heap is read again while m is alive, so the difference includes it.
        const vek_scoped_matrix m(1000, 1000, static_cast<int>(state.range(0)));
        state.counters["ratio"] =
            static_cast<double>(heap_in_use() - before) / static_cast<double>(vek_alloc_memsize());
    }
    state.counters["target"] = 1.02;
}

template <int Turns>
void at_each_precision(benchmark::internal::Benchmark* run)
{
    // The argument reaches compare as state.range(0) and becomes the precision of the operands.
    run->ArgName("bits")->Arg(53)->Arg(256)->Arg(1024);
    // Manual time makes the framework report what compare sets, rather than a loop that also holds
    // the yardstick and the copies.
    run->Iterations(Turns)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Turns follow the cost of one run: an addition touches 200 * 200 = 40,000 elements, while a
// product needs 8,000,000 multiplications.
BENCHMARK(add)->Apply(at_each_precision<300>);
BENCHMARK(multiply)->Apply(at_each_precision<300>);
BENCHMARK(exp)->Apply(at_each_precision<9>);
BENCHMARK(product)->Apply(at_each_precision<3>);
BENCHMARK(inversion)->Apply(at_each_precision<3>);
BENCHMARK(lu)->Apply(at_each_precision<3>);
BENCHMARK(transposed_add_to_plain)->Apply(at_each_precision<300>);
BENCHMARK(heap_taken_to_reported)
    ->ArgName("bits")
    ->Arg(256)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
