#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace jumblore {

// Memory that a file is read into, starting on a page boundary. The system copies a
// file's bytes into it, and on some processors that copy runs several times slower
// when the destination is a few bytes off a boundary, as an ordinary allocation of
// this size is (malloc's own header sits in front of it). Move-only; empty until made.
class ReadBlock {
public:
    static constexpr std::size_t Alignment = 4096;

    ReadBlock() = default;
    // `size` bytes at `offset` bytes past a page boundary; any offset but 0 is there
    // only to measure what the alignment is worth. Throws std::bad_alloc.
    ReadBlock(std::size_t size, std::size_t offset);

    std::uint8_t* Data() const noexcept { return storage_.get() + offset_; }
    std::size_t Offset() const noexcept { return offset_; }
    bool IsMade() const noexcept { return storage_ != nullptr; }

private:
    struct Free {
        void operator()(std::uint8_t* storage) const noexcept;
    };

    std::unique_ptr<std::uint8_t[], Free> storage_;
    std::size_t offset_ = 0;
};

} // namespace jumblore
