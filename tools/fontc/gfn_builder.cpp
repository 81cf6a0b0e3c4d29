// The GFN side of the font tool: grid raster, box decomposition, records.
// Depends on: outline_source (FreeType).
#include "tools/fontc/gfn_builder.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace mq::fontc {

namespace {

// Turns characters of an outline font into boxes on a small grid and packs them into fixed-length
// records, and reads such records back. For each code the bitmap is placed on the grid, mended and
// shifted left, then the largest useful box is taken again and again until all ink is covered. The
// record length depends on the longest glyph, so all glyphs are decomposed before the first byte
// of the file is laid out.
constexpr int kMaxStrokeBytes = 255;

using Grid = std::vector<std::vector<bool>>;

// Corners are inclusive. The default has x2 < x1 and so is empty, which is how bestBox reports
// that nothing is left to cover.
struct Box {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};

int newlyCovered(const Grid& covered, const Box& b) {
  int n = 0;
  for (int y = b.y1; y <= b.y2; ++y)
    for (int x = b.x1; x <= b.x2; ++x) n += covered[y][x] ? 0 : 1;
  return n;
}

// The all-ink box that covers the most pixels not yet covered.
Box bestBox(const Grid& ink, const Grid& covered) {
  // Each ink pixel is tried as a top left corner. Pixels already covered may lie inside a box but
  // count nothing towards its gain.
  Box best;
  int bestGain = 0;
  for (int y1 = 0; y1 < kGfnGrid; ++y1)
    for (int x1 = 0; x1 < kGfnGrid; ++x1) {
      if (!ink[y1][x1]) continue;
      // The width can only shrink on the way down, which keeps every box all ink. With a row of 5
      // above a row of 3, the candidates are 5 x 1 (5 pixels) and 3 x 2 (6 pixels), and the second
      // wins.
      int widest = kGfnGrid - 1;
      for (int y2 = y1; y2 < kGfnGrid && ink[y2][x1]; ++y2) {
        int x2 = x1;
        while (x2 < widest && ink[y2][x2 + 1]) ++x2;
        widest = x2;
        const Box b{x1, y1, x2, y2};
        const int gain = newlyCovered(covered, b);
        // Strictly greater, so of equal gains the first in scan order stays and the result is
        // repeatable.
        if (gain > bestGain) {
          bestGain = gain;
          best = b;
        }
      }
    }
  return best;
}

// The ink runs of a row: first and last column of each.
std::vector<std::pair<int, int>> runsOf(const std::vector<bool>& row) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < kGfnGrid; ++x) {
    if (!row[x]) continue;
    const int first = x;
    while (x + 1 < kGfnGrid && row[x + 1]) ++x;
    runs.push_back({first, x});
  }
  return runs;
}

// Hinting at 12 pixels can push one row of a round side a pixel outward
// ("0" gets a nub on each side halfway up), which a turned or scaled glyph
// shows as a stray stroke. Such a nub is the outer end of a row that crosses
// two strokes or more, where the rows above and below hold the same strokes
// and end one column further in; it is taken off.
void mendSideNubs(Grid& ink) {
  // Rows are compared in an untouched copy; otherwise a pixel removed from one row would change
  // the verdict on the next.
  const Grid original = ink;
  for (int y = 1; y + 1 < kGfnGrid; ++y) {
    const auto row = runsOf(original[y]);
    const auto above = runsOf(original[y - 1]);
    const auto below = runsOf(original[y + 1]);
    if (row.size() < 2 || above.size() != row.size() || below.size() != row.size()) continue;
    const auto& [left, leftEnd] = row.front();
    // With runs 2..4 and 9..11 between rows holding 3..4 and 9..10, columns 2 and 11 go. The
    // neighbours' run must end at the same inner column, so the run is at least two wide and never
    // vanishes.
    if (above.front().first == left + 1 && below.front().first == left + 1 &&
        above.front().second == leftEnd && below.front().second == leftEnd) {
      ink[y][left] = false;
    }
    const auto& [rightStart, right] = row.back();
    if (above.back().second == right - 1 && below.back().second == right - 1 &&
        above.back().first == rightStart && below.back().first == rightStart) {
      ink[y][right] = false;
    }
  }
}

// Moves the ink left so that its first column is column 0.
void shiftToFirstColumn(Grid& ink) {
  int first = kGfnGrid;
  for (const auto& row : ink)
    for (int x = 0; x < kGfnGrid; ++x)
      if (row[x]) first = std::min(first, x);
  // A first of kGfnGrid means the grid holds no ink, and there is nothing to shift.
  if (first == 0 || first == kGfnGrid) return;
  for (auto& row : ink) {
    std::rotate(row.begin(), row.begin() + first, row.end());
    std::fill(row.end() - first, row.end(), false);
  }
}

std::string describe(int code) {
  std::string s = "character " + std::to_string(code);
  if (code > 32 && code < 127) s += " ('" + std::string(1, static_cast<char>(code)) + "')";
  return s;
}

