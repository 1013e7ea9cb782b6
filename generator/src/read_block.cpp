/*
 * Allocates aligned storage with offset bytes on top of size; Free must name the same alignment,
 * as the delete has to match the new.
 */
#include "jumblore/read_block.h"

#include <new>

namespace jumblore {

ReadBlock::ReadBlock(std::size_t size, std::size_t offset)
    : storage_(
          static_cast<std::uint8_t*>(::operator new[](size + offset, std::align_val_t{Alignment})))
    , offset_(offset) {}

void ReadBlock::Free::operator()(std::uint8_t* storage) const noexcept {
    ::operator delete[](storage, std::align_val_t{Alignment});
}

} // namespace jumblore
