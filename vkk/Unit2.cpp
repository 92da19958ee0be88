/*
 * Runs the game in one window: clicks and keys become moves of the game in FHra, and the hotspots
 * and the spoken texts are read back from it. FormActivate builds a game, the click handlers
 * change it, and AktualizujViditelnost then refits the hotspots to its state. Hints and solving
 * start from a plan that Vyries makes for the current position, and KrokRiesenia plays it by
 * clicking the control that Ovladac picks. FHra is empty before the first activation and after
 * closing, and Breh relies on its callers to have tested that.
 */
#include "Unit2.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "FormReader.h"
#include "SysUtils.h"
#include "VKKCasovac.h"
#include "VKKLodka.h"
#include "VKKRozlozenie.h"

TForm2* Form2 = nullptr;

namespace {

using namespace VKKRozlozenie;

// Where the window's description puts the board image in the client area: a board point P
// shows at client point P + kDoska.
constexpr TPoint kDoska{-1, -1};

// Lays a hotspot over the figure of a piece whose picture is drawn at board point Kde.
void Poloz(TImage* Hotspot, TPoint Kde, const TRect& Obrys) {
  // Obrys is relative to the picture's corner. With a picture at board point (100, 50) and an
  // outline starting at (4, 6), the hotspot starts at client point (103, 55).
  const TRect Miesto = Obrys + (Kde + kDoska);
  Hotspot->SetLeft(Miesto.X);
  Hotspot->SetTop(Miesto.Y);
  Hotspot->SetWidth(Miesto.Width);
  Hotspot->SetHeight(Miesto.Height);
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
  // Each pair carries the address of a member, so that Field binds the member itself and not a
  // copy of its null pointer.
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
  // Every field and handler has to be bound before this call, and the fields are usable only after
  // it: the placing loop at the end of the constructor dereferences them.
  ReadDescription("TFORM2", Bindings);
  SetAccessibleDescription(this);
  OnKeyDown = [this](TObject* Sender, const TKeyStroke& Stroke, bool& Handled) {
    FormKeyDown(Sender, Stroke, Handled);
  };
  // A page on a phone may have no keys: there the help stands beside the board as buttons.
  AddCommand("Rada", {TKey::F1});
  AddCommand("Vyriešiť", {TKey::F9});

  // The places on the banks and the mooring points never move.
  for (bool Lavy : {true, false}) {
    const TPoint Breh = Lavy ? kLavyBreh : kPravyBreh;
    const TPoint Skupina = Breh + (Lavy ? kLavyPosun : kPravyPosun);
    // One index serves both arrays, so kMiesta has to keep the order of Hotspoty: wolf, goat,
    // cabbage.
    for (std::size_t I = 0; I < kMiesta.size(); ++I) {
      Poloz(Hotspoty(Lavy)[I], Skupina + kMiesta[I].Posun, kMiesta[I].Obrys);
    }
    TImage* Lodka = Lavy ? LodkaL : LodkaR;
    const TPoint Trup = Breh + kDoska + TPoint{0, kNadTrupom};
    Lodka->SetLeft(Trup.X);
    Lodka->SetTop(Trup.Y);
  }
}

// The order wolf, goat, cabbage is a shared index: Naklady, kMiesta, Meno and the Kto of a loading
// move count the same way. Changing it here alone would pair hotspots with the wrong pieces.
TForm2::TTrojica TForm2::Hotspoty(bool Lavy) const {
  return Lavy ? TTrojica{VlkL, KozaL, KapustaL} : TTrojica{VlkR, KozaR, KapustaR};
}

// Needs a running game, since FHra is dereferenced untested.
TVKKBreh* TForm2::Breh(bool Lavy) const {
  return As<TVKKBreh>(Lavy ? FHra->DajLavyBreh() : FHra->DajPravyBreh());
}

void TForm2::FormActivate(TObject*) {
  // The old game goes first, because the new banks take over the same three pieces. If building
  // the new one throws, FHra stays empty and the click handlers do nothing.
  FHra.reset();
  auto Lavy = std::make_unique<TVKKBreh>(kLavyBreh.X, kLavyBreh.Y, kLavyPosun.X, kLavyPosun.Y);
  auto Pravy =
      std::make_unique<TVKKBreh>(kPravyBreh.X, kPravyBreh.Y, kPravyPosun.X, kPravyPosun.Y,
                                 std::vector<TNaklad*>{FVlk.get(), FKoza.get(), FKapusta.get()});
  auto Lodka = std::make_unique<TVKKLodka>(kPravyBreh.X, kPravyBreh.Y,
                                           LoadTransparentBitmap(HInstance, "cln"));
  FHra = std::make_unique<TVKK>(std::move(Lavy), std::move(Pravy), std::move(Lodka));
  // Plav returns while the boat is still sailing, so the hotspots need this later call to catch up
  // with the game.
  FHra->OnPrevoz = [this](TObject*) { AktualizujViditelnost(); };
  // Success is counted on the left bank, so everything starts on the right one.
  FHra->PresunLodku(FHra->DajPravyBreh());
  AktualizujViditelnost();
}

void TForm2::FormKeyDown(TObject*, const TKeyStroke& Stroke, bool& Handled) {
  // Restarting goes through ClickControl, the same path as the mouse. A key that matches no branch
  // leaves Handled as it was.
  if (Stroke.Key == TKey::F2 || Stroke.ControlWith('n')) {
    ClickControl(ZnovuImage);
    Handled = true;
  } else if (Stroke.Key == TKey::F1 ||
             (Stroke.Key == TKey::Character && !Stroke.Control && Stroke.Character == 'h')) {
    Poradi();
    Handled = true;
  } else if (Stroke.Key == TKey::F9) {
    Vyriesit();
    Handled = true;
  }
}

// The side comes from where the boat is moored, as a move can start only there. With the boat on
// the left, loading piece 1 gives KozaL; with the boat on the right it gives KozaR. A restart
// falls through to ZnovuImage.
TControl* TForm2::Ovladac(const TVKKPozicia& Pozicia, const TVKKTah& Tah) const {
  const bool Lavy = Pozicia.LodkaVlavo;
  switch (Tah.Druh) {
    case TVKKTah::Nalod:
      return Hotspoty(Lavy).at(Tah.Kto);
    case TVKKTah::Vylod:
      return Lavy ? NakladL : NakladR;
    case TVKKTah::Plav:
      return Lavy ? LodkaL : LodkaR;
    case TVKKTah::Znovu:
      break;
  }
  return ZnovuImage;
}

void TForm2::Poradi() {
  // Both a missing game and a crossing under way give no position, and the hint is then left as it
  // is.
  const std::optional<TVKKPozicia> Pozicia = FHra ? PoziciaHry(*FHra) : std::nullopt;
  if (!Pozicia) {
    return;
  }
  const std::vector<TVKKTah> Plan = Vyries(*Pozicia);
  // An empty plan is still passed on, as a null control with an empty name.
  TControl* Ciel = Plan.empty() ? nullptr : Ovladac(*Pozicia, Plan.front());
  FPomoc.Poradi(Ciel, Ciel != nullptr ? ControlName(*Ciel) : std::string());
}

bool TForm2::KrokRiesenia() {
  if (!FHra) {
    return false;
  }
  // No position here means a crossing, as the missing game was ruled out above. Returning true
  // keeps the solving alive without a click.
  const std::optional<TVKKPozicia> Pozicia = PoziciaHry(*FHra);
  if (!Pozicia) {
    return true;  // the boat is on its way
  }
  // The plan is made afresh at each step and only its first move is used, so no stored plan can
  // fall out of step with the game.
  const std::vector<TVKKTah> Plan = Vyries(*Pozicia);
  if (Plan.empty()) {
    return false;
  }
  // The click may be on ZnovuImage, which replaces the game. That is why FHra is read again
  // afterwards, and why the position compared with is a value and not a pointer into the old game.
  ClickControl(Ovladac(*Pozicia, Plan.front()));
  // A click that changed nothing would be tried again for ever.
  return FHra && (FHra->PrebiehaPrevoz() || PoziciaHry(*FHra) != Pozicia);
}

void TForm2::ZnovuImageClick(TObject* Sender) {
  FormActivate(Sender);
}

void TForm2::FormClose(TObject*, TCloseAction&) {
  // Handlers called after this find no game and return.
  FHra.reset();
}

void TForm2::Nalod(bool Lavy, TObject* Sender) {
  // Loading is refused during a crossing and also once the game has ended.
  if (!FHra || FHra->PrebiehaPrevoz() || FHra->JeKoniec()) {
    return;
  }
  // Tags count from 1 and the array from 0: Tag 2 gives index 1, the goat. A Tag outside 1 to 3
  // makes at() throw.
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
  // A click on the side where the boat is not moored does nothing.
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

// Works everything out from the game's present state and keeps nothing between calls, so it can be
// repeated at any moment. Call it after each change to the banks or the boat, or hotspots stay
// clickable where no piece stands.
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
    // Away from this bank the cargo counts as null. Null matches none of the three pieces, so the
    // search ends at end() and the hotspot is hidden, just as for an empty boat.
    TNaklad* Naklad = B->DajLodku() != nullptr ? Lodka->DajNaklad() : nullptr;
    const auto Druh = std::find(Kusy.begin(), Kusy.end(), Naklad);
    if (Druh != Kusy.end()) {
      // The distance from begin() is the piece's index: the goat aboard gives 1 and so the outline
      // kMiesta[1]. The hotspot is moved only when there is a piece to cover.
      Poloz(Hotspot, TPoint{B->DajX(), B->DajY()} + kNakladVLodke,
            kMiesta[Druh - Kusy.begin()].Obrys);
    }
    Hotspot->SetVisible(Druh != Kusy.end());
  }
}

