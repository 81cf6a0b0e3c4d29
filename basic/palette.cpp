// PALETTE and PALETTE USING: the colour each attribute shows, per mode. The
// EGA-style modes take a palette register value (a CGA colour 0-15 in
// SCREEN 1, 2, 7 and 8, an EGA colour 0-63 in SCREEN 0 and 9, one of the
// monochrome levels 0-8 in SCREEN 10); SCREEN 11, 12 and 13 take a DAC
// colour encoded as blue x 65536 + green x 256 + red, 0-63 each, written to
// the DAC entry the attribute shows. PALETTE alone brings the mode's own
// colours back. -1 leaves an attribute as it is.
// Depends on: basic/screen_state, basic/errors, pc/video palettes and mode tables.
#include <array>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/screen_state.hpp"
#include "pc/video/adapter_kind.hpp"
#include "pc/video/palettes.hpp"

namespace mq::basic {
namespace {

using detail::Layout;
using detail::ModeInfo;
using detail::videoBios;
using pc::biosAx;
using namespace pc::vbios;

constexpr int32_t kUnchanged = -1;
constexpr int32_t kDacComponentMask = 0x3F;
constexpr int kMonoLevels = 9;
constexpr int kMonoOff = 0x00, kMonoOn = 0x08, kMonoBright = 0x18;
// SCREEN 10's levels 0-8 (off, blinking off to on, blinking off to bright,
// on, blinking on to off, blinking on to bright, bright, blinking bright to
// off, blinking bright to on), a blinking level shown steadily at its
// brighter state.
constexpr std::array<uint8_t, kMonoLevels> kMonoLevelValues = {
    kMonoOff,    kMonoOn,     kMonoBright, kMonoOn,    kMonoOn,
    kMonoBright, kMonoBright, kMonoBright, kMonoBright};

bool usesDac(const ModeInfo& mode) { return mode.screen >= 11; }

// The attributes a mode's PALETTE reaches.
int attributeCount(const ModeInfo& mode) {
  switch (mode.screen) {
    case 1:
    case 10:
      return 4;
    case 2:
    case 11:
      return 2;
    case 13:
      return 256;
    default:
      return 16;
  }
}

// The palette register of an attribute: SCREEN 10 keeps its two colour
// bits in planes 0 and 2.
uint8_t registerOf(const ModeInfo& mode, int attribute) {
  if (mode.layout == Layout::PlanarMono)
    return static_cast<uint8_t>((attribute & 1) | ((attribute & 2) << 1));
  return static_cast<uint8_t>(attribute);
}

// The palette register value of a colour argument; "Illegal function
// call" outside the mode's range.
uint8_t registerValue(const ModeInfo& mode, int32_t colour) {
  switch (mode.screen) {
    case 0:
    case 9:
      if (colour < 0 || colour > 63) RaiseError(kErrIllegalFunctionCall);
      return static_cast<uint8_t>(colour);
    case 10:
      if (colour < 0 || colour >= kMonoLevels) RaiseError(kErrIllegalFunctionCall);
      return kMonoLevelValues[static_cast<size_t>(colour)];
    default:
      if (colour < 0 || colour > 15) RaiseError(kErrIllegalFunctionCall);
      return detail::cgaToEga(static_cast<int>(colour));
  }
}

void setRegister(uint8_t index, uint8_t value) {
  videoBios(biosAx(kPalette, kSetPaletteRegister), static_cast<uint16_t>(value << 8 | index));
}

void setDac(int index, uint8_t red, uint8_t green, uint8_t blue) {
  videoBios(biosAx(kPalette, kSetDacRegister), static_cast<uint16_t>(index),
            static_cast<uint16_t>(green << 8 | blue), static_cast<uint16_t>(red << 8));
}

// The DAC entry an attribute shows: the palette register's value in the
// planar modes, the attribute itself in SCREEN 13.
int dacIndexOf(const ModeInfo& mode, int attribute) {
  if (mode.layout == Layout::Linear256) return attribute;
  return videoBios(biosAx(kPalette, kGetPaletteRegister), static_cast<uint16_t>(attribute)).bh();
}

void setOne(const ModeInfo& mode, int attribute, int32_t colour) {
  if (colour == kUnchanged) return;
  if (!usesDac(mode)) {
    setRegister(registerOf(mode, attribute), registerValue(mode, colour));
    return;
  }
  if (colour < 0 || (colour & ~0x3F3F3F) != 0) RaiseError(kErrIllegalFunctionCall);
  setDac(dacIndexOf(mode, attribute), static_cast<uint8_t>(colour & kDacComponentMask),
         static_cast<uint8_t>((colour >> 8) & kDacComponentMask),
         static_cast<uint8_t>((colour >> 16) & kDacComponentMask));
}

const ModeInfo& paletteMode() {
  const ModeInfo& mode = *detail::screenState().mode;
  if (mode.layout == Layout::Hercules) RaiseError(kErrIllegalFunctionCall);
  return mode;
}

template <class T>
void setAll(std::span<const T> colours) {
  pc::machine().chargeStatement();
  const ModeInfo& mode = paletteMode();
  const int count = attributeCount(mode);
  if (colours.size() < static_cast<size_t>(count)) RaiseError(kErrIllegalFunctionCall);
  for (int a = 0; a < count; ++a) setOne(mode, a, colours[static_cast<size_t>(a)]);
}

}  // namespace

namespace detail {

uint8_t cgaToEga(int colour) { return static_cast<uint8_t>((colour & 7) | ((colour & 8) << 1)); }

uint8_t monoLevelValue(int level) { return kMonoLevelValues[static_cast<size_t>(level)]; }

}  // namespace detail

void Palette() {
  pc::machine().chargeStatement();
  const ModeInfo& mode = paletteMode();
  const pc::VideoFamily family = pc::machine().profile().family;
  if (mode.layout == Layout::Linear256) {
    const auto table = pc::video::defaultDac256();
    for (int i = 0; i < 256; ++i) {
      const auto& c = table[static_cast<size_t>(i)];
      setDac(i, c.red, c.green, c.blue);
    }
    return;
  }
  const uint8_t bios = mode.screen == 0
                           ? static_cast<uint8_t>(videoBios(biosAx(kGetMode, 0)).al() & 0x7F)
                           : mode.biosMode;
  const pc::video::ModeEntry* entry = pc::video::adapterKind(family).findMode(bios);
  if (entry != nullptr && entry->registers != nullptr) {
    for (uint8_t i = 0; i < pc::video::kAcPaletteRegisters; ++i)
      setRegister(i, entry->registers->palette[i]);
  }
  if (usesDac(mode)) {
    for (int i = 0; i < static_cast<int>(pc::video::kEgaColourCount); ++i) {
      const auto c = pc::video::egaColour(static_cast<uint8_t>(i));
      setDac(i, c.red, c.green, c.blue);
    }
  }
}

void Palette(int attribute, int32_t colour) {
  pc::machine().chargeStatement();
  const ModeInfo& mode = paletteMode();
  if (attribute < 0 || attribute >= attributeCount(mode)) RaiseError(kErrIllegalFunctionCall);
  setOne(mode, attribute, colour);
}

void PaletteUsing(std::span<const int16_t> colours) {
  if (usesDac(*detail::screenState().mode)) RaiseError(kErrIllegalFunctionCall);
  setAll(colours);
}

void PaletteUsing(std::span<const int32_t> colours) { setAll(colours); }

}  // namespace mq::basic
