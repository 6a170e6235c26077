// A frontend for the host layer with named variables, through which tests call quorin_.

#pragma once

#include "heap.hpp"
#include "host/call.hpp"

#include <vek.hpp>

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

struct Outcome {
    std::string text; // printed
    int writes = 0;
    std::string count_error;
    int status = 0;
    std::optional<host::Variable> output;
    bool heap_exhausted = false;
};

host::Variable doubles(int rows, int cols, host::Doubles values);
host::Variable string(std::string text);

// Null unless the variable has the form of a matrix.
vek_t* header_of(host::Variable& variable);

// "1 2; 3 4" for a matrix, doubles, booleans or integers.
std::string text(host::Variable& variable);

// Whether the links of the allocation list agree with each other and with its count.
bool allocation_list_is_whole();

// There is one at a time. It starts with no matrices and the initial display settings.
class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

    Outcome call(std::string_view command, std::vector<host::Variable> arguments);

    // Calls a function of the gateway in place of quorin_; its result is the status.
    Outcome call_directly(int (*function)(), std::vector<host::Variable> arguments);

    // Runs statements such as "A = vek_init2([1 2; 3 4], 53) B = A vek_neg(B, 'z')", and gives the
    // outcome of the last call. A nested call's result is not held while later arguments are made.
    Outcome run(std::string_view statements);

    // The text of an expression's value; "none" for a call without an output.
    std::string value(std::string_view expression);

    // Creates the variable if need be.
    host::Variable& operator[](std::string_view name);

    // The variable as an argument: a change to its header reaches the variable.
    host::Variable argument(std::string_view name);

    // Every variable's header and, if that is live, its elements; and the display settings.
    std::string state();

    int outputs = 1;
    int line_width = 80;
    HeapLimits limits; // for each call, while quorin_ runs

private:
    Outcome enter(int (*function)(), int index, std::vector<host::Variable> arguments);
    std::optional<host::Variable> evaluate(std::string_view& rest);

    std::list<std::pair<std::string, host::Variable>> variables_;
    Outcome last_;
};

} // namespace test
