#include "Diagnostics.h"

#include <cstdio>
#include <string>

#include "Platform.h"

void Diagnose(std::string_view Message) {
  std::string Line(DiagnosticName());
  Line += ": ";
  Line += Message;
  Line += '\n';
  std::fwrite(Line.data(), 1, Line.size(), stderr);
  std::fflush(stderr);
}
