// menutry's program: a picture under a menu bar; each chosen item is
// reported at the bottom of the screen and again, as a list, on the text
// screen when the program ends.
#pragma once

namespace mq::tools::menutry {

void Program();

}  // namespace mq::tools::menutry
