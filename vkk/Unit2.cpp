#include "Unit2.h"

#include <algorithm>
#include <array>
#include <vector>

#include "FormReader.h"
#include "SysUtils.h"
#include "VKKLodka.h"

TForm2* Form2 = nullptr;

namespace {

// The boat's picture holds the hull in its lowest 41 rows, below room for the cargo aboard.
constexpr std::int32_t kTrup = 39;

// The mooring points, which put the hull on the water, and the offsets of each bank's cargo
// group from its point: on grass, clear of the boat and of the cargo aboard at either mooring.
constexpr std::int32_t kLavyX = 160;
constexpr std::int32_t kLavyY = 230 - kTrup;
constexpr std::int32_t kLavyDx = 220;
constexpr std::int32_t kLavyDy = 82 + kTrup;
constexpr std::int32_t kPravyX = 320;
constexpr std::int32_t kPravyY = 240 - kTrup;
constexpr std::int32_t kPravyDx = 135;
constexpr std::int32_t kPravyDy = -130 + kTrup;

// Where the boat draws its cargo from its position.
constexpr std::int32_t kNakladDx = -8;
constexpr std::int32_t kNakladDy = -12;

// For the wolf, the goat and the cabbage: where each stands in a bank's group, and the part of
// its picture that the figure fills, which its hotspot covers.
struct TMiesto {
  std::int32_t Dx, Dy;
  std::int32_t X, Y, Sirka, Vyska;
};
constexpr std::array<TMiesto, 3> kMiesta = {{
    {0, 0, 1, 24, 79, 55},
    {80, 0, 0, 0, 81, 79},
    {40, 20, 26, 53, 29, 26},
}};

// Lays a hotspot over the figure of a picture drawn at board point (X, Y). The board image
// lies at (-1, -1) of the client area.
void Poloz(TImage* Hotspot, std::int32_t X, std::int32_t Y, const TMiesto& Miesto) {
  Hotspot->SetLeft(X + Miesto.X - 1);
  Hotspot->SetTop(Y + Miesto.Y - 1);
  Hotspot->SetWidth(Miesto.Sirka);
  Hotspot->SetHeight(Miesto.Vyska);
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
    const std::int32_t X = Lavy ? kLavyX : kPravyX;
    const std::int32_t Y = Lavy ? kLavyY : kPravyY;
    const std::int32_t Dx = Lavy ? kLavyDx : kPravyDx;
    const std::int32_t Dy = Lavy ? kLavyDy : kPravyDy;
    for (std::size_t I = 0; I < kMiesta.size(); ++I) {
      Poloz(Hotspoty(Lavy)[I], X + Dx + kMiesta[I].Dx, Y + Dy + kMiesta[I].Dy, kMiesta[I]);
    }
    TImage* Lodka = Lavy ? LodkaL : LodkaR;
    Lodka->SetLeft(X - 1);
    Lodka->SetTop(Y - 1 + kTrup);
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
  auto Lavy = std::make_unique<TVKKBreh>(kLavyX, kLavyY, kLavyDx, kLavyDy);
  auto Pravy =
      std::make_unique<TVKKBreh>(kPravyX, kPravyY, kPravyDx, kPravyDy,
                                 std::vector<TNaklad*>{FVlk.get(), FKoza.get(), FKapusta.get()});
  auto Obrazok = std::make_unique<TBitmap>();
  Obrazok->LoadFromResourceName(HInstance, "cln");
  Obrazok->SetTransparent(true);
  auto Lodka = std::make_unique<TVKKLodka>(kPravyX, kPravyY, std::move(Obrazok));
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
      Poloz(Hotspot, B->DajX() + kNakladDx, B->DajY() + kNakladDy, kMiesta[Druh - Kusy.begin()]);
    }
    Hotspot->SetVisible(Druh != Kusy.end());
  }
}
