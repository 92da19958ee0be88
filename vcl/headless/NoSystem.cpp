// The platform of a build for no system (VCL_BACKEND headless): what a program shows stays in
// memory, and it has no fonts to draw text with.
#include <cerrno>

#include "Diagnostics.h"
#include "HeadlessPlatform.h"
#include "SysUtils.h"

namespace {

class TNoText : public TTextRasteriser {
 public:
  TAlphaMask Render(std::string_view, std::int32_t, std::string_view) override {
    throw Exception("this build has no system to draw text with");
  }
};

}  // namespace

// The name the C library took from the command line.
std::string_view DiagnosticName() {
  return program_invocation_short_name;
}

std::unique_ptr<TPlatform> CreateNativePlatform() {
  return std::make_unique<THeadlessPlatform>();
}

std::unique_ptr<TTextRasteriser> CreateNativeText() {
  return std::make_unique<TNoText>();
}
