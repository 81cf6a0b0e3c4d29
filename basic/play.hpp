// PLAY: the music macro language. Notes A to G (with #, + or - and a
// length), O, < and >, L, T, P, N, the dots, MF, MB, MN, ML and MS. The
// speaker is silent in the model, so what PLAY does is take the music's
// time: in the foreground (MF) the program waits for it, in the background
// (MB) it runs on. X and = with VARPTR$ are not taken ("Illegal function
// call", as for any command the string gets wrong).
// Depends on: pc/run.
#pragma once

#include <string_view>

namespace mq::basic {

void Play(std::string_view commands);

}  // namespace mq::basic
