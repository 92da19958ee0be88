// The program's diagnostics: lines on stderr, through stdio, each after the program's name.
#pragma once

#include <string_view>

// Writes "<program name>: <Message>\n" to stderr in one write, so that lines of processes that
// share the stream do not mix. A stream that cannot be written leaves nothing else to tell.
void Diagnose(std::string_view Message);
