// Playing an input script at frame boundaries of emulated time.
#include "host/script_player.hpp"

#include <cmath>

#include "host/png_writer.hpp"
#include "pc/machine.hpp"
#include "pc/program_exit.hpp"

namespace mq::host {
namespace {

constexpr int kBiosBufferKeys = 15;
// How long a key waits for room in a full buffer. A program that reads no
// key for that long is not going to: the key is then pressed anyway and the
// full buffer drops it, as a PC's BIOS does, so the script goes on to its end.
constexpr uint64_t kMaxKeyHoldNs = 10'000'000'000;

bool keyboardFull(pc::Machine& machine) { return machine.keyboard().waiting() >= kBiosBufferKeys; }

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
// Clang 14 does not deduce an aggregate's arguments by itself.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptLine> commands, std::filesystem::path snapFolder)
    : commands_(std::move(commands)), snapFolder_(std::move(snapFolder)) {}

const ScriptLine* ScriptPlayer::pendingCommand() const {
  for (size_t i = next_; i < commands_.size(); ++i) {
    const script::Command& c = commands_[i].command;
    if (!std::holds_alternative<script::Wait>(c) && !std::holds_alternative<script::Quit>(c))
      return &commands_[i];
  }
  return nullptr;
}

void ScriptPlayer::onFrame(pc::Machine& machine) {
  const uint64_t now = machine.clock().nowNs();
  if (now < dueNs_) return;
  while (next_ < commands_.size()) {
    const Step step = perform(commands_[next_].command, machine);
    if (step == Step::Retry) return;
    ++next_;
    typed_ = 0;
    if (step == Step::EndFrame || now < dueNs_) return;
  }
  throw pc::HostStop{};
}

ScriptPlayer::Step ScriptPlayer::perform(const script::Command& command, pc::Machine& machine) {
  return std::visit(Overloaded{
                        [&](const script::Wait& wait) {
                          dueNs_ = machine.clock().nowNs() +
                                   static_cast<uint64_t>(std::llround(wait.seconds * 1e9));
                          return Step::Next;
                        },
                        [&](const script::KeyStroke& stroke) { return strokeKey(stroke, machine); },
                        [&](const script::TypeText& text) { return typeNext(text, machine); },
                        [&](const script::AltKey& alt) {
                          altHeld_ = alt.down;
                          machine.keyboard().setAlt(alt.down);
                          return Step::EndFrame;
                        },
                        [&](const script::MouseMove& move) {
                          machine.mouse().moveTo(move.x, move.y);
                          return Step::EndFrame;
                        },
                        [&](const script::MouseButton& button) {
                          machine.mouse().setButton(button.button, button.down);
                          return Step::EndFrame;
                        },
                        [&](const script::Snap& s) {
                          snap(s, machine);
                          return Step::Next;
                        },
                        [&](const script::Quit&) -> Step { throw pc::HostStop{}; },
                    },
                    command);
}

// The prefixes hold their keys for the stroke only; Alt goes back to what
// `alt down` / `alt up` left.
ScriptPlayer::Step ScriptPlayer::strokeKey(const script::KeyStroke& stroke, pc::Machine& machine) {
  if (mustWaitForRoom(machine)) return Step::Retry;
  pc::Keyboard& keyboard = machine.keyboard();
  keyboard.setShift(stroke.modifiers.shift);
  keyboard.setCtrl(stroke.modifiers.ctrl);
  keyboard.setAlt(stroke.modifiers.alt || altHeld_);
  keyboard.press(stroke.key);
  keyboard.setShift(false);
  keyboard.setCtrl(false);
  keyboard.setAlt(altHeld_);
  return Step::EndFrame;
}

// One character a frame; the command is done after its last character.
ScriptPlayer::Step ScriptPlayer::typeNext(const script::TypeText& text, pc::Machine& machine) {
  if (typed_ >= text.text.size()) return Step::Next;
  if (mustWaitForRoom(machine)) return Step::Retry;
  machine.keyboard().type(text.text[typed_++]);
  return typed_ < text.text.size() ? Step::Retry : Step::EndFrame;
}

bool ScriptPlayer::mustWaitForRoom(pc::Machine& machine) {
  const uint64_t now = machine.clock().nowNs();
  if (!keyboardFull(machine)) {
    fullSinceNs_.reset();
    return false;
  }
  if (!fullSinceNs_) fullSinceNs_ = now;
  if (now - *fullSinceNs_ < kMaxKeyHoldNs) return true;
  fullSinceNs_.reset();
  return false;
}

void ScriptPlayer::snap(const script::Snap& s, pc::Machine& machine) {
  machine.render(frame_);
  try {
    writePng(frame_, snapFolder_ / s.file);
  } catch (const PngError& e) {
    throw ScriptFailure("line " + std::to_string(commands_[next_].line) + ": snap: " + e.what());
  }
}

}  // namespace mq::host
