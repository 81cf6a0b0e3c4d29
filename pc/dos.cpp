// Placeholder DOS until the file services land.
#include "pc/dos.hpp"

#include "pc/memory_map.hpp"

namespace mq::pc {

struct DosFiles::OpenFile {};
struct DosFiles::Search {};

DosFiles::DosFiles(Machine& machine) : machine_(machine), folder_("."), dtaSegment_(kPspSegment) {}
DosFiles::~DosFiles() = default;
void DosFiles::setCurrentDirectory(const std::filesystem::path& folder) { folder_ = folder; }
void DosFiles::service(Regs& regs) { regs.carry = true; }

}  // namespace mq::pc