// Druh is the shared piece index; at() throws for anything above 2.
const char* TForm2::Meno(std::size_t Druh, bool Akuzativ) {
  static constexpr std::array<const char*, 3> kNominativ = {"vlk", "koza", "kapusta"};
  static constexpr std::array<const char*, 3> kAkuzativ = {"vlka", "kozu", "kapustu"};
  return (Akuzativ ? kAkuzativ : kNominativ).at(Druh);
}

std::string TForm2::BoardName() const {
  return "Hracia plocha: vlk, koza a kapusta";
}

// Finds the control by address and words what a click on it does. Without a game, or with an empty
// boat, Druh is end() and the general wording is used. KozaL gives "Naložiť kozu z ľavého brehu do
// loďky". A control outside the game's own falls back to its component name.
std::string TForm2::ControlName(const TControl& Control) const {
  const TNaklad* Naklad = FHra ? As<TVKKLodka>(FHra->DajLodku())->DajNaklad() : nullptr;
  const std::array<TNaklad*, 3> Kusy = Naklady();
  const auto Druh = std::find(Kusy.begin(), Kusy.end(), Naklad);
  for (bool Lavy : {true, false}) {
    const char* Breh = Lavy ? "ľavý breh" : "pravý breh";
    const std::string ZBrehu = Lavy ? "z ľavého brehu" : "z pravého brehu";
    for (std::size_t I = 0; I < 3; ++I) {
      if (&Control == Hotspoty(Lavy)[I]) {
        return std::string("Naložiť ") + Meno(I, true) + " " + ZBrehu + " do loďky";
      }
    }
    if (&Control == (Lavy ? NakladL : NakladR)) {
      return Druh == Kusy.end()
                 ? std::string("Vyložiť náklad")
                 : std::string("Vyložiť ") + Meno(Druh - Kusy.begin(), true) + " na " + Breh;
    }
    // Shared by the boat and the mooring hotspot of a side, which differ only in the suffix. From
    // the left with the cabbage it reads "Prievozník sa plaví z ľavého brehu na pravý breh s
    // nákladom: kapusta".
    const std::string Plavba =
        "Prievozník sa plaví " + ZBrehu + " na " + (Lavy ? "pravý breh" : "ľavý breh") +
        (Druh == Kusy.end() ? std::string(" bez nákladu")
                            : std::string(" s nákladom: ") + Meno(Druh - Kusy.begin(), false));
    if (&Control == (Lavy ? LodkaL : LodkaR)) {
      return Plavba + " (loďka)";
    }
    if (&Control == (Lavy ? KotvaL : KotvaR)) {
      return Plavba + " (kotva)";
    }
  }
  if (&Control == ZnovuImage) {
    return "Začať znovu";
  }
  return Control.Name();
}

