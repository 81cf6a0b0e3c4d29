// BASIC's screen and graphics statements: SCREEN, CLS, COLOR, PSET, PRESET,
// POINT, LINE, CIRCLE, PAINT, DRAW, GET and PUT of graphics arrays, PALETTE,
// VIEW, WINDOW, PMAP and PCOPY. They draw through the machine's bus, pixel
// by pixel on BASIC's active page, as the period run time does. Coordinates
// are world ones under WINDOW, relative to the view's corner under VIEW
// (absolute under VIEW SCREEN), and drawing stays inside the view. Omitted
// arguments are std::nullopt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
// WIDTH's columns: the current mode's kind with 40 or 80 columns (text
// modes, SCREEN 1 and 2, 7 and 8), cleared as a mode change clears;
// "Illegal function call" where the mode has no such width.
void ScreenColumns(int columns);
// WIDTH's rows in SCREEN 0: 25, or 43 on an EGA and 50 on a VGA with the
// 8x8 characters; "Illegal function call" for others.
void ScreenRows(int rows);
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

// ---- DRAW ----

// The type byte VARPTR$ puts before a variable's offset.
constexpr unsigned char kVarptrInteger = 2;
constexpr unsigned char kVarptrString = 3;
constexpr unsigned char kVarptrSingle = 4;
constexpr unsigned char kVarptrDouble = 8;
constexpr unsigned char kVarptrLong = 20;

// Where DRAW's X and = commands find their variables. A reference is the
// three bytes of VARPTR$ (the type byte, then the offset, low byte first)
// or a name as written before its semicolon. nullopt when the reference
// names no variable of that kind.
class DrawVariables {
 public:
  virtual ~DrawVariables() = default;
  virtual std::optional<std::string> text(std::string_view reference) = 0;
  virtual std::optional<double> number(std::string_view reference) = 0;
};

// DRAW commands$: "Illegal function call" for an unknown command, a
// missing or out-of-range number, or a variable that cannot be found.
void Draw(const std::string& commands, DrawVariables* variables = nullptr);

// ---- GET and PUT of graphics arrays ----

enum class PutAction { Pset, Preset, And, Or, Xor };

// The bytes GET stores for a width x height rectangle in the current mode:
// the two header words and the rows.
int32_t ImageBytes(int width, int height);
// GET (from)-(to), array: the rectangle's pixels into `array`, from its
// first byte. "Illegal function call" when a corner lies outside the view
// or the array is too small.
void GetImage(Coord from, Coord to, std::span<uint8_t> array);
// PUT (at), array[, action]: the stored rectangle with its top left corner
// at `at`. "Illegal function call" when it does not fit inside the view or
// the array holds less than its header says.
void PutImage(Coord at, std::span<const uint8_t> array, PutAction action = PutAction::Xor);

// ---- PALETTE, PCOPY ----

// PALETTE: the mode's own colours again.
void Palette();
// PALETTE attribute, colour: a palette register value in SCREEN 0, 1, 2, 7,
// 8, 9 and 10 (CGA colours 0-15 in 1, 2, 7 and 8, EGA colours 0-63 in 0
// and 9, levels 0-8 in 10), a DAC colour blue x 65536 + green x 256 + red
// (0-63 each) in SCREEN 11, 12 and 13; -1 changes nothing. "Illegal
// function call" for an attribute or colour out of the mode's range.
void Palette(int attribute, int32_t colour);
// PALETTE USING: one colour for each of the mode's attributes (4, 2, 16 or
// 256), an INTEGER array in the EGA modes, a LONG one in any.
void PaletteUsing(std::span<const int16_t> colours);
void PaletteUsing(std::span<const int32_t> colours);
// PCOPY from, to: a whole page of the current mode onto another.
void Pcopy(int from, int to);

// ---- VIEW, WINDOW, PMAP, POINT(n) ----

// VIEW: the whole screen again. The last point goes to the view's centre.
void View();
// VIEW [SCREEN] (x1, y1)-(x2, y2)[, fill][, border]: absolute pixels on the
// screen, else "Illegal function call"; the border goes one pixel outside.
void View(double x1, double y1, double x2, double y2, bool screen = false, Opt fill = {},
          Opt border = {});
// WINDOW: no world coordinates any more.
void Window();
// WINDOW [SCREEN] (x1, y1)-(x2, y2): world coordinates on the view; without
// SCREEN y grows upward. Equal x or y is "Illegal function call".
void Window(double x1, double y1, double x2, double y2, bool screen = false);
// PMAP(value, n): 0 world x to view x, 1 world y to view y, 2 and 3 back.
float Pmap(double value, int function);
// POINT(n): the last point, 0 and 1 in view coordinates, 2 and 3 in world
// ones (the same without WINDOW).
float Point(int function);

}  // namespace mq::basic
