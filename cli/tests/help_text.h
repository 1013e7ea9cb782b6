#pragma once

// What --help writes, byte for byte, as a user reads it: the options with their
// ranges and defaults, and what each exit status means.
inline constexpr const char* ExpectedHelp = R"(Usage: jumblore-cli [OPTION]... FILE

Writes parody text from the sample FILE: each next character is one that
follows the last N characters somewhere in the sample, chosen at random in
proportion to how often it does. The same sample, settings and seed always
give the same text. With FILE -, reads standard input.

  -p, --pattern=N    pattern length, 2 to 8 (default 4)
  -n, --chars=N      characters to choose, 20 to 1000 (default 300)
  -s, --seed=N       seed for the randomiser, 1 to 1000 (default 1000)
      --verse        lay the text out as verse
      --prose        lay the text out as prose (the default)
  -r, --runs=K       runs in a row, each reading on, 1 to 1000 (default 1)
      --crlf         end lines with CR LF instead of LF
      --summary      write each run's read summary to standard error
  -h, --help         show this help and exit
      --version      show the version and exit

Each run reads the next portion of FILE (at most 2991 characters after line
ends, tabs and runs of blanks are merged) and writes its text followed by a
line break. A long option may be shortened to any prefix that names it alone.
When an option is given twice, the last one counts.

Exit status: 0 on success, 1 when FILE cannot be read or the output cannot
be written, 2 for bad usage.
)";