std::string TForm2::StateText() const {
  if (!FHra) {
    return "Hra nebeží.";
  }
  std::string Text;
  for (bool Lavy : {true, false}) {
    const TVKKBreh* B = Breh(Lavy);
    const TNaklad* Stoja[] = {B->DajVlka(), B->DajKozu(), B->DajKapustu()};
    std::string Kto;
    for (std::size_t I = 0; I < 3; ++I) {
      if (Stoja[I] != nullptr) {
        // The comma goes before every name but the first, so an empty Kto also tells below that
        // the bank holds nothing.
        Kto += (Kto.empty() ? "" : ", ") + std::string(Meno(I, false));
      }
    }
    Text += std::string(Lavy ? "Na ľavom brehu: " : " Na pravom brehu: ") +
            (Kto.empty() ? "nič" : Kto) + ".";
  }
  const TNaklad* Naklad = As<TVKKLodka>(FHra->DajLodku())->DajNaklad();
  const std::array<TNaklad*, 3> Kusy = Naklady();
  const auto Druh = std::find(Kusy.begin(), Kusy.end(), Naklad);
  // A boat moored at neither bank is sailing, and the text then names its destination instead of
  // its place.
  if (Breh(true)->DajLodku() != nullptr || Breh(false)->DajLodku() != nullptr) {
    Text += std::string(" Prievozník s loďkou je pri ") +
            (Breh(true)->DajLodku() != nullptr ? "ľavom" : "pravom") + " brehu";
  } else {
    Text += std::string(" Prievozník sa plaví na ") +
            (FHra->DajLodku()->DajKam() == FHra->DajLavyBreh() ? "ľavý" : "pravý") + " breh";
  }
  Text += Druh == Kusy.end() ? std::string(", loďka je prázdna.")
                             : std::string(", v loďke: ") + Meno(Druh - Kusy.begin(), false) + ".";
  return Text;
}

