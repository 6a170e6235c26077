// Random calls of every command, mostly plausible and partly hostile. QUORIN_SEED and QUORIN_CALLS
// in the environment choose another run than the usual one.

#include "gateway/quorin.hpp"
#include "tests/support/matrices.hpp"
#include "tests/support/workspace.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <span>

namespace test {
namespace {

// The arguments that a command would accept, a letter for each:
//   M matrix   O matrix or doubles   V 1x1 matrix   F 1x1 matrix or double   T the same, or text
//   i index    p precision           w width        r rounding letter        l another word
// Those after a bar are optional.
std::string_view signature_of(std::string_view name)
{
    // The first part found in the name wins, so a longer part must stand before any shorter one it
    // contains: "init2" before "init", "cmp_ele" before "cmp", "row_add" before both "row_" and
    // "add". A new entry in the wrong place silently gives a command the wrong arguments.
    static const std::pair<std::string_view, std::string_view> by_part_of_name[] = {
        {"alloc_count", ""},
        {"format", "|lw"},
        {"init2", "Op"},
        {"init", "iip"},
        {"isequal_margin", "OOF"},
        {"isnan", "O"},
        {"isinf", "O"},
        {"cmp_ele", "MMiiii"},
        {"equal", "OO"},
        {"greater", "OO"},
        {"less", "OO"},
        {"cmp", "OO"},
        {"get_ele_seq", "VMi|l"},
        {"get_ele", "VMii"},
        {"set_ele_seq", "MTi|l"},
        {"set_ele", "MTii"},
        {"todouble", "M|r"},
        {"transpose", "MM"},
        {"mat_mul", "MOO"},
        {"_lu", "MMM|l"},
        {"pow", "MMF|r"},
        {"coord_exg", "Miiii"},
        {"exg", "Mii"},
        {"row_m", "VMi"},
        {"col_m", "VMi"},
        {"_max", "M|l"},
        {"_min", "MM|l"},
        {"row_add", "MFii"},
        {"col_add", "MFii"},
        {"row_", "MFi"},
        {"col_", "MFi"},
        {"add", "MOO|r"},
        {"sub", "MOO|r"},
        {"mul", "MOO|r"},
        {"div", "MOO|r"},
        {"eye", "iip|r"},
        {"ones", "M|r"},
        {"zeros", "p|r"},
        {"const", "iip|r"},
        {"urandom", "M|r"},
        {"zux", "M"},
        {"copy", "M"},
        {"size", "M"},
        {"prec", "M"},
        {"clear", "M"},
        {"disp", "M"},
        {"inv", "M"},
        {"neg", "M|Or"},
        {"abs", "M|r"},
    };
    for (const auto& [part, signature] : by_part_of_name)
        if (name.find(part) != std::string_view::npos)
            return signature;
    // What is left takes a result, an operand and perhaps a rounding letter, as vek_sin does.
    return "MO|r";
}

std::span<__mpfr_struct> elements_of(const vek_alloc_node* node)
{
    // The byte size divided by the size of one element gives the count, so 192 bytes at 32 each
    // are 6 elements.
    return {node->mpfr_array, node->alloc_size / sizeof(mpfr_t)};
}

std::string bytes_of(const void* object, std::size_t size)
{
    return {static_cast<const char*>(object), size};
}

std::string contents_of(const vek_alloc_node* node)
{
    // Limbs are compared only for regular numbers, because a zero, nan or infinity is fully told
    // by its sign and exponent fields and its limbs may hold anything.
    std::string contents;
    for (const auto& element : elements_of(node)) {
        contents += bytes_of(&element._mpfr_sign, sizeof element._mpfr_sign);
        contents += bytes_of(&element._mpfr_exp, sizeof element._mpfr_exp);
        if (mpfr_regular_p(&element))
            contents += bytes_of(element._mpfr_d, mpfr_custom_get_size(element._mpfr_prec));
    }
    return contents;
}

// Keeps a pool of variables, calls one random command after another on them, and compares the
// state before and after each call. Accepted results go back into the pool, so later calls work on
// what earlier ones made.
class Driver {
public:
    explicit Driver(unsigned long seed) : random_(seed) {}

    // Makes one call and checks what must hold after any.
    void step()
    {
        const std::string command = pick(quorin::quorin_table).name;
        std::vector<host::Variable> arguments = make_arguments(command);
        std::set<const void*> may_change;
        // Collected before the call, since the arguments are moved into it. A command may write to
        // the storage of any argument; everything else has to stay as it was.
        for (host::Variable& argument : arguments)
            if (const vek_t* header = header_of(argument))
                may_change.insert(header->_vek_limbs);

        // Taken after the arguments are made, because making them may itself create, transpose or
        // sweep matrices.
        const Snapshot before = snapshot();
        w_.outputs = one_in(50) ? 2 : 1;
        w_.line_width = below(100);
        Outcome outcome = w_.call(command, std::move(arguments));
        // Back to one output before the next snapshot, whose own calls of vek_format would
        // otherwise be refused for their output count.
        w_.outputs = 1;
        Snapshot after = snapshot();

        SCOPED_TRACE(command + " printed: " + outcome.text + outcome.count_error);
        ASSERT_TRUE(allocation_list_is_whole());
        // A refusal shows either as a message under the command's name, written in one piece, or
        // as a count error from the host with nothing written. Both must leave no output and an
        // unchanged state.
        if (outcome.text.starts_with(command + ": ") || !outcome.count_error.empty()) {
            ASSERT_EQ(outcome.writes, outcome.count_error.empty() ? 1 : 0);
            ASSERT_FALSE(outcome.output);
            ASSERT_TRUE(after == before);
            return;
        }
        ++accepted[command];
        // A block that has vanished fails as well: the lookup then yields an empty string, which
        // differs from the contents recorded before.
        for (const auto& [block, contents] : before.storage)
            ASSERT_TRUE(may_change.contains(block) || after.storage[block] == contents);
        if (outcome.output && header_of(*outcome.output))
            w_[any_name()] = std::move(*outcome.output);
        tame_exponents();
    }

