#include "VKKCasovac.h"

#include "SysUtils.h"
#include "VKK.h"
#include "VKKRozlozenie.h"

namespace {

// Keeps a canvas's brush and font while it lives and gives them back when it goes, so that a
// painter that changes them leaves the canvas as it found it.
class TZachovanePlatno {
 public:
  explicit TZachovanePlatno(TCanvas& Plocha)
      : FPlocha(Plocha), FBrush(Plocha.Brush), FFont(Plocha.Font) {}
  ~TZachovanePlatno() {
    FPlocha.Brush = FBrush;
    FPlocha.Font = FFont;
  }
  TZachovanePlatno(const TZachovanePlatno&) = delete;
  TZachovanePlatno& operator=(const TZachovanePlatno&) = delete;

 private:
  TCanvas& FPlocha;
  const TBrush FBrush;
  const TFont FFont;
};

// Red text without a box, 24 pixels high, at the message's place near the bottom of the board.
void NapisSpravu(TPlatno* Platno, const char* Sprava) {
  TCanvas* Plocha = Platno->DajPlatno();
  if (Plocha == nullptr) {
    return;
  }
  const TZachovanePlatno Zachovane(*Plocha);
  Plocha->Brush.Style = bsClear;
  Plocha->Font.Color = clRed;
  Plocha->Font.Height = 24;
  const TPoint Kde = VKKRozlozenie::Sprava(Platno->DajVysku());
  Plocha->TextOut(Kde.X, Kde.Y, Sprava);
}

}  // namespace

void TVKKCasovac::Priprav(TPlatno* Scena, TVKKBreh* Odkial, TVKKBreh* Kam, std::int32_t Krokov) {
  FScena = Scena;
  As<TVKK>(FScena)->DajLodku()->NastavTrasu(Odkial, Kam, Krokov);
  Odkial->NastavLodku(nullptr);
  Kam->NastavLodku(nullptr);
  FKrokov = Krokov;
}

void TVKKCasovac::Inicializuj() {
  FKrok = 1;
}

bool TVKKCasovac::Pokracovat() {
  return FKrok <= FKrokov;
}

void TVKKCasovac::Krok() {
  auto* Scena = As<TVKK>(FScena);
  TLodka* Lodka = Scena->DajLodku();
  Lodka->Posun();
  if (FKrok == 2) {
    FVysledok = As<TVKKBreh>(Lodka->DajOdkial())->Zozer();
  }
  Scena->Nakresli();
  Zapis([this] { NapisZozratie(); });
  ++FKrok;
  Scena->OznamPrevoz();
  if (std::exception_ptr Chyba = VezmiChybu()) {
    std::rethrow_exception(Chyba);
  }
}

void TVKKCasovac::Dokonci() {
  auto* Scena = As<TVKK>(FScena);
  TBreh* Kam = Scena->DajLodku()->DajKam();
  Scena->PresunLodku(Kam);
  As<TVKKBreh>(Kam)->Vylod();
  Scena->Nakresli();
  if (As<TVKKBreh>(Scena->DajLavyBreh())->Kompletny()) {
    Zapis([Scena] { NapisSpravu(Scena, kUspech); });
    Scena->NastavKoniec(true);
  }
  if (FVysledok < 0) {
    Zapis([this] { NapisZozratie(); });
    Scena->NastavKoniec(true);
  }
  std::exception_ptr Chyba = VezmiChybu();  // this stepper is freed next
  Scena->DokonciPrevoz(this);
  if (Chyba) {
    std::rethrow_exception(Chyba);
  }
}

template <class F>
void TVKKCasovac::Zapis(F&& Pisanie) {
  try {
    Pisanie();
  } catch (const std::exception&) {
    if (!FChybaBola) {
      FChybaBola = true;
      FChyba = std::current_exception();
    }
  }
}

void TVKKCasovac::NapisZozratie() {
  if (FVysledok == TVKKBreh::kKozaZozralaKapustu) {
    NapisSpravu(FScena, kKozaZozralaKapustu);
  } else if (FVysledok == TVKKBreh::kVlkZozralKozu) {
    NapisSpravu(FScena, kVlkZozralKozu);
  }
}
