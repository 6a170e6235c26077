#include "named_variable.hpp"

#include <callexp.hxx>
#include <simplevar.hxx>

namespace binding {

symbol::Variable* assignable_variable(const ast::Exp* call, std::size_t index,
                                      const types::InternalType* value)
{
    if (!call || !call->isCallExp())
        return nullptr;
    const ast::exps_t arguments = call->getAs<ast::CallExp>()->getArgs();
    if (index >= arguments.size() || !arguments[index]->isSimpleVar())
        return nullptr;
    symbol::Variable* variable = arguments[index]->getAs<ast::SimpleVar>()->getStack();
    // An expression such as L(:) stands for any number of arguments, and a later argument may have
    // assigned to the variable, so the place in the call alone proves nothing.
    if (variable->get() != value || symbol::Context::getInstance()->isprotected(variable))
        return nullptr;
    return variable;
}

} // namespace binding
