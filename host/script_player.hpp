// The headless front-end: plays an input script against the machine's
// emulated time, one input command per frame, and saves PNG snapshots.
// Depends on the machine's host contract and host/script.hpp.
//
// At each frame boundary the player runs the commands that are due: a
// `wait` holds the rest of the script for its emulated seconds; each
// keystroke, typed character, Alt change and mouse command takes one frame
// (a keystroke waits while the BIOS buffer is full, so none is lost);
// `snap` and `quit` take none. After the last command the program is
// stopped as a closed window stops it (pc::HostStop).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/script.hpp"
#include "pc/frame.hpp"
#include "pc/host.hpp"

namespace mq::host {

// A script command that could not be carried out (a snapshot not written).
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptPlayer : public pc::Host {
 public:
  // Snapshots go to snapFolder / FILE (FILE may be absolute).
  explicit ScriptPlayer(std::vector<ScriptLine> commands, std::filesystem::path snapFolder = {});

  void onFrame(pc::Machine& machine) override;

  // The first command not yet carried out but for waits and quit, for
  // telling the user when the program ended before its script did; none
  // when only those were left.
  const ScriptLine* pendingCommand() const;

 private:
  enum class Step { Next, EndFrame, Retry };

  Step perform(const script::Command& command, pc::Machine& machine);
  Step strokeKey(const script::KeyStroke& stroke, pc::Machine& machine);
  Step typeNext(const script::TypeText& text, pc::Machine& machine);
  // True while a key must wait for room in the BIOS buffer.
  bool mustWaitForRoom(pc::Machine& machine);
  void snap(const script::Snap& snap, pc::Machine& machine);

  std::vector<ScriptLine> commands_;
  std::filesystem::path snapFolder_;
  size_t next_ = 0;
  std::optional<uint64_t> fullSinceNs_;  // since when the buffer has been full
  size_t typed_ = 0;                     // characters of the current `type` already given
  uint64_t dueNs_ = 0;                   // emulated time before which nothing more runs
  bool altHeld_ = false;                 // by `alt down`
  pc::Frame frame_;
};

}  // namespace mq::host
