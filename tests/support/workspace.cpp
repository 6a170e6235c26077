/*
 * Runs short scripts against the gateway and records what each call printed, returned and
 * reported. run hands its text to evaluate, which parses one statement at a time and passes calls
 * through call to enter; enter sets up the host, applies the heap limits and collects the outcome.
 * The host's callbacks are plain functions, so they reach the current workspace and outcome
 * through two file-level pointers, which must be set before a call.
 */
#include "workspace.hpp"

#include "gateway/bridge.hpp"
#include "gateway/quorin.hpp"
#include "matrices.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace test {

namespace {

// What the frontend's plain functions work on.
std::list<std::pair<std::string, host::Variable>>* listed_variables = nullptr;
Outcome* console = nullptr;

void write(const char* text)
{
    // Growing the text may allocate too; with the limits set aside, it neither uses them up nor
    // fails by them.
    HeapLimits* limits = std::exchange(heap_limits, nullptr);
    console->text += text;
    ++console->writes;
    heap_limits = limits;
}

void list_variables(std::vector<host::Variable*>& variables)
{
    for (auto& named : *listed_variables)
        variables.push_back(&named.second);
}

int command_index(std::string_view name)
{
    const auto& table = quorin::quorin_table;
    const auto* found = std::ranges::find(table, name, &quorin::Command::name);
    if (found == table.end())
        throw std::invalid_argument("no command " + std::string(name));
    // Indexes count from 1, which leaves 0 for call_directly.
    return static_cast<int>(found - table.begin()) + 1;
}

// Skips blanks.
bool at_end(std::string_view& rest)
{
    rest.remove_prefix(std::min(rest.find_first_not_of(" \n"), rest.size()));
    return rest.empty();
}

// Drops leading blanks even when the expected character does not follow.
bool skip(std::string_view& rest, char expected)
{
    if (at_end(rest) || rest.front() != expected)
        return false;
    rest.remove_prefix(1);
    return true;
}

std::string take_until(std::string_view& rest, std::string_view ends)
{
    const std::string_view taken = rest.substr(0, rest.find_first_of(ends));
    rest.remove_prefix(taken.size());
    return std::string(taken);
}

std::string take_enclosed(std::string_view& rest, std::string_view close)
{
    std::string inside = take_until(rest, close);
    rest.remove_prefix(1);
    return inside;
}

// The first row sets the width, so later rows must be at least as long. The result is stored by
// columns: "1 2; 3 4" becomes 1, 3, 2, 4.
host::Variable parse_doubles(const std::string& source)
{
    Rows rows;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line, ';');) {
        std::istringstream words(line);
        rows.emplace_back();
        for (std::string word; words >> word;)
            rows.back().push_back(std::stod(word));
    }
    if (rows.empty())
        return doubles(0, 0, {});
    return doubles(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()),
                   flattened(rows, vek_column_major));
}

} // namespace

host::Variable doubles(int rows, int cols, host::Doubles values)
{
    return {{host::double_type}, rows, cols, std::move(values)};
}

host::Variable string(std::string text)
{
    return {{host::string_type}, 1, 1, host::Strings{std::move(text)}};
}

vek_t* header_of(host::Variable& variable)
{
    return quorin::vek_var_ptr(&variable.type);
}

std::string text(host::Variable& variable)
{
    if (const vek_t* header = header_of(variable))
        return vek_allocated_p(header) ? text(header) : "unallocated";
    const auto* ints = std::get_if<host::Ints>(&variable.content);
    // A 53-bit matrix holds every double exactly, so plain numbers can be printed by the same code
    // as matrices.
    const Matrix values(static_cast<unsigned>(variable.rows), static_cast<unsigned>(variable.cols),
                        53);
    for_each_place(values, [&](unsigned row, unsigned col) {
        const unsigned k = row + col * static_cast<unsigned>(variable.rows);
        mpfr_set_d(at(values, row, col), ints ? (*ints)[k] : host::doubles_of(variable)[k],
                   MPFR_RNDN);
    });
    return text(values);
}

bool allocation_list_is_whole()
{
    int count = 0;
    const vek_alloc_node* newer = nullptr;
    // Each node's prev must be the node just left, or null at the head. A cycle fails too, as the
    // node it returns to already has a different prev.
    for (const vek_alloc_node* node = vek_alloc_list(); node; node = node->next, ++count)
        if (node->prev != std::exchange(newer, node))
            return false;
    return count == vek_alloc_count();
}

