// Printing a matrix, and the settings that decide how.

#include "gateway/printer.hpp"
#include "gateway/results.hpp"
#include "gateway/routines.hpp"

#include <cmath>
#include <string_view>

namespace quorin {

namespace {

// Holds two pairs of mode and width for the whole session: a general one, and one for a 1x1 matrix
// that takes over once its mode is set. Both format commands wrap their pair in a Settings and
// follow the same path, in which no argument queries, one sets from numbers, and two set from a
// letter and a width. Values are checked on the way to store, the only place that writes either
// pair. The display command chooses between the pairs each time it prints.
constexpr int unset = -1;

int disp_mode = variable_mode;
int disp_width = 8;

// These replace the two above for a 1x1 matrix.
int sdisp_mode = unset;
// May stay unset while sdisp_mode is set, and sci_vek_disp then uses disp_width. For example,
// letter 'v' with width -1 stores mode 0 and width -1, so a scalar prints with the general width,
// 8 at the start.
int sdisp_width = unset;

constexpr const char* invalid_mode = "%s: Invalid mode specified.\n";
constexpr const char* width_too_low = "%s: Minimum width is 5.\n";
constexpr const char* width_too_high = "%s: Maximum width is 1000.\n";

// One pair of settings and what may be stored in it.
struct Settings {
    // A reference to one of the variables above, so store changes the live setting and not a copy.
    int& mode;
    int& width;
    // The code of the first letter. The others follow in steps of one, so the order of
    // mode_letters fixes their codes.
    int first_mode;
    std::string_view mode_letters; // of the modes from the first up
    int widthless_mode;            // choosing it leaves the width as it is

    // With first_mode -1 and the letters "nve" this is -1 + 3 - 1 = 1.
    int last_mode() const { return first_mode + static_cast<int>(mode_letters.size()) - 1; }
    bool may_be_unset() const { return first_mode == unset; }
};

// Gives the pair as a 1x2 row of mode and width. An unset value shows as -1.
int query(const Settings& settings)
{
    if (double* values = return_doubles({1, 2})) {
        values[0] = settings.mode;
        values[1] = settings.width;
    }
    return 0;
}

// NaN passes here: it is refused only where it would be stored.
int check_width(const char* fname, double width, bool may_be_low)
{
    // Callers take a nonzero return to mean that the message is already out, and stop.
    if (width < min_display_width && !may_be_low)
        return fail(fname, width_too_low);
    // This limit holds even where a low width is allowed.
    if (width > max_display_width)
        return fail(fname, width_too_high);
    return 0;
}

int store(const char* fname, const Settings& settings, double mode, double width)
{
    // In the widthless mode the width is never converted, so even NaN is accepted there and
    // ignored.
    if (mode != settings.widthless_mode) {
        // Converting NaN to int is undefined in C++. Returning here, before either member is
        // written, leaves the old pair whole.
        if (std::isnan(width))
            return refuse(fname, width_too_low);
        // The fraction is cut off, so 9.7 is stored as 9.
        settings.width = static_cast<int>(width);
    }
    settings.mode = static_cast<int>(mode);
    return 0;
}

int set_by_numbers(const char* fname, const Settings& settings)
{
    const auto numbers = doubles_at(1);
    // Two elements are enough. Further ones are ignored.
    if (!numbers || numbers->size.rows * numbers->size.cols < 2)
        return refuse(fname, "%s: Wrong type for argument 1. 1x2 matrix expected.\n");
    const double mode = numbers->doubles[0];
    const double width = numbers->doubles[1];
    if (!at_least(mode, settings.first_mode) || mode > settings.last_mode())
        return refuse(fname, invalid_mode);
    // Here the mode lifts the lower limit: with mode -1 the width may be anything up to the
    // maximum.
    if (check_width(fname, width, mode == unset))
        return 0;
    return store(fname, settings, mode, width);
}

int set_by_letter(const char* fname, const Settings& settings)
{
    if (type_at(1) != host::string_type)
        return refuse(fname, message::not_letter_type, 1);
    if (type_at(2) != host::double_type)
        return refuse(fname, "%s: Wrong type for argument 2. Scalar integer expected.\n");
    const auto letter = letter_arg(fname, 1);
    if (!letter)
        return 0;
    const auto width = scalar_at(2);
    if (!width)
        return refuse(fname, "%s: Wrong size for argument 2. Scalar integer expected.\n");
    // Here it is the width that lifts the limit, and only when it is exactly -1 and the pair may
    // be unset.
    if (check_width(fname, *width, settings.may_be_unset() && *width == unset))
        return 0;
    const std::size_t place = settings.mode_letters.find(*letter);
    if (place == std::string_view::npos)
        return refuse(fname, invalid_mode);
    // In "nve", 'e' is at place 2, which gives mode -1 + 2 = 1.
    return store(fname, settings, settings.first_mode + static_cast<int>(place), *width);
}

int format_command(const char* fname, const Settings& settings)
{
    if (!counts_ok(fname, 0, 2))
        return 0;
    if (arg_count() == 0)
        return query(settings);
    return arg_count() == 1 ? set_by_numbers(fname, settings) : set_by_letter(fname, settings);
}

} // namespace

int sci_vek_format(char* fname, int)
{
    return format_command(fname, {disp_mode, disp_width, variable_mode, "vei", information_mode});
}

int sci_vek_sformat(char* fname, int)
{
    // 'n' maps to unset, which hands scalars back to the general pair and keeps the stored scalar
    // width.
    return format_command(fname, {sdisp_mode, sdisp_width, unset, "nve", unset});
}

int sci_vek_disp(char* fname, int)
{
    if (!counts_ok(fname, 1, 1))
        return 0;
    const vek_t* a = matrix_arg(fname, 1);
    if (!a)
        return 0;
    // Both conditions are needed, since with an unset mode a scalar prints like any other matrix.
    if (size_of(a) == scalar_size && sdisp_mode != unset)
        print_matrix(a, sdisp_mode, sdisp_width == unset ? disp_width : sdisp_width);
    else
        print_matrix(a, disp_mode, disp_width);
    return 0;
}

} // namespace quorin
