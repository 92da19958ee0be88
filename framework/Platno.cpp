/*
 * Finds a picture control and takes its canvas and size. The size is copied when binding, so a
 * later resize of the control does not reach FSirka or FVyska.
 */
#include "Platno.h"

#include "Forms.h"

TPlatno::TPlatno() {
  TForm* Hlavne = Application.MainForm();
  int I = 0;
  while (Hlavne != nullptr && I < Hlavne->ComponentCount() &&
         dynamic_cast<TImage*>(Hlavne->Components(I)) == nullptr) {
    ++I;
  }
  if (Hlavne != nullptr && I < Hlavne->ComponentCount()) {
    Naviaz(dynamic_cast<TImage*>(Hlavne->Components(I)));
  }
}

TPlatno::TPlatno(TImage* Obrazok) {
  Naviaz(Obrazok);
}

void TPlatno::Naviaz(TImage* Obrazok) {
  FPlatno = &Obrazok->Canvas();
  FSirka = Obrazok->Width();
  FVyska = Obrazok->Height();
}
