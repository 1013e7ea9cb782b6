#pragma once

#include <string>
#include <string_view>

namespace jumblore {

// The characters that the generator's bytes stand for, as the user is shown them on
// a screen or a console: valid UTF-8 stays its characters; every byte outside a valid
// sequence (a Latin-1 sample, a character cut at the end) becomes its Windows-1252
// character, so that nothing is dropped or replaced by a mark. Line breaks and every
// other byte below 0x80 pass unchanged.
std::u16string ShownCharacters(std::string_view bytes);

} // namespace jumblore