    std::map<std::string, unsigned long> accepted;

private:
    struct Snapshot {
        // Keyed by address, so variables that share storage give one entry.
        std::map<const void*, std::string> storage; // of the matrices that variables hold
        std::string headers_and_settings;

        bool operator==(const Snapshot&) const = default;
    };

    static constexpr int pool_size = 12;
    // Six is the length of the longest signature, that of cmp_ele. A longer one would need more
    // variables here, or the snapshot would not see its last arguments.
    static constexpr int variable_count = pool_size + 6; // the rest hold the arguments

    static std::string name_of(int number) { return {static_cast<char>('A' + number)}; }
    std::string any_name() { return name_of(below(pool_size)); }

    // Gives 0 to bound - 1; the bound must not be zero.
    int below(std::size_t bound) { return static_cast<int>(random_() % bound); }
    bool one_in(std::size_t n) { return below(n) == 0; }

    template <typename T, std::size_t N>
    T pick(const std::array<T, N>& choices)
    {
        return choices[random_() % N];
    }

    Snapshot snapshot()
    {
        Snapshot state;
        for (int number = 0; number < variable_count; ++number) {
            const vek_t* header = header_of(w_[name_of(number)]);
            if (!header)
                continue;
            state.headers_and_settings += bytes_of(header, sizeof *header);
            // Only a header that passes this test may have its pointer followed, as an edited or
            // cleared one can point anywhere. Its bytes are recorded above in either case.
            if (vek_allocated_p(header))
                state.storage[header->_vek_limbs] =
                    contents_of(static_cast<vek_alloc_node*>(header->_vek_limbs));
        }
        for (const char* query : {"vek_format", "vek_sformat"})
            state.headers_and_settings +=
                bytes_of(std::get<host::Doubles>(w_.call(query, {}).output->content).data(),
                         2 * sizeof(double));
        return state;
    }

    // The sine of a tower of exponentials would keep MPFR busy for days.
    static void tame_exponents()
    {
        for (const vek_alloc_node* node = vek_alloc_list(); node; node = node->next)
            for (auto& element : elements_of(node))
                if (mpfr_regular_p(&element) && std::abs(mpfr_get_exp(&element)) > 1100)
                    mpfr_set_exp(&element, 3);
    }

    double number()
    {
        // Mostly steps of 0.004 from -4 to 4; one in six is a special value or lies at the edge of
        // 32 bits or of the double range.
        if (!one_in(6))
            return (below(2001) - 1000) / 250.0;
        return pick(std::array{0.0, -0.0, 0.5, -1.0, 1.0, 1000.0, nan, inf, -inf, 0x1p31,
                               0x1p32 - 1, 0x1p32, 1e300, -1e300, 5e-324});
    }

    host::Variable numbers(int rows, int cols)
    {
        host::Doubles values(static_cast<std::size_t>(rows * cols));
        for (double& value : values)
            value = number();
        return doubles(rows, cols, std::move(values));
    }

    static host::Variable scalar(double value) { return doubles(1, 1, {value}); }

    host::Variable precision()
    {
        return scalar(pick(std::array{2.0, 2.5, 53.0, 53.0, 53.0, 64.0, 130.0}));
    }

    host::Variable number_text()
    {
        return string(pick(std::array{"0.1", "-1e-30", "0x1.8p3", "0b101", "nan", "-@inf@",
                                      "1e99999999999999999999", "1e-9999999999", "1.5abc", " 1",
                                      "1 ", "", "%s%n", "\xcf\x80"}));
    }

    // A variable of that size; if none turns up, a new matrix, at times transposed and shared.
    host::Variable matrix(int rows, int cols)
    {
        for (int tries = 0; tries < pool_size; ++tries) {
            const std::string name = any_name();
            const vek_t* header = header_of(w_[name]);
            if (header && int(header->_vek_sizerow) == rows && int(header->_vek_sizecol) == cols)
                return w_[name];
        }
        const std::string name = any_name();
        // The output can be taken without a test because the sizes are at least 1 and each
        // precision offered is at least 2, so this call is not refused.
        w_[name] = *w_.call("vek_init2", {numbers(rows, cols), precision()}).output;
        if (one_in(2)) {
            const std::string twin = any_name();
            // The twin holds the same storage and is then transposed in place, so that commands
            // meet two headers for one block, such as 2x3 and 3x2.
            w_[twin] = w_[name];
            w_.call("vek_transpose", {w_.argument(twin), w_.argument(twin)});
        }
        return w_[name];
    }

