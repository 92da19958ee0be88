// The drawing surface: the canvas of one picture control and that control's size.
#pragma once

#include <cstdint>

#include "ExtCtrls.h"
#include "Graphics.h"

class TPlatno : public TObject {
 public:
  // Binds to the first TImage among the main window's components; without one the surface
  // has no canvas and a size of 0.
  TPlatno();
  explicit TPlatno(TImage* Obrazok);

  TCanvas* DajPlatno() const { return FPlatno; }
  std::int32_t DajVysku() const { return FVyska; }

 protected:
  std::int32_t FVyska = 0;
  std::int32_t FSirka = 0;
  TCanvas* FPlatno = nullptr;  // the image's canvas; not owned

 private:
  void Naviaz(TImage* Obrazok);
};
