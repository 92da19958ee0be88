// Text as a JSON string, for the planners that write what the real-window and browser tests
// replay: their words hold quotes and backslashes at most, never control characters.
#pragma once

#include <string>

inline std::string Quoted(const std::string& Text) {
  std::string Out = "\"";
  for (char C : Text) {
    if (C == '"' || C == '\\') {
      Out += '\\';
    }
    Out += C;
  }
  return Out + "\"";
}
