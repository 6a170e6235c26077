// The calls and data that the gateway expects of its host: an interpreter with a data stack, a
// table of variables and numbered arguments. Scilab exports several of the same names, which is why
// these live in a namespace and are not visible outside the module.
//
// All of it is meaningful only while a host::Call (call.hpp) is under way.

#pragma once

#include "variable.hpp"

#include <cstddef>
#include <vector>

namespace host {

// ---- Shared data --------------------------------------------------------------------------------

struct ApiContext {
    const char* name; // of the running command
};

struct Interpreter {
    int Fin = 0;    // the running command's place in the command table, from 1
    int Rhs = 0;    // arguments given
    int Lhs = 0;    // outputs asked for
    int status = 0; // what the routine returned
};

struct Outputs {
    int LhsVar = 0; // position of output 1; 0 for none
};

struct Console {
    int line_width = 0;
};

// Slots 1 to Top hold references to the arguments, and slots Bot to isiz the host's variables,
// the oldest last. There are no free slots.
struct VariableTable {
    int Top = 0;
    int Bot = 1;
    int isiz = 0;
    std::vector<int> lstk; // the data position in each slot, slot 1 first
};

extern ApiContext* pvApiCtx;
extern Interpreter com_;
extern Outputs intersci_;
extern Console iop_;
extern VariableTable vstk_;

// The data stack: one entry for each variable or list item in reach. Data positions count from 1.
// The data itself stays where it is, so no pointer moves as the stack grows.
extern std::vector<Variable*> stack_;

// The two views of a data position: the doubles there, and the variable's address.
double* stk(int position);
int* istk(int position);

// The variable that a reference (a negative type word) stands for; any other address as it is.
int* dereference(int* address);

// Enters the host's variables into `vstk_`. That takes time in their number, so it is left to the
// commands that walk the table. May throw std::bad_alloc.
void update_variable_table();

// ---- Running a command --------------------------------------------------------------------------

using Routine = int(char* fname, int fname_len);

int sci_gateway(char* name, Routine* routine);

// Return 0, and record the error for the frontend to raise, when the count is outside [min, max].
int checkrhs_(const char* name, const int* min, const int* max, std::size_t name_length);
int checklhs_(const char* name, const int* min, const int* max, std::size_t name_length);

// Null when there is no memory.
void* MyHeapAlloc(std::size_t size, const char* source, int line);

// Allocates nothing. The text is cut at 1,023 characters, except that "%s" prints any length.
[[gnu::format(printf, 1, 2)]] void sciprint(const char* format, ...);

// ---- Reading arguments --------------------------------------------------------------------------
// Positions and items count from 1. A call that reports an error has written nothing.

struct sciErr {
    int iErr = 0; // 0: no error
    const char* text = "";
};

void printError(const sciErr* error, int mode);

sciErr getVarAddressFromPosition(ApiContext* context, int position, int** address);
sciErr getVarType(ApiContext* context, int* address, int* type);
sciErr getMatrixOfDouble(ApiContext* context, int* address, int* rows, int* cols, double** data);
sciErr getListItemAddress(ApiContext* context, int* address, int item, int** item_address);
sciErr getMatrixOfDoubleInList(ApiContext* context, int* address, int item, int* rows, int* cols,
                               double** data);

// `lengths` (in bytes) and `strings` are filled unless null. Each string needs room for its length
// and a terminator.
sciErr getMatrixOfString(ApiContext* context, int* address, int* rows, int* cols, int* lengths,
                         char** strings);

// Copies the first string of an argument, terminator included. Returns 0 when the argument has none
// or it does not fit in `length` bytes.
int GetRhsStringVar(int position, int* rows, int* cols, int length, char* buffer);

// ---- Making the result --------------------------------------------------------------------------
// A command has at most one, at position Rhs + 1. These calls fail, and throw nothing, at any other
// position or when there is no memory.

sciErr allocMatrixOfDouble(ApiContext* context, int position, int rows, int cols, double** data);
sciErr allocMatrixOfBoolean(ApiContext* context, int position, int rows, int cols, int** data);

// These return 0 on success.
int createScalarDouble(ApiContext* context, int position, double value);
int createScalarUnsignedInteger32(ApiContext* context, int position, unsigned value);

// These return 0 on failure. The types are "d" for doubles, "m" for a typed list of `rows` items
// and "S" for strings; a `source` of -1 asks for an item that the caller will fill.
int createvar_(int position, const char* type, const int* rows, const int* cols, int* data_position,
               std::size_t type_length);
int createlistvarfromptr_(int position, int item, const char* type, int rows, int cols,
                          const char* const* strings, std::size_t type_length);
int createlistvarfrom_(int position, int item, const char* type, int rows, int cols,
                       int* data_position, int source, std::size_t type_length);

} // namespace host
