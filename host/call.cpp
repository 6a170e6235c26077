// The shared data, the variable table, the count checks and the console.

#include "call.hpp"
#include "host.hpp"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace host {

// Sets up and tears down what one running command sees of its host. The Call constructor puts a
// reference to each argument on the data stack, fills the variable table and the counts to match,
// and publishes its State through `running_state`. The count errors, the console and
// `update_variable_table` go through that pointer, so they need a Call under way.
ApiContext* pvApiCtx = nullptr;
Interpreter com_;
Outputs intersci_;
Console iop_;
VariableTable vstk_;
std::vector<Variable*> stack_;

namespace {

Call::State* running_state = nullptr;

// With bounds 2 and 3 and a count of 5 the range reads "2 to 3"; equal bounds give one number. The
// text is kept for the frontend, not printed.
int check_count(std::string_view name, const char* counted, int count, int min, int max)
{
    if (count >= min && count <= max)
        return 1;
    const std::string range =
        std::to_string(min) + (min == max ? "" : " to " + std::to_string(max));
    Call::running().count_error = std::string(name) + ": Wrong number of " + counted +
                                  " argument(s): " + range + " expected.\n";
    return 0;
}

} // namespace

Call::Call(const Frontend& frontend, int command_index, std::span<Variable> arguments, int outputs)
    : state_{frontend, {}, {}, {}}
{
    const auto count = static_cast<int>(arguments.size());
    stack_.clear();
    vstk_.lstk.clear();
    // `stack_` takes the addresses of these elements, so the vector must not reallocate while the
    // loop fills it.
    state_.references.reserve(arguments.size());
    for (Variable& argument : arguments) {
        state_.references.push_back({{reference_type}, 0, 0, &argument});
        stack_.push_back(&state_.references.back());
        vstk_.lstk.push_back(static_cast<int>(stack_.size()));
    }
    vstk_.Top = count;
    vstk_.Bot = count + 1;
    vstk_.isiz = count;
    com_ = {.Fin = command_index, .Rhs = count, .Lhs = outputs};
    intersci_ = {};
    iop_.line_width = frontend.line_width;
    running_state = &state_;
}

Call::~Call()
{
    running_state = nullptr;
    stack_.clear();
}

Call::State& Call::running()
{
    return *running_state;
}

Variable* Call::output()
{
    // The type is still `other_type` when an output was declared but never created.
    const bool declared = intersci_.LhsVar == com_.Rhs + 1;
    return declared && state_.result.type != other_type ? &state_.result : nullptr;
}

double* stk(int position)
{
    // The entry of an argument is a reference, which has no doubles of its own, so its position
    // gives null here.
    return doubles_of(*stack_[static_cast<std::size_t>(position - 1)]);
}

int* istk(int position)
{
    return &stack_[static_cast<std::size_t>(position - 1)]->type;
}

void update_variable_table()
{
    // Taken before the frontend appends. With two arguments on the stack and three host variables,
    // positions 3 to 5 are added and entered as 5, 4, 3, which puts the oldest last.
    const std::size_t oldest = stack_.size() + 1;
    Call::running().frontend.list_variables(stack_);
    // Drops what an earlier update entered, so the slots after `Top` are built afresh.
    vstk_.lstk.resize(static_cast<std::size_t>(vstk_.Top));
    for (std::size_t position = stack_.size(); position >= oldest; --position)
        vstk_.lstk.push_back(static_cast<int>(position));
    vstk_.isiz = static_cast<int>(vstk_.lstk.size());
}

int sci_gateway(char* name, Routine* routine)
{
    com_.status = routine(name, static_cast<int>(std::strlen(name)));
    return com_.status;
}

int checkrhs_(const char* name, const int* min, const int* max, std::size_t name_length)
{
    return check_count({name, name_length}, "input", com_.Rhs, *min, *max);
}

int checklhs_(const char* name, const int* min, const int* max, std::size_t name_length)
{
    return check_count({name, name_length}, "output", com_.Lhs, *min, *max);
}

void* MyHeapAlloc(std::size_t size, const char* /*source*/, int /*line*/)
{
    return std::malloc(size);
}

void sciprint(const char* format, ...)
{
    std::array<char, 1024> buffer{};
    const char* text = buffer.data();
    std::va_list values;
    va_start(values, format);
    // Bypasses the buffer, which would cut a long text.
    if (std::strcmp(format, "%s") == 0)
        text = va_arg(values, const char*);
    else
        std::vsnprintf(buffer.data(), buffer.size(), format, values);
    va_end(values);
    Call::running().frontend.write(text);
}

void printError(const sciErr* error, int /*mode*/)
{
    sciprint("%s: %s\n", pvApiCtx->name, error->text);
}

} // namespace host
