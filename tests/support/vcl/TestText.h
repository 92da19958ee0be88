// Tests whose pixels include text need the system's text, which a module run by node lacks.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Why the system's text cannot be drawn in this run, or nothing when it can.
const std::optional<std::string>& NoTextHere();

// Skips the rest of the test where the system's text cannot be drawn, saying why.
#define SKIP_WITHOUT_TEXT()                 \
  if (const auto& Why = NoTextHere()) {     \
    GTEST_SKIP() << "needs text: " << *Why; \
  }
