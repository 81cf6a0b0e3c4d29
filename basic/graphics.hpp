// BASIC's screen and graphics statements: SCREEN, CLS, COLOR, PSET, PRESET,
// POINT, LINE, CIRCLE, PAINT. They draw through the machine's bus, pixel by
// pixel on BASIC's active page, as the period run time does, in BASIC's
// physical coordinates. Omitted arguments are std::nullopt.
#pragma once

#include <optional>
#include <string>

namespace mq::basic {

// A point of a graphics statement; STEP makes it relative (to the last
// point, or for LINE's second point to the first).
struct Coord {
  float x = 0;
  float y = 0;
  bool step = false;
  Coord() = default;
  Coord(double px, double py, bool relative = false)
      : x(static_cast<float>(px)), y(static_cast<float>(py)), step(relative) {}
};
inline Coord Step(double dx, double dy) { return Coord(dx, dy, true); }

using Opt = std::optional<int>;
using OptF = std::optional<float>;

// SCREEN mode[, colour switch][, active page][, visible page]. Modes 0, 1,
// 2, 3 (Hercules, needs the resident driver), 7 to 13.
void Screen(Opt mode, Opt colorSwitch = {}, Opt activePage = {}, Opt visiblePage = {});
int ScreenMode();  // the current SCREEN mode
void Cls(Opt what = {});
void Color(Opt foreground, Opt background = {}, Opt border = {});

void Pset(Coord at, Opt color = {});
void Preset(Coord at, Opt color = {});
int Point(double x, double y);  // the colour, -1 off the screen

enum class LineShape { Line, Box, FilledBox };
// LINE (from)-(to)[, colour][, B | BF][, style].
void Line(Coord from, Coord to, Opt color = {}, LineShape shape = LineShape::Line, Opt style = {});
// LINE -(to): from the last point.
void LineTo(Coord to, Opt color = {}, LineShape shape = LineShape::Line, Opt style = {});

// CIRCLE (centre), radius[, colour[, start, end[, aspect]]]. Angles in radians.
void Circle(Coord centre, double radius, Opt color = {}, OptF start = {}, OptF end = {},
            OptF aspect = {});

// PAINT (seed)[, colour][, border].
void Paint(Coord seed, Opt color = {}, Opt border = {});
// PAINT (seed), tile$[, border][, background$].
void Paint(Coord seed, const std::string& tile, Opt border = {},
           std::optional<std::string> background = {});

}  // namespace mq::basic
