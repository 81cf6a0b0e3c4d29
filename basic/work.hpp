// The program's own work between the run time's statements. A compiled
// BASIC program spends processor time on its loop steps, its arithmetic and
// its array look-ups; a C++ program written after one charges that work
// where the original does it, so it keeps the original's pace:
//
//   for (int i = 0; i < 5000; ++i) {
//     basic::Charge(basic::work::kForNextStep + basic::work::kArrayElement2);
//     ...
//   }
//
// mqbasic charges a BASIC program's operations from the same costs.
#pragma once

#include "pc/clock.hpp"
#include "pc/machine.hpp"
#include "pc/run.hpp"

namespace mq::basic {

inline void Charge(const pc::Work& work) { pc::machine().chargeWork(work); }

namespace work {

// One INTEGER operation (add, compare, MOD) on operands in memory.
constexpr pc::Work kIntegerOp{1, 0, 0};
// NEXT of an INTEGER counter: add the step, compare with the limit, jump back.
constexpr pc::Work kForNextStep{3, 0, 0};
// One INTEGER operation and the store of its result (a = b + 1, a = b MOD n).
constexpr pc::Work kIntegerAssign{2, 0, 0};
// An INTEGER expression passed as an argument (x + 71): the operation and the push.
constexpr pc::Work kIntegerArgument{2, 0, 0};
// Reading an element of a two-dimensional INTEGER array: the row times the
// row length, plus the column, both bounds checks, the load.
constexpr pc::Work kArrayElement2{5, 0, 0};

}  // namespace work
}  // namespace mq::basic
