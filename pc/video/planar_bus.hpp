// The EGA/VGA planes as the bus reaches them: the A000h window, the
// sequencer's and graphics controller's ports, and the decoded path that
// every processor access of the planes runs through. The path is decoded
// again whenever a register it depends on changes, never on an access, so
// the machine's inline read, write and OUT only combine ready masks.
#pragma once

#include <cstdint>

#include "pc/video/graphics_controller.hpp"
#include "pc/video/planar_memory.hpp"
#include "pc/video/sequencer.hpp"

namespace mq::pc::video {

// The ports of the sequencer and the graphics controller.
constexpr uint16_t kSeqIndexPort = 0x3C4;
constexpr uint16_t kSeqDataPort = 0x3C5;
constexpr uint16_t kGcIndexPort = 0x3CE;
constexpr uint16_t kGcDataPort = 0x3CF;

constexpr uint32_t kPlanarWindow = 0xA0000;

class PlanarBus {
 public:
  // `hasPorts`: the card has planes (EGA or VGA); `isVga`: it has write
  // mode 3 and the chain-4 bit that maps 256-colour memory at A000h instead.
  PlanarBus(bool hasPorts, bool isVga) : hasPorts_(hasPorts), isVga_(isVga) { decode(); }
  PlanarBus(const PlanarBus&) = delete;
  PlanarBus& operator=(const PlanarBus&) = delete;

  // The registers and the planes. Whoever sets a register other than
  // through writePort calls decode() afterwards.
  GraphicsController gc;
  Sequencer seq;
  PlanarMemory memory;

  // True while the A000h window shows the planes.
  bool mapped() const { return windowSize_ != 0; }
  // True when a physical address reaches the planes (inside the window,
  // while it shows them); `offset` is then its offset in the planes.
  bool inWindow(uint32_t physical, uint32_t& offset) const {
    offset = physical - kPlanarWindow;
    return offset < windowSize_;
  }
  uint8_t read(uint16_t offset) { return memory.read(offset, path_); }
  void write(uint16_t offset, uint8_t value) {
    ++changes_;
    memory.write(offset, value, path_);
  }
  void move(uint32_t from, uint32_t to, uint32_t count) {
    ++changes_;
    memory.move(from, to, count, path_);
  }
  void readRun(uint32_t from, uint32_t count, uint8_t* out) {
    memory.readRun(from, count, path_, out);
  }
  void storeRun(uint32_t to, uint32_t count, uint8_t value) {
    ++changes_;
    memory.storeRun(to, count, value, path_);
  }
  void readThenWrite(uint16_t offset, uint8_t value) {
    ++changes_;
    (void)memory.read(offset, path_);
    memory.write(offset, value, path_);
  }

  // Masked constant writes (see MaskedConstantWrites) are served from
  // copies while an OUT to the data port sets the bit mask and writes are
  // constant writes; the bit mask the last one set becomes the register's.
  bool servesMaskedWrites() const {
    return hasPorts_ && gc.index == GcBitMask && path_.writeKind == PlanarPath::kConstantWrite;
  }
  MaskedConstantWrites maskedWrites() { return memory.maskedWrites(path_, gc.bitMask); }
  void endMaskedWrites(const MaskedConstantWrites& writes) {
    ++changes_;
    memory.endMaskedWrites(writes);
    gc.writeBitMask(writes.bitMask);
    path_.updateBitMask(gc.bitMask);
  }

  // Counts the writes to the planes and to the registers: while it stands
  // still, nothing the planes show has changed.
  uint64_t changes() const { return changes_; }

  // The four register ports; false for any other port or on a card without
  // planes.
  bool writePort(uint16_t port, uint8_t value) {
    if (!hasPorts_) return false;
    if (port == kGcDataPort) {  // drawing's bit mask, first
      writeGcData(value);
      return true;
    }
    switch (port) {
      case kSeqIndexPort:
        seq.writeIndex(value);
        return true;
      case kSeqDataPort:
        writeSeqData(value);
        return true;
      case kGcIndexPort:
        gc.writeIndex(value);
        return true;
      default:
        return false;
    }
  }

  // A 16-bit OUT to the sequencer's or graphics controller's index port:
  // the index, then the register. False for any other port.
  bool writePortWord(uint16_t port, uint16_t value) {
    if (!hasPorts_) return false;
    const auto index = static_cast<uint8_t>(value & 0xFF);
    const auto data = static_cast<uint8_t>(value >> 8);
    if (port == kGcIndexPort) {
      gc.writeIndex(index);
      writeGcData(data);
      return true;
    }
    if (port == kSeqIndexPort) {
      seq.writeIndex(index);
      writeSeqData(data);
      return true;
    }
    return false;
  }

  void decode();
  const PlanarPath& path() const { return path_; }

 private:
  // The bit mask and map mask change at every step of drawing: they are
  // updated inline, other registers through the out-of-line update. Each
  // register is decoded by its controller alone (the two masks by the
  // decode its write() uses too); the path follows from the decoded fields.
  void writeGcData(uint8_t value) {
    ++changes_;
    if (gc.index == GcBitMask) {
      gc.writeBitMask(value);
      path_.updateBitMask(gc.bitMask);
      return;
    }
    // Drawing sets most registers to what they hold already: then the
    // path stays as it is.
    const GraphicsController before = gc;
    gc.writeData(value);
    if (gc != before) updateGcPath();
  }
  void writeSeqData(uint8_t value) {
    ++changes_;
    if (seq.index == SeqMapMask) {
      seq.writeMapMask(value);
      path_.updateMapMask(seq);
      return;
    }
    updateSeq(value);
  }
  void updateGcPath();
  void updateSeq(uint8_t value);
  void mapWindow() { windowSize_ = hasPorts_ && !(isVga_ && seq.chain4()) ? kPlaneSize : 0; }

  PlanarPath path_;
  uint64_t changes_ = 0;
  uint32_t windowSize_ = 0;  // kPlaneSize while the window shows the planes, else 0
  const bool hasPorts_;
  const bool isVga_;
};

}  // namespace mq::pc::video
