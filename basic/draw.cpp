// DRAW: the macro language of pen moves. The pen starts at the last point;
// U D L R E F G H move it by a count of scale steps (S, in quarter pixels)
// turned by the angle (A in quarter turns, TA in degrees), M moves it to a
// point or by an offset; B moves without drawing, N comes back after the
// move; C sets the colour, P paints; X runs a string variable's commands and
// =ref; stands for a number variable's value.
// Depends on: basic/line_walk, basic/pixels, basic/screen_state, basic/numbers, basic/errors.
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/line_walk.hpp"
#include "basic/numbers.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {
namespace {

using detail::Pixel;

constexpr int kMaxDepth = 32;  // X within X: the period's stack ran out about here
constexpr int kVarptrBytes = 3;
constexpr int kQuarterTurn = 90;
constexpr int kMaxTurn = 360;
constexpr int kMaxScale = 255;
constexpr double kScaleUnit = 4.0;  // S4 is one pixel per step

[[noreturn]] void illegal() { RaiseError(kErrIllegalFunctionCall); }

bool isVarptrType(unsigned char c) {
  return c == kVarptrInteger || c == kVarptrString || c == kVarptrSingle || c == kVarptrDouble ||
         c == kVarptrLong;
}

class Interpreter {
 public:
  Interpreter(DrawVariables* variables, detail::PixelPort& port)
      : variables_(variables), port_(port), clip_(detail::viewClip()) {}