    host::Variable edited_header()
    {
        host::Variable edited = matrix(2, 2);
        auto* bytes = reinterpret_cast<unsigned char*>(header_of(edited));
        // Flips a single bit anywhere in the header: in a size, the precision, the pointer or
        // padding.
        bytes[below(sizeof(vek_t))] ^= static_cast<unsigned char>(1 << below(8));
        return edited;
    }

    host::Variable hostile()
    {
        switch (below(10)) {
        case 0:
            return numbers(0, 0);
        case 1:
            return numbers(1 + below(3), 1 + below(3));
        case 2:
            return scalar(number());
        case 3:
            return number_text();
        case 4:
            // A long run of percent signs shows whether text from the caller ever reaches a format
            // string or a buffer of fixed size.
            return one_in(2) ? string(std::string(5000, '%'))
                             : host::Variable{{host::string_type}, 2, 1, host::Strings{"n", "z"}};
        case 5:
            return {{pick(std::array{host::other_type, host::boolean_type, host::double_type,
                                     host::string_type, host::typed_list_type})},
                    1,
                    1,
                    {}};
        case 6:
            // Has the right tag, but plain numbers where the header belongs.
            return {{host::typed_list_type},
                    2,
                    1,
                    host::Items{string("VEKLIST"), numbers(5 + below(2), 1)}};
        case 7:
            return edited_header();
        default:
            return w_[any_name()]; // of any size, or cleared
        }
    }

    host::Variable plausible(char kind, int rows, int cols)
    {
        switch (kind) {
        case 'M':
            return matrix(rows, cols);
        case 'O':
            // Operands are sometimes 1x1, because the elementwise commands also take a scalar
            // beside a full matrix.
            if (one_in(6))
                rows = cols = 1;
            return one_in(2) ? matrix(rows, cols) : numbers(rows, cols);
        case 'V':
            return matrix(1, 1);
        case 'T':
        case 'F':
            // Half of the T arguments are text; the others fall to the choice for F, so a quarter
            // are matrices and a quarter doubles.
            if (kind == 'T' && one_in(2))
                return number_text();
            return one_in(2) ? matrix(1, 1) : scalar(number());
        case 'i':
            return scalar(pick(std::array{1.0, 1.0, 1.5, 2.0, 2.0, 3.0}));
        case 'p':
            return precision();
        case 'w':
            return scalar(pick(std::array{-1.0, 5.0, 8.0, 40.0, 1000.0}));
        case 'r':
            return string(pick(std::array{"n", "z", "u", "d"}));
        default:
            return string(pick(std::array{"r", "c", "v", "e", "i", "n", "dool", "crout"}));
        }
    }

    std::vector<host::Variable> make_arguments(const std::string& command)
    {
        // One size serves all arguments of a call, as independent sizes would seldom agree and
        // most calls would be refused.
        const auto [rows, cols] =
            pick(std::to_array<std::pair<int, int>>({{1, 1}, {2, 2}, {3, 3}, {2, 3}, {3, 1}}));
        std::vector<host::Variable> arguments;
        // Now and then the arguments of another command, for their number if nothing else.
        for (const char kind :
             signature_of(one_in(10) ? pick(quorin::quorin_table).name : command)) {
            // At the bar the call either ends or goes on with every optional argument: "M|Or"
            // gives one argument or three, never two.
            if (kind == '|' && one_in(2))
                break;
            if (kind == '|')
                continue;
            // Each has a variable of its own, so that making the next one cannot sweep it away.
            const std::string name = name_of(pool_size + static_cast<int>(arguments.size()));
            w_[name] = one_in(12) ? hostile() : plausible(kind, rows, cols);
            arguments.push_back(w_.argument(name));
        }
        return arguments;
    }

    Workspace w_;
    std::mt19937_64 random_;
};

unsigned long setting(const char* name, unsigned long usual)
{
    // A value that is not a number makes stoul throw, which fails the test instead of running with
    // another seed.
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : usual;
}

TEST(RandomCalls, NoneEndsTheProcessOrDamagesAMatrix)
{
    const unsigned long seed = setting("QUORIN_SEED", 1);
    const unsigned long calls = setting("QUORIN_CALLS", 50'000);
    // Said first, since a failure may be the end of the process.
    std::cout << "QUORIN_SEED=" << seed << std::endl;
    Driver driver(seed);
    // An ASSERT inside step only leaves step, so without this wrapper the loop would go on after
    // the first failure.
    for (unsigned long call = 1; call <= calls; ++call)
        ASSERT_NO_FATAL_FAILURE(driver.step()) << "call " << call << " with seed " << seed;
    for (const quorin::Command& command : quorin::quorin_table)
        EXPECT_GT(driver.accepted[command.name], calls / 2000)
            << command.name << " is hardly reached";
}

} // namespace
} // namespace test
