// The commands as Scilab functions: each call goes onto the host layer, through quorin_, and back.

#include "gateway/messages.hpp"
#include "gateway/quorin.hpp"
#include "held_headers.hpp"
#include "host/call.hpp"
#include "named_variable.hpp"
#include "values.hpp"

#include <configvariable.hxx>
#include <context.hxx>
#include <function.hxx>
#include <list.hxx>
#include <scilabWrite.hxx>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace binding {

namespace {

std::wstring widened(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

// What an expression gets from a command that gave no output. It has to get something: without a
// value Scilab crashes in `if f(A)`, and drops the argument from `g(f(A), B)` so that B takes its
// place; with its own void it crashes in `[f(A) 1]`. An empty list counts as false, and cannot pass
// for a number.
class NoResult : public types::List {
public:
    // `x = f(A)` leaves x as it was. While something holds this list, it is like any other.
    bool isAssignable() override { return isRef(); }

    // In `L(f(A)) = 1` Scilab uses the first item of the index without testing that there is one.
    types::InternalType* get(int index) override
    {
        if (getSize() == 0)
            throw ast::InternalError(L"Invalid index.\n");
        return List::get(index);
    }
};

// Gives a variable that is among the arguments `in` a value with another header.
void assign(symbol::Variable* variable, types::InternalType& changed, const types::typed_list& in)
{
    symbol::Context& context = *symbol::Context::getInstance();
    types::InternalType* old = variable->get();
    context.put(variable, &changed);
    if (old->getRef() > std::count(in.begin(), in.end(), old))
        return;
    // Nobody shares the old value, so it would die with this call; but in `A == f(A)` Scilab goes
    // on using it without a reference. It takes the new header and stays in the variable.
    overwrite_header(*old, changed);
    context.put(variable, old);
}

class Command : public types::Function {
public:
    Command(const char* name, int index) : name_(name), index_(index)
    {
        m_wstName = widened(name);
        m_wstModule = L"quorin";
    }

    // Functions are immutable, and a copy by the base class would lose what this one does.
    Command* clone() override { return this; }
    bool operator==(const types::InternalType& other) override { return this == &other; }

    bool invoke(types::typed_list& in, types::optional_list& named, int outputs,
                types::typed_list& out, const ast::Exp& expression) override
    {
        expression_ = &expression;
        try {
            return Function::invoke(in, named, outputs, out, expression);
        } catch (...) { // at the recursion limit, before call has taken the expression
            expression_ = nullptr;
            throw;
        }
    }

    ReturnValue call(types::typed_list& in, types::optional_list& named, int outputs,
                     types::typed_list& out) override
    {
        const ast::Exp* expression = std::exchange(expression_, nullptr);
        if (!named.empty())
            throw ast::InternalError(m_wstName + L": Named arguments are not supported.\n");
        try {
            if (NewValue<> result = run(in, outputs, expression))
                out.push_back(result.release());
        } catch (const std::bad_alloc&) {
            std::array<char, 64> line{}; // the host layer's console went with its call
            std::snprintf(line.data(), line.size(), quorin::message::no_memory, name_);
            scilabForcedWrite(line.data());
        }
        if (out.empty() && outputs > 0)
            out.push_back(new NoResult);
        return OK;
    }

private:
    NewValue<> run(const types::typed_list& in, int outputs, const ast::Exp* expression) const
    {
        std::vector<host::Variable> arguments;
        arguments.reserve(in.size());
        for (types::InternalType* value : in)
            arguments.push_back(to_host(*value));

        // Scilab's own sciprint overflows its buffer on a long line.
        const host::Frontend scilab{scilabForcedWrite, list_held_headers,
                                    ConfigVariable::getConsoleWidth()};
        // A call made as a statement asks for no output, and counts as asking for one.
        host::Call call(scilab, index_, arguments, std::max(outputs, 1));
        quorin_();
        if (!call.count_error().empty())
            throw ast::InternalError(widened(call.count_error()));

        store_changed_header(in, arguments, expression);
        host::Variable* output = call.output();
        return output ? to_scilab(*output) : nullptr;
    }

    // A command changes at most one.
    void store_changed_header(const types::typed_list& in, std::span<host::Variable> arguments,
                              const ast::Exp* expression) const
    {
        for (std::size_t k = 0; k < in.size(); ++k) {
            NewValue<> changed = with_changed_header(*in[k], arguments[k]);
            if (!changed)
                continue;
            if (symbol::Variable* variable = assignable_variable(expression, k, in[k]))
                assign(variable, *changed.release(), in);
            else
                quorin::refuse(name_, "%s: Argument %zu must be a variable that can be assigned.\n",
                               k + 1);
            return;
        }
    }

    const char* name_;
    int index_;
    const ast::Exp* expression_ = nullptr; // from invoke to the call that it makes
};

} // namespace

} // namespace binding

// Scilab's addinter calls this once for each name.
extern "C" [[gnu::visibility("default")]] int quorin_register(const wchar_t* name)
{
    int index = 0;
    for (const quorin::Command& command : quorin::quorin_table) {
        ++index;
        if (binding::widened(command.name) == name)
            return symbol::Context::getInstance()->addFunction(
                new binding::Command(command.name, index));
    }
    return 0;
}