  void run(std::string_view commands, int depth) {
    if (depth > kMaxDepth) RaiseError(kErrOutOfStackSpace);
    Reader r{commands};
    bool blind = false;
    bool back = false;
    while (r.skipBlanks()) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(r.take())));
      switch (c) {
        case 'B':
          blind = true;
          continue;
        case 'N':
          back = true;
          continue;
        case 'U':
          move(0, -1, r, blind, back);
          break;
        case 'D':
          move(0, 1, r, blind, back);
          break;
        case 'L':
          move(-1, 0, r, blind, back);
          break;
        case 'R':
          move(1, 0, r, blind, back);
          break;
        case 'E':
          move(1, -1, r, blind, back);
          break;
        case 'F':
          move(1, 1, r, blind, back);
          break;
        case 'G':
          move(-1, 1, r, blind, back);
          break;
        case 'H':
          move(-1, -1, r, blind, back);
          break;
        case 'M':
          moveTo(r, blind, back);
          break;
        case 'A':
          pen().angle = kQuarterTurn * inRange(required(r), 0, 3);
          break;
        case 'T':
          if (std::toupper(static_cast<unsigned char>(r.peek())) != 'A') illegal();
          r.take();
          pen().angle = inRange(required(r), -kMaxTurn, kMaxTurn);
          break;
        case 'S':
          pen().scale = inRange(required(r), 0, kMaxScale);
          break;
        case 'C':
          pen().colour = detail::drawColour(required(r));
          break;
        case 'P':
          paint(r);
          break;
        case 'X':
          run(text(r), depth + 1);
          break;
        default:
          illegal();
      }
      blind = false;
      back = false;
    }
  }

 private:
  struct Reader {
    std::string_view s;
    size_t at = 0;
    // Skips blanks and semicolons; false at the end.
    bool skipBlanks() {
      while (at < s.size() && (s[at] == ' ' || s[at] == ';' || s[at] == '\t')) ++at;
      return at < s.size();
    }
    char peek() const { return at < s.size() ? s[at] : '\0'; }
    char take() { return at < s.size() ? s[at++] : '\0'; }
  };

  static detail::DrawPen& pen() { return detail::screenState().pen; }

  static int inRange(int v, int low, int high) {
    if (v < low || v > high) illegal();
    return v;
  }

  // A variable reference after X or =: VARPTR$'s three bytes, or a name
  // ended by a semicolon.
  static std::string_view reference(Reader& r) {
    if (isVarptrType(static_cast<unsigned char>(r.peek()))) {
      if (r.at + kVarptrBytes > r.s.size()) illegal();
      const std::string_view ref = r.s.substr(r.at, kVarptrBytes);
      r.at += kVarptrBytes;
      return ref;
    }
    const size_t start = r.at;
    while (r.at < r.s.size() && r.s[r.at] != ';') ++r.at;
    if (r.at == r.s.size() || r.at == start) illegal();
    const std::string_view name = r.s.substr(start, r.at - start);
    ++r.at;
    return name;
  }

  std::string text(Reader& r) {
    r.skipBlanks();
    const std::string_view ref = reference(r);
    if (variables_ == nullptr) illegal();
    const auto value = variables_->text(ref);
    if (!value) illegal();
    return *value;
  }

  // A number: optional sign, then digits or =ref; nullopt when none is
  // there.
  std::optional<int> number(Reader& r) {
    while (r.peek() == ' ') r.take();
    int sign = 1;
    if (r.peek() == '+' || r.peek() == '-') sign = r.take() == '-' ? -1 : 1;
    while (r.peek() == ' ') r.take();
    if (r.peek() == '=') {
      r.take();
      const std::string_view ref = reference(r);
      if (variables_ == nullptr) illegal();
      const auto value = variables_->number(ref);
      if (!value) illegal();
      return sign * Cint(*value);
    }
    if (!std::isdigit(static_cast<unsigned char>(r.peek()))) {
      if (sign < 0) illegal();
      return std::nullopt;
    }
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(r.peek()))) {
      value = value * 10 + (r.take() - '0');
      if (value > 32767) RaiseError(kErrOverflow);
    }
    return static_cast<int>(sign * value);
  }

  int required(Reader& r) {
    const auto v = number(r);
    if (!v) illegal();
    return *v;
  }

  // An offset in the pen's steps, turned and scaled, as a pixel offset
  // from the pen.
  static Pixel turned(double dx, double dy) {
    const double scale = pen().scale / kScaleUnit;
    const double radians = pen().angle * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Counter-clockwise on a screen whose y runs downward.
    const double x = (dx * c + dy * s) * scale;
    const double y = (-dx * s + dy * c) * scale;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  }

  void move(int dx, int dy, Reader& r, bool blind, bool back) {
    const int steps = number(r).value_or(1);
    const Pixel d = turned(static_cast<double>(dx) * steps, static_cast<double>(dy) * steps);
    const Pixel from = detail::lastPoint();
    go(from, {from.x + d.x, from.y + d.y}, blind, back);
  }

  // M x,y to a point in view coordinates; M +x,y or M -x,y by an offset.
  void moveTo(Reader& r, bool blind, bool back) {
    while (r.peek() == ' ') r.take();
    const bool relative = r.peek() == '+' || r.peek() == '-';
    const int x = required(r);
    while (r.peek() == ' ') r.take();
    if (r.take() != ',') illegal();
    const int y = required(r);
    const Pixel from = detail::lastPoint();
    if (relative) {
      const Pixel d = turned(x, y);
      go(from, {from.x + d.x, from.y + d.y}, blind, back);
    } else {
      const Pixel o = detail::viewOrigin();
      go(from, {o.x + x, o.y + y}, blind, back);
    }
  }

  void go(Pixel from, Pixel to, bool blind, bool back) {
    if (!blind) {
      const int colour = pen().colour.value_or(detail::drawColour(std::nullopt));
      port_.begin();
      detail::walkLine(from, to, [&](int x, int y) {
        if (clip_.contains(x, y)) port_.plot(x, y, colour);
      });
      port_.end();
    }
    detail::setLastPoint(back ? from : to);
  }

  // P paint,border at the pen.
  void paint(Reader& r) {
    const int colour = required(r);
    while (r.peek() == ' ') r.take();
    if (r.take() != ',') illegal();
    const int border = required(r);
    const Pixel at = detail::lastPoint();
    if (!clip_.contains(at.x, at.y)) return;
    detail::paintPixel(at, colour, border);
  }

  DrawVariables* variables_;
  detail::PixelPort& port_;
  detail::Clip clip_;
};

}  // namespace

void Draw(const std::string& commands, DrawVariables* variables) {
  pc::machine().chargeStatement();
  detail::PixelPort& port = detail::pixelPort();
  Interpreter(variables, port).run(commands, 0);
}

}  // namespace mq::basic