Workspace::Workspace()
{
    // Set first, since a command run here may already ask for the variables.
    listed_variables = &variables_;
    run("vek_format([0 8]) vek_sformat('v', -1) vek_sformat('n', -1)");
}

Workspace::~Workspace()
{
    listed_variables = nullptr;
    vek_free_all();
}

Outcome Workspace::call(std::string_view command, std::vector<host::Variable> arguments)
{
    const auto routine_status = [] {
        quorin_();
        return host::com_.status;
    };
    return enter(routine_status, command_index(command), std::move(arguments));
}

Outcome Workspace::call_directly(int (*function)(), std::vector<host::Variable> arguments)
{
    return enter(function, 0, std::move(arguments));
}

Outcome Workspace::enter(int (*function)(), int index, std::vector<host::Variable> arguments)
{
    Outcome outcome;
    // Each call spends a copy, so the next one starts again with the full limits.
    HeapLimits left = limits;
    host::Call call({write, list_variables, line_width}, index, arguments, outputs);
    console = &outcome;
    // The limits apply to the function alone; setting up the call and reading its results stay
    // outside them.
    heap_limits = &left;
    outcome.status = function();
    heap_limits = nullptr;
    console = nullptr;
    outcome.heap_exhausted = left.exhausted;
    outcome.count_error = call.count_error();
    if (host::Variable* output = call.output())
        outcome.output = std::move(*output);
    return outcome;
}

std::optional<host::Variable> Workspace::evaluate(std::string_view& rest)
{
    if (skip(rest, '\''))
        return string(take_enclosed(rest, "'"));
    if (skip(rest, '['))
        return parse_doubles(take_enclosed(rest, "]"));
    const std::string word = take_until(rest, " \n=(),");
    if (skip(rest, '=')) {
        host::Variable assigned = evaluate(rest).value();
        // argument lends a pointer to A's header; if that were stored, B would follow later
        // changes to A's header.
        if (const vek_t* header = header_of(assigned)) { // its own copy, as after B = A
            const auto* bytes = reinterpret_cast<const double*>(header);
            std::get<host::Items>(assigned.content)[1].content =
                host::Doubles(bytes, bytes + quorin::header_doubles);
        }
        (*this)[word] = std::move(assigned);
        return std::nullopt;
    }
    // A bare word is a variable if it starts with a capital, otherwise a number. An empty word, as
    // before a stray comma, makes at throw; without that, run could make no progress.
    if (!skip(rest, '('))
        return std::isupper(word.at(0)) ? argument(word) : parse_doubles(word);

    std::vector<host::Variable> arguments;
    for (; !skip(rest, ')'); skip(rest, ','))
        arguments.push_back(evaluate(rest).value());
    // Arguments are evaluated first, so a nested call sets last_ before the outer call replaces
    // it.
    last_ = call(word, std::move(arguments));
    return last_.output;
}

Outcome Workspace::run(std::string_view statements)
{
    while (!at_end(statements))
        evaluate(statements);
    return last_;
}

std::string Workspace::value(std::string_view expression)
{
    auto result = evaluate(expression);
    return result ? text(*result) : "none";
}

host::Variable& Workspace::operator[](std::string_view name)
{
    for (auto& named : variables_)
        if (named.first == name)
            return named.second;
    // A list does not move its elements, so pointers lent by argument survive the creation of more
    // variables.
    return variables_.emplace_back(name, host::Variable{}).second;
}

host::Variable Workspace::argument(std::string_view name)
{
    host::Variable& variable = (*this)[name];
    // The copy's second item is pointed at the header inside the variable, so what a command
    // writes there remains after the call. An unknown name has just been created and is passed as
    // an empty variable.
    host::Variable borrowing = variable;
    if (vek_t* header = header_of(variable))
        std::get<host::Items>(borrowing.content)[1].content = reinterpret_cast<double*>(header);
    return borrowing;
}

std::string Workspace::state()
{
    // These are calls like any other: they replace last_ and run under limits.
    std::string all = value("vek_format()") + ", " + value("vek_sformat()");
    for (auto& [name, variable] : variables_)
        if (const vek_t* header = header_of(variable))
            all += ", " + name + " in order " + std::to_string(header->_vek_flags) + ": " +
                   text(variable);
    return all;
}

} // namespace test
