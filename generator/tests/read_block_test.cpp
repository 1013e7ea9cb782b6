// Where the reader's block lies: on a page boundary, which the system copies into
// fastest, for every file the window or the command line opens; and, only when asked
// for a measurement, a given number of bytes past one, reading the same bytes.

#include "jumblore/source_reader.h"
#include "jumblore/source_stream.h"
#include "temp_folder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace jumblore {
namespace {

constexpr std::uintptr_t Page = 4096;

std::uintptr_t PastPage(const SourceStream& stream) {
    return reinterpret_cast<std::uintptr_t>(stream.Pending().data()) % Page;
}

// Takes every byte up to the stream's end, a block at a time.
std::string AllBytes(SourceStream& stream) {
    std::string bytes;
    while (!stream.AtEnd()) {
        const auto pending = stream.Pending();
        bytes.append(pending.begin(), pending.end());
        stream.Skip(pending.size());
    }
    return bytes;
}

// More than a block, and no byte where the one before it was, so that a shift
// anywhere shows.
std::string Counting(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

TEST(ReadBlock, EveryOpenReadsIntoAPageAlignedBlock) {
    const TempFolder folder;
    const std::string first = folder.Write("first.txt", "first");
    const std::string second = folder.Write("second.txt", "second");
    GeneratorState state;
    for (const std::string& name : {first, second, first}) {
        OpenSource(state, name);
        ASSERT_FALSE(state.SourceFile.AtEnd()) << name;
        EXPECT_EQ(PastPage(state.SourceFile), 0u) << name;
    }
}

TEST(ReadBlock, AMisalignedBlockReadsTheSameBytesAndAlignedComesBack) {
    const TempFolder folder;
    const std::string bytes = Counting(SourceStream::BlockSize * 2 + 100);
    const std::string path = folder.Write("counting.txt", bytes);
    SourceStream stream;
    for (const std::size_t offset : {16u, 1u, 0u}) {
        stream.MisalignBlock(offset);
        stream.Open(path, SourceAccess::FilesOnly);
        ASSERT_FALSE(stream.AtEnd());
        EXPECT_EQ(PastPage(stream), offset);
        EXPECT_EQ(AllBytes(stream), bytes) << offset;
    }
}

} // namespace
} // namespace jumblore
