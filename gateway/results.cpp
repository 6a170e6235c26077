/*
 * Creates the one value that a command returns and registers it with the host as its output. Every
 * result goes into the position just after the arguments, and LhsVar is then pointed there. The
 * functions returning entries hand back host memory for the routine to fill, while new matrices
 * are first checked and built by new_matrix and then passed to return_matrix.
 */
#include "results.hpp"

#include "bridge.hpp"

#include <cmath>

namespace quorin {

namespace {

// With two arguments the result becomes variable 3, so no argument is overwritten.
int result_position()
{
    return arg_count() + 1;
}

void declare_result()
{
    host::intersci_.LhsVar = result_position();
}

// A count beyond the host's int turns negative, which the host refuses.
int host_count(unsigned count)
{
    return static_cast<int>(count);
}

template <typename Entry>
Entry* return_allocated(host::sciErr (*allocate)(host::ApiContext*, int, int, int, Entry**),
                        Size size)
{
    // Stays null if the host sets no address, which callers take as nothing to fill.
    Entry* entries = nullptr;
    const host::sciErr error = allocate(host::pvApiCtx, result_position(), host_count(size.rows),
                                        host_count(size.cols), &entries);
    if (error.iErr)
        host::printError(&error, 0);
    else
        declare_result();
    return entries;
}

} // namespace

double* return_doubles_quietly(Size size)
{
    const int rows = host_count(size.rows);
    const int cols = host_count(size.cols);
    int data_position = 0;
    if (!host::createvar_(result_position(), "d", &rows, &cols, &data_position, 1))
        return nullptr;
    declare_result();
    // createvar_ reports a position in the host's storage, and stk turns it into an address.
    return host::stk(data_position);
}

double* return_doubles(Size size)
{
    return return_allocated(host::allocMatrixOfDouble, size);
}

int* return_booleans(Size size)
{
    return return_allocated(host::allocMatrixOfBoolean, size);
}

void return_scalar(double value)
{
    host::createScalarDouble(host::pvApiCtx, result_position(), value);
    declare_result();
}

void return_uint32(unsigned value)
{
    host::createScalarUnsignedInteger32(host::pvApiCtx, result_position(), value);
    declare_result();
}

std::optional<std::array<double, 3>> new_matrix_args(const char* fname)
{
    const auto numbers = scalar_args<3>(fname, 1);
    if (!numbers)
        return std::nullopt;
    if (!at_least((*numbers)[0], 1))
        refuse(fname, "%s: Number of rows must be at least 1.\n");
    else if (!at_least((*numbers)[1], 1))
        refuse(fname, "%s: Number of columns must be at least 1.\n");
    else
        return numbers;
    return std::nullopt;
}

std::optional<vek_t> new_matrix(const char* fname, double rows, double cols, double prec)
{
    // Multiplied as doubles, because 100000 x 100000 would wrap in 32-bit unsigned arithmetic.
    // Truncating first matches the casts below: 2.9 x 3.9 counts as 6 elements.
    if (std::trunc(rows) * std::trunc(cols) > vek_max_elements) {
        refuse(fname, "%s: Maximum number of elements is %u.\n", vek_max_elements);
        return std::nullopt;
    }
    if (prec > vek_max_prec) {
        refuse(fname, "%s: Maximum precision is %d.\n", vek_max_prec);
        return std::nullopt;
    }
    // After the limit checks, so that a refused call sweeps nothing.
    vek_sweep();
    vek_t vekvar;
    vek_init(&vekvar, static_cast<unsigned>(rows), static_cast<unsigned>(cols),
             static_cast<int>(prec), vek_column_major);
    return vekvar;
}

void return_matrix(const vek_t* m)
{
    int data_position = 0;
    // Declared only on success, so LhsVar never names a variable that was not created.
    if (vek_create_hostvar(result_position(), m, &data_position))
        declare_result();
}

} // namespace quorin
