#include "Unit2.h"

#include <algorithm>
#include <array>
#include <vector>

#include "FormReader.h"
#include "SysUtils.h"
#include "VKKLodka.h"
#include "VKKRozlozenie.h"

TForm2* Form2 = nullptr;

namespace {

using namespace VKKRozlozenie;

// Lays a hotspot over the figure of a piece whose picture is drawn at board point Kde. The
// board image lies at (-1, -1) of the client area.
void Poloz(TImage* Hotspot, TBod Kde, const TObdlznik& Obrys) {
  Hotspot->SetLeft(Kde.X + Obrys.Roh.X - 1);
  Hotspot->SetTop(Kde.Y + Obrys.Roh.Y - 1);
  Hotspot->SetWidth(Obrys.Velkost.Sirka);
  Hotspot->SetHeight(Obrys.Velkost.Vyska);
}

}  // namespace

TForm2::TForm2(TComponent* Owner)
    : TForm(Owner),
      FVlk(std::make_unique<TVlk>()),
      FKoza(std::make_unique<TKoza>()),
      FKapusta(std::make_unique<TKapusta>()) {
  TFormBindings Bindings("TForm2");
  Bindings.Field("Image1", Image1);
  Bindings.Field("Timer1", Timer1);
  for (auto [Name, Field] : {std::pair{"LodkaL", &LodkaL},
                             {"LodkaR", &LodkaR},
                             {"NakladL", &NakladL},
                             {"NakladR", &NakladR},
                             {"VlkL", &VlkL},
                             {"KozaL", &KozaL},
                             {"KapustaL", &KapustaL},
                             {"VlkR", &VlkR},
                             {"KozaR", &KozaR},
                             {"KapustaR", &KapustaR},
                             {"KotvaL", &KotvaL},
                             {"KotvaR", &KotvaR},
                             {"ZnovuImage", &ZnovuImage}}) {
    Bindings.Field(Name, *Field);
  }
  Bindings.Handler("FormActivate", this, &TForm2::FormActivate);
  Bindings.Handler("ZnovuImageClick", this, &TForm2::ZnovuImageClick);
  Bindings.Handler("FormClose", this, &TForm2::FormClose);
  Bindings.Handler("NalodLClick", this, &TForm2::NalodLClick);
  Bindings.Handler("NalodRClick", this, &TForm2::NalodRClick);
  Bindings.Handler("VylodLClick", this, &TForm2::VylodLClick);
  Bindings.Handler("VylodRClick", this, &TForm2::VylodRClick);
  Bindings.Handler("PlavLClick", this, &TForm2::PlavLClick);
  Bindings.Handler("PlavRClick", this, &TForm2::PlavRClick);
  ReadDescription("TFORM2", Bindings);
  OnKeyDown = [this](TObject* Sender, const TKeyStroke& Stroke, bool& Handled) {
    FormKeyDown(Sender, Stroke, Handled);
  };

  // The places on the banks and the mooring points never move.
  for (bool Lavy : {true, false}) {
    const TBod Breh = Lavy ? kLavyBreh : kPravyBreh;
    const TBod Skupina = Breh + (Lavy ? kLavyPosun : kPravyPosun);
    for (std::size_t I = 0; I < kMiesta.size(); ++I) {
      Poloz(Hotspoty(Lavy)[I], Skupina + kMiesta[I].Posun, kMiesta[I].Obrys);
    }
    TImage* Lodka = Lavy ? LodkaL : LodkaR;
    Lodka->SetLeft(Breh.X - 1);
    Lodka->SetTop(Breh.Y - 1 + kNadTrupom);
  }
}

TForm2::TTrojica TForm2::Hotspoty(bool Lavy) const {
  return Lavy ? TTrojica{VlkL, KozaL, KapustaL} : TTrojica{VlkR, KozaR, KapustaR};
}

TVKKBreh* TForm2::Breh(bool Lavy) const {
  return As<TVKKBreh>(Lavy ? FHra->DajLavyBreh() : FHra->DajPravyBreh());
}

