// The toolkit's routines as a BASIC program calls them: one table of
// entries, each the routine itself, from whose C++ signature the registry
// takes the parameters' kinds and passing (a value for int16_t, int and
// double, the caller's variable for int16_t&, a string's descriptor for
// std::string_view and std::string&) and the result.
//
//   Registry r = Registry::standard();
//   addToolkit(r);   // CALL LineVE(0, 0, 639, 349, 15), c% = GetPointVE%(x, y)
#pragma once

#include "lang/registry.hpp"

namespace mq::lang {

void addToolkit(Registry& registry);

}  // namespace mq::lang
