// The drawing primitives: pixels and bytes, lines and boxes, circles,
// screen blocks, polygon fill, and the reference line and circle of the
// Hercules screen.
#pragma once

#include "draw/blocks.hpp"
#include "draw/circbas.hpp"
#include "draw/circles.hpp"
#include "draw/fillpoly.hpp"
#include "draw/gpaintbx.hpp"
#include "draw/linebas.hpp"
#include "draw/lines.hpp"
#include "draw/pixels.hpp"
