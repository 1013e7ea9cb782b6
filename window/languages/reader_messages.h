#pragma once

#include <QString>
#include <exception>
#include <string>

// An error's message in the user's language. The generator words its messages in
// English, with no toolkit; they are the source texts of their translations here,
// so that the generator and the command line stay as they are.
QString ShownErrorMessage(const std::exception& error);

// The read summary, "Characters read, plus wraparound = 27", in the user's language.
QString ShownReadSummary(const std::string& summary);
