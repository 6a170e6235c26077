/*
 * Turns the running command's arguments into operands, numbers, text and letters. The silent
 * readers ask the host and pass on its failures as empty results; the refusing ones build on them
 * and choose the message. matrix_arg is the gate for matrices: it tests type, header, liveness and
 * then shape, and operand_arg and scalar_operand_arg both go through it. operand_at skips those
 * tests and so belongs after them.
 */
#include "arguments.hpp"

#include "bridge.hpp"

#include <cstdint>
#include <cstring>

namespace quorin {

namespace {

// A script can edit a header, and liveness compares neither its dimensions nor its precision.
bool describes_its_storage(const vek_t* m)
{
    // Widened before multiplying, since 65536 x 65536 would wrap to 0 in 32 bits.
    const std::uint64_t count = std::uint64_t{m->_vek_sizerow} * m->_vek_sizecol;
    // A header edited from 2x3 to 2x2 fails here, with 4 against 6 stored elements. Testing the
    // count first also means that a first element exists before its precision is read.
    return count != 0 && count == m->_vek_alloc_size / sizeof(mpfr_t) &&
           m->_vek_prec == mpfr_get_prec(m->_vek_mpfr_array);
}

Operand as_operand(const vek_t* m)
{
    return {size_of(m), m, nullptr};
}

} // namespace

bool counts_ok(const char* fname, int min, int max)
{
    const int one = 1;
    const std::size_t length = std::strlen(fname);
    // The host's checks take their numbers by address, and the length of the name as a last
    // argument.
    return host::checkrhs_(fname, &min, &max, length) && host::checklhs_(fname, &one, &one, length);
}

int type_at(int pos)
{
    // The result of the host call is not looked at, so this value stands if the call writes none.
    int type = host::other_type;
    host::getVarType(host::pvApiCtx, address_at(pos), &type);
    return type;
}

std::optional<Operand> doubles_at(int pos)
{
    int rows = 0;
    int cols = 0;
    double* data = nullptr;
    if (host::getMatrixOfDouble(host::pvApiCtx, address_at(pos), &rows, &cols, &data).iErr)
        return std::nullopt;
    return Operand{{static_cast<unsigned>(rows), static_cast<unsigned>(cols)}, nullptr, data};
}

std::optional<double> scalar_at(int pos)
{
    const auto operand = doubles_at(pos);
    if (!operand || operand->size != scalar_size)
        return std::nullopt;
    return *operand->doubles;
}

std::optional<Operand> operand_at(int pos)
{
    if (const vek_t* m = vek_arg_ptr(pos))
        return as_operand(m);
    return doubles_at(pos);
}

std::optional<unsigned> text_length_at(int pos)
{
    int* address = address_at(pos);
    int rows = 0;
    int cols = 0;
    int length = 0;
    // The first call asks for the dimensions alone. The second writes a length for each string,
    // and there is room for just one, so 1x1 has to be established before it.
    if (host::getMatrixOfString(host::pvApiCtx, address, &rows, &cols, nullptr, nullptr).iErr ||
        rows != 1 || cols != 1 ||
        host::getMatrixOfString(host::pvApiCtx, address, &rows, &cols, &length, nullptr).iErr)
        return std::nullopt;
    return static_cast<unsigned>(length);
}

std::optional<std::string> text_at(int pos)
{
    const auto length = text_length_at(pos);
    if (!length)
        return std::nullopt;
    std::string text(*length, '\0');
    int rows = 0;
    int cols = 0;
    // The extra character is for the terminating null, which falls on the one that std::string
    // keeps after its text.
    if (!host::GetRhsStringVar(pos, &rows, &cols, static_cast<int>(*length + 1), text.data()))
        return std::nullopt;
    return text;
}

vek_t* matrix_arg(const char* fname, int pos, const char* wrong_type)
{
    vek_t* m = type_at(pos) == host::typed_list_type ? vek_arg_ptr(pos) : nullptr;
    // Liveness comes first, because describes_its_storage reads an element through the header's
    // pointer.
    if (m && vek_allocated_p(m) && describes_its_storage(m))
        return m;
    // A header was found but failed a test, which is a different refusal from having no header at
    // all.
    if (m)
        refuse(fname, message::unallocated);
    else if (wrong_type)
        refuse(fname, wrong_type, pos);
    return nullptr;
}

std::optional<Operand> operand_arg(const char* fname, int pos, const char* wrong_type)
{
    if (const auto doubles = doubles_at(pos))
        return doubles;
    if (const vek_t* m = matrix_arg(fname, pos, wrong_type))
        return as_operand(m);
    return std::nullopt;
}

std::optional<Operand> scalar_operand_arg(const char* fname, int pos, const char* wrong_type,
                                          const char* wrong_size)
{
    // Type and liveness are settled before size, so operand_at below may read the argument without
    // testing it again.
    if (type_at(pos) != host::double_type && !matrix_arg(fname, pos, wrong_type))
        return std::nullopt;
    if (const auto operand = operand_at(pos); operand && operand->size == scalar_size)
        return operand;
    refuse(fname, wrong_size, pos);
    return std::nullopt;
}

std::optional<char> letter_arg(const char* fname, int pos)
{
    // Text is fetched only when its length is 1, so front() has a character to return. A longer or
    // empty string is refused for its size, and anything else for its type.
    if (const auto text = text_length_at(pos) == 1U ? text_at(pos) : std::nullopt)
        return text->front();
    const bool is_string = type_at(pos) == host::string_type;
    refuse(fname, is_string ? message::not_letter_size : message::not_letter_type, pos);
    return std::nullopt;
}

mpfr_ptr element_within(const vek_t* m, double row, double col)
{
    // With 3 rows, 2.9 gives row 2, while 3.5 and 0.5 give none.
    const auto row_index = as_index(row, m->_vek_sizerow);
    const auto col_index = as_index(col, m->_vek_sizecol);
    return row_index && col_index ? vek_get_ele(m, *row_index, *col_index) : nullptr;
}

} // namespace quorin
