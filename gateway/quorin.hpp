// The module's entry point and its table of commands.

#pragma once

#include "host/host.hpp"

#include <array>

namespace quorin {

struct Command {
    int (*runner)(char* name, host::Routine* routine);
    host::Routine* routine;
    const char* name;
};

// The host knows a command by its place here, counted from 1: the order is part of the interface.
extern const std::array<Command, 96> quorin_table;

} // namespace quorin

// Runs the command that host::com_ selects. Always returns 0.
extern "C" [[gnu::visibility("default")]] int quorin_();