// Gives a blank grid for the space and for characters the font lacks; they still get a record, so
// the codes after them keep their places.
Grid glyphGrid(const OutlineSource& font, int code, const GfnOptions& options) {
  Grid ink(kGfnGrid, std::vector<bool>(kGfnGrid, false));
  const char32_t character = cp437ToUnicode(code);
  if (code == 32 || !font.has(character)) return ink;
  const Bitmap b = font.bitmap(character, options.pixelSize);
  int firstColumn = b.width;
  for (int y = 0; y < b.rows; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.at(x, y)) firstColumn = std::min(firstColumn, x);
  for (int y = 0; y < b.rows; ++y)
    for (int x = 0; x < b.width; ++x) {
      if (!b.at(x, y)) continue;
      const int gx = x - firstColumn;
      // Bitmap row b.top falls on the baseline row. With baseline 11 and top 8, row 0 lands on
      // grid row 3 and row 7 on row 10, the last above the baseline.
      const int gy = options.baseline - b.top + y;
      // Only ink pixels get here, so blank margins cannot make a glyph fail; gx is never negative
      // because firstColumn is the smallest ink column.
      if (gx >= kGfnGrid || gy < 0 || gy >= kGfnGrid) {
        throw FontError(describe(code) + " does not fit the 16 x 16 grid at " +
                        std::to_string(options.pixelSize) + " pixels with the baseline at row " +
                        std::to_string(options.baseline));
      }
      ink[gy][gx] = true;
    }
  mendSideNubs(ink);
  // Needed although the ink was placed from column 0: mending may have taken off the only pixel in
  // that column.
  shiftToFirstColumn(ink);
  return ink;
}

}  // namespace

std::vector<uint8_t> boxesOf(const Grid& ink) {
  Grid covered(kGfnGrid, std::vector<bool>(kGfnGrid, false));
  std::vector<uint8_t> strokes;
  for (;;) {
    const Box b = bestBox(ink, covered);
    // While uncovered ink remains, a box of that one pixel already has a gain of 1, so each round
    // makes progress and the loop ends.
    if (b.x2 < b.x1) break;
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x) covered[y][x] = true;
    // A corner is one byte, row in the high four bits and column in the low four: columns 2 to 5
    // of row 3 give 50 and 53.
    strokes.push_back(static_cast<uint8_t>(16 * b.y1 + b.x1));
    strokes.push_back(static_cast<uint8_t>(16 * b.y2 + b.x2));
  }
  return strokes;
}

std::vector<uint8_t> buildGfn(const OutlineSource& font, const GfnOptions& options) {
  std::vector<std::vector<uint8_t>> glyphs;
  size_t longest = 0;
  for (int code = 32; code <= options.lastCode; ++code) {
    glyphs.push_back(boxesOf(glyphGrid(font, code, options)));
    // The count is stored in a single byte. Boxes take two bytes each, so the largest count that
    // passes is 254, or 127 boxes.
    if (glyphs.back().size() > kMaxStrokeBytes) {
      throw FontError(describe(code) + " needs " + std::to_string(glyphs.back().size()) +
                      " stroke bytes; a record holds at most 255");
    }
    longest = std::max(longest, glyphs.back().size());
  }
  // One byte more than the strokes, for the count in front of them.
  size_t length = longest + 1;
  if (options.recordLength > 0) {
    if (static_cast<size_t>(options.recordLength) < length) {
      throw FontError("the record length " + std::to_string(options.recordLength) +
                      " is too short: the longest glyph needs " + std::to_string(length));
    }
    length = static_cast<size_t>(options.recordLength);
  }
  const std::string header = std::to_string(length) + "\r\n";
  length = std::max(length, header.size());
  std::vector<uint8_t> file(header.begin(), header.end());
  // The header fills a whole record, so the record of a code starts at (code - 31) * length.
  file.resize(length, 0);
  for (const auto& strokes : glyphs) {
    std::vector<uint8_t> record(length, 0);
    record[0] = static_cast<uint8_t>(strokes.size());
    std::copy(strokes.begin(), strokes.end(), record.begin() + 1);
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

std::vector<std::string> readGfnGlyphs(const std::vector<uint8_t>& file) {
  size_t i = 0;
  while (i < file.size() && file[i] == ' ') ++i;
  size_t length = 0;
  // The bound on length stops the loop before a long row of digits can overflow; such a value then
  // fails the range test below.
  while (i < file.size() && std::isdigit(file[i]) && length < 100000)
    length = length * 10 + (file[i++] - '0');
  if (length == 0 || length > 32767)
    throw FontError("not a GFN file: no record length at its start");
  std::vector<std::string> glyphs;
  // Starts past the header record; an incomplete record at the end is ignored.
  for (size_t at = length; at + length <= file.size(); at += length) {
    // A count larger than the record is cut to its payload, so no glyph takes in bytes of the next
    // record.
    const size_t n = std::min<size_t>(file[at], length - 1);
    glyphs.emplace_back(file.begin() + static_cast<long>(at + 1),
                        file.begin() + static_cast<long>(at + 1 + n));
  }
  return glyphs;
}

}  // namespace mq::fontc
