// Debian's Scilab 6.1 headers include a file of this name but do not ship it, and without it no
// expression type can be used. All that matters to us is the room that the class takes in every
// expression node; the members merely let Decorator.hxx compile, and are never defined or called.
// A Scilab that has the real header finds that one first.

#pragma once

#include <call/Call.hxx>
#include <version.h>

#include <array>
#include <iosfwd>

#if SCI_VERSION_MAJOR != 6 || SCI_VERSION_MINOR != 1
#error "OptionalDecoration.hxx is missing, and the stand-in for it is right only for Scilab 6.1"
#endif

namespace analysis {

struct DollarInfo {};

struct LoopDecoration {
    void addClone(const symbol::Symbol&);
    void addPromotion(const symbol::Symbol&, const TIType&, const TIType&);
};

struct OptionalDecoration {
    std::array<void*, 2> room;

    template <typename T>
    T* get() const;
    void set(void*);
    bool empty() const;
};

std::wostream& operator<<(std::wostream&, const OptionalDecoration&);

} // namespace analysis
