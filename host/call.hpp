// The side of the host layer that faces the real interpreter, its frontend.

#pragma once

#include "variable.hpp"

#include <span>
#include <string>
#include <vector>

namespace host {

struct Frontend {
    void (*write)(const char* text);

    // Appends every variable that may hold a matrix, the oldest first. They must stay where they
    // are until the call ends.
    void (*list_variables)(std::vector<Variable*>& variables);

    int line_width;
};

// One command's time on the host layer; there is one at a time. The arguments stay the caller's,
// and the command may change them in place.
class Call {
public:
    Call(const Frontend& frontend, int command_index, std::span<Variable> arguments, int outputs);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call();

    // Output 1, or null when the command gave none.
    Variable* output();

    // What the command found wrong with the number of arguments or outputs; empty if nothing.
    const std::string& count_error() const { return state_.count_error; }

    // What the calls of host.hpp work on.
    struct State {
        Frontend frontend;
        std::vector<Variable> references;
        Variable result;
        std::string count_error;
    };
    static State& running();

private:
    State state_;
};

} // namespace host
