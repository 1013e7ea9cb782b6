#pragma once

#include <string>
#include <string_view>

// The one sample file of a fuzzing session, rewritten for every input and removed when
// the session ends.
namespace sample_file {

// The name the generator opens it by; the same for the whole session.
const std::string& Path();
// Makes `bytes` the whole content of the file. Aborts when that fails.
void Write(std::string_view bytes);

} // namespace sample_file
