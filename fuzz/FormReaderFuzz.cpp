// Feeds arbitrary bytes to the window description reader: it must build a form or refuse
// with its error, never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FormReader.h"
#include "SysUtils.h"

namespace {

class TFuzzForm : public TForm {
 public:
  explicit TFuzzForm(std::string_view Description) : TForm(nullptr) {
    TFormBindings Bindings("TForm1");
    Bindings.Field("Image1", Image1);
    Bindings.Field("Hotspot", Hotspot);
    Bindings.Field("Timer1", Timer1);
    Bindings.Handler("Button1Click", TNotifyEvent([](TObject*) {}));
    Bindings.Handler("FormClose", TCloseEvent([](TObject*, TCloseAction&) {}));
    TFormReader::Read(*this, Description, "fuzz", Bindings);
  }

  TImage* Image1 = nullptr;
  TImage* Hotspot = nullptr;
  TTimer* Timer1 = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const bool Started = (Application.InitializeHeadless(), true);
  (void)Started;
  try {
    TFuzzForm Form(std::string_view(reinterpret_cast<const char*>(Data), Size));
    // What was read must also compose and take clicks.
    Form.ClientImage();
    Form.MouseDown(1, 1);
    Form.MouseUp(1, 1);
  } catch (const Exception&) {
  }
  return 0;
}
