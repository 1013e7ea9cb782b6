#pragma once

#include <string>
#include <string_view>

// The characters bytes stand for, decoded the plain way: at each byte, a sequence that
// the table of well-formed UTF-8 byte ranges admits is one character; any other byte is
// its Windows-1252 character (Latin-1 where that code page leaves a code undefined).
// Shares nothing with the generator's decoder, which computes and then checks the code
// point.
namespace plain {

std::u16string Characters(std::string_view bytes);

} // namespace plain