void TForm2::FormActivate(TObject*) {
  FHra.reset();
  auto Lavy = std::make_unique<TVKKBreh>(kLavyBreh.X, kLavyBreh.Y, kLavyPosun.X, kLavyPosun.Y);
  auto Pravy =
      std::make_unique<TVKKBreh>(kPravyBreh.X, kPravyBreh.Y, kPravyPosun.X, kPravyPosun.Y,
                                 std::vector<TNaklad*>{FVlk.get(), FKoza.get(), FKapusta.get()});
  auto Lodka = std::make_unique<TVKKLodka>(kPravyBreh.X, kPravyBreh.Y,
                                           LoadTransparentBitmap(HInstance, "cln"));
  FHra = std::make_unique<TVKK>(std::move(Lavy), std::move(Pravy), std::move(Lodka));
  FHra->OnPrevoz = [this](TObject*) { AktualizujViditelnost(); };
  // Success is counted on the left bank, so everything starts on the right one.
  FHra->PresunLodku(FHra->DajPravyBreh());
  AktualizujViditelnost();
}

void TForm2::FormKeyDown(TObject*, const TKeyStroke& Stroke, bool& Handled) {
  if (Stroke.Key == TKey::F2 || Stroke.ControlWith('n')) {
    ClickControl(ZnovuImage);
    Handled = true;
  }
}

void TForm2::ZnovuImageClick(TObject* Sender) {
  FormActivate(Sender);
}

void TForm2::FormClose(TObject*, TCloseAction&) {
  FHra.reset();
}

void TForm2::Nalod(bool Lavy, TObject* Sender) {
  if (!FHra || FHra->PrebiehaPrevoz() || FHra->JeKoniec()) {
    return;
  }
  Breh(Lavy)->Nalod(Naklady().at(As<TControl>(Sender)->Tag() - 1));
  FHra->Nakresli();
  AktualizujViditelnost();
}

void TForm2::NalodLClick(TObject* Sender) {
  Nalod(true, Sender);
}

void TForm2::NalodRClick(TObject* Sender) {
  Nalod(false, Sender);
}

void TForm2::Vylod(bool Lavy) {
  if (!FHra || FHra->PrebiehaPrevoz()) {
    return;
  }
  Breh(Lavy)->Vylod();
  FHra->Nakresli();
  AktualizujViditelnost();
}

void TForm2::VylodLClick(TObject*) {
  Vylod(true);
}

void TForm2::VylodRClick(TObject*) {
  Vylod(false);
}

void TForm2::Plav(bool ZLava) {
  if (!FHra || FHra->PrebiehaPrevoz()) {
    return;
  }
  TVKKBreh* Odchod = Breh(ZLava);
  if (Odchod->DajLodku() == nullptr) {
    return;
  }
  FHra->Prevez(Odchod, Breh(!ZLava));
  AktualizujViditelnost();
}

void TForm2::PlavLClick(TObject*) {
  Plav(true);
}

void TForm2::PlavRClick(TObject*) {
  Plav(false);
}

void TForm2::AktualizujViditelnost() {
  if (!FHra) {
    return;
  }
  auto* Lodka = As<TVKKLodka>(FHra->DajLodku());
  const std::array<TNaklad*, 3> Kusy = Naklady();
  for (bool Lavy : {true, false}) {
    TVKKBreh* B = Breh(Lavy);
    Hotspoty(Lavy)[0]->SetVisible(B->DajVlka() != nullptr);
    Hotspoty(Lavy)[1]->SetVisible(B->DajKozu() != nullptr);
    Hotspoty(Lavy)[2]->SetVisible(B->DajKapustu() != nullptr);

    // The hotspot over the boat's cargo takes the shape of the piece aboard.
    TImage* Hotspot = Lavy ? NakladL : NakladR;
    TNaklad* Naklad = B->DajLodku() != nullptr ? Lodka->DajNaklad() : nullptr;
    const auto Druh = std::find(Kusy.begin(), Kusy.end(), Naklad);
    if (Druh != Kusy.end()) {
      Poloz(Hotspot, TBod{B->DajX(), B->DajY()} + kNakladVLodke,
            kMiesta[Druh - Kusy.begin()].Obrys);
    }
    Hotspot->SetVisible(Druh != Kusy.end());
  }
}
