/*
 * Tries to draw one letter on the first call and keeps the outcome for the whole run.
 */
#include "TestText.h"

#include "Platform.h"

const std::optional<std::string>& NoTextHere() {
  static const std::optional<std::string> kWhy = []() -> std::optional<std::string> {
    try {
      CreateNativeText()->Render("", 24, "A");
      return std::nullopt;
    } catch (const std::exception& Error) {
      return Error.what();
    }
  }();
  return kWhy;
}
