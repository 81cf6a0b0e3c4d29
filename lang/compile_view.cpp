// The compiler's screen statements: VIEW and WINDOW (with SCREEN), PALETTE
// and PALETTE USING, PCOPY, and GET and PUT of graphics arrays. Each
// becomes one operation calling the run time's statement in basic/.
#include "basic/basic.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using ast::Stmt;
using namespace nodes;

bool Compiler::screenStatement(const Stmt& s) {
  const std::string& k = s.name;
  const auto realArg = [&](size_t i) { return optionalArgument(s, i, Type::Double); };
  const auto intArg = [&](size_t i) { return optionalArgument(s, i, Type::Integer); };
  Args a;
  if (k == "VIEW" || k == "WINDOW") {
    const bool view = k == "VIEW";
    if (s.args.size() > 6) fail(s.pos, "Expected: end-of-statement");
    for (size_t i = 0; i < 4 && i < s.args.size(); ++i) a.push_back(realArg(i));
    if (view) {
      a.push_back(intArg(4));
      a.push_back(intArg(5));
    }
    const bool screen = s.flag;
    const bool bare = s.args.empty();
    emit(ops::statement(std::move(a), [view, screen, bare](Vm& vm, Args& x) {
      if (bare) {
        if (view)
          basic::View();
        else
          basic::Window();
        return;
      }
      const double x1 = x[0]->evalNum(vm);
      const double y1 = x[1]->evalNum(vm);
      const double x2 = x[2]->evalNum(vm);
      const double y2 = x[3]->evalNum(vm);
      if (view)
        basic::View(x1, y1, x2, y2, screen, optionalInt(vm, x[4]), optionalInt(vm, x[5]));
      else
        basic::Window(x1, y1, x2, y2, screen);
    }));
    return true;
  }
  return false;
}

}  // namespace mq::lang