std::string TForm2::MessageText() const {
  // The order decides which message wins: a hint hides the game's outcome, and a win is looked for
  // before an eaten piece.
  if (!FPomoc.DajRadu().empty()) {
    return FPomoc.DajRadu();
  }
  if (!FHra) {
    return {};
  }
  if (Breh(true)->Kompletny()) {
    return TVKKCasovac::kUspech;
  }
  // An eaten piece stands nowhere: on neither bank and not in the boat.
  const TNaklad* Naklad = As<TVKKLodka>(FHra->DajLodku())->DajNaklad();
  // Daj is the getter for this kind of piece, called on both banks. A goat on the left bank is
  // found by DajKozu there, whatever the boat carries.
  auto Niekde = [&](const TNaklad* Kus, auto Daj) {
    return Kus == Naklad || (Breh(true)->*Daj)() == Kus || (Breh(false)->*Daj)() == Kus;
  };
  // The goat is tested before the cabbage, so its loss is the one reported if both are gone.
  if (!Niekde(FKoza.get(), &TVKKBreh::DajKozu)) {
    return TVKKCasovac::kVlkZozralKozu;
  }
  if (!Niekde(FKapusta.get(), &TVKKBreh::DajKapustu)) {
    return TVKKCasovac::kKozaZozralaKapustu;
  }
  return {};
}
