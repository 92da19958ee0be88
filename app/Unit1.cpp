/*
 * Runs the missionaries window: it builds a game, lays invisible-or-shown hotspots over the
 * picture, and turns clicks, keys and solver steps into moves on the global Hra. A move changes
 * the banks and boat in Hra, repaints the board, then brings the hotspots into line with who
 * stands where. FPrichod carries the last arrival between those steps as a signed word: its size
 * says who, its sign which bank, negative for the left. Crossings, undo and redo end in a verdict,
 * which is kept in the window caption. Hra is empty until a game starts and after closing, so
 * handlers test it before touching a bank.
 */
#include "Unit1.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "FormReader.h"
#include "SysUtils.h"

TForm1* Form1 = nullptr;
std::unique_ptr<TMisionari> Hra;

namespace {

// Also the caption of a game without a verdict: MessageText compares against it to decide whether
// there is anything to announce.
constexpr const char* kNazov = "ĽUDOŽRÚTI A MISIONÁRI";
constexpr const char* kPresilaVlavo = "!!! NA ĽAVOM BREHU JE PRESILA ĽUDOŽRÚTOV !!!";
constexpr const char* kPresilaVpravo = "!!! NA PRAVOM BREHU JE PRESILA ĽUDOŽRÚTOV !!!";
constexpr const char* kUspech = "!!! ÚSPEŠNÝ PREVOZ !!!";

// Pokracuje leaves the switch and gets the plain title. There is no default label, so a compiler
// can warn when a new verdict lacks a case.
const char* Nadpis(TVerdikt Verdikt) {
  switch (Verdikt) {
    case TVerdikt::PresilaVlavo:
      return kPresilaVlavo;
    case TVerdikt::PresilaVpravo:
      return kPresilaVpravo;
    case TVerdikt::Uspech:
      return kUspech;
    case TVerdikt::Pokracuje:
      break;
  }
  return kNazov;
}

// This helper and the next two dereference Hra without a test, so the caller must have made sure
// that a game exists.
TMisionariBreh* LavyBreh() {
  return As<TMisionariBreh>(Hra->DajLavyBreh());
}
TMisionariBreh* PravyBreh() {
  return As<TMisionariBreh>(Hra->DajPravyBreh());
}
TMisionariLodka* Lodka() {
  return As<TMisionariLodka>(Hra->DajLodku());
}

// Puts a hotspot's top-left corner at the client point of the same numbers as the board point
// of what it covers; with the board image at (-1, -1), it lies one pixel right of and below it.
void Poloz(TImage* Hotspot, TPoint Bod) {
  Hotspot->SetLeft(Bod.X);
  Hotspot->SetTop(Bod.Y);
}

// "2 misionári", "1 ľudožrút": a count of one kind with its noun, none for none.
std::string Pocet(std::int32_t Kolko, const char* Jeden, const char* Viac) {
  // Two noun forms are enough for the counts 1 to 3 that occur here; Slovak would need a further
  // form from five on.
  return std::to_string(Kolko) + " " + (Kolko == 1 ? Jeden : Viac);
}

// The missionaries and cannibals of a bank or the boat; "nikto" for no one.
std::string Skupina(std::int32_t Misionarov, std::int32_t Ludozrutov) {
  std::string Text;
  if (Misionarov > 0) {
    Text = Pocet(Misionarov, "misionár", "misionári");
  }
  if (Ludozrutov > 0) {
    // The joining word appears only after a missionary part: 2 and 1 give "2 misionári a 1
    // ľudožrút", 0 and 1 just "1 ľudožrút".
    Text += (Text.empty() ? "" : " a ") + Pocet(Ludozrutov, "ľudožrút", "ľudožrúti");
  }
  return Text.empty() ? "nikto" : Text;
}

const char* Breh(bool Lavy) {
  return Lavy ? "ľavý breh" : "pravý breh";
}

// The same banks in the grammatical case that follows "z"; Breh gives the form used after "na".
const char* ZBrehu(bool Lavy) {
  return Lavy ? "z ľavého brehu" : "z pravého brehu";
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  // Names are tied to members and methods first, because ReadDescription is handed the finished
  // table.
  TFormBindings Bindings("TForm1");
  // Spelling out std::pair in the first entry fixes the element type for the rest, so every field
  // listed must be a TImage*. The address is stored, which lets Field receive the member itself
  // rather than its present null value.
  for (auto [Name, Field] : {std::pair{"Image1", &Image1},
                             {"M1L", &M1L},
                             {"M2L", &M2L},
                             {"M3L", &M3L},
                             {"L1L", &L1L},
                             {"L2L", &L2L},
                             {"L3L", &L3L},
                             {"M1R", &M1R},
                             {"M2R", &M2R},
                             {"M3R", &M3R},
                             {"L1R", &L1R},
                             {"L2R", &L2R},
                             {"L3R", &L3R},
                             {"LodkaR", &LodkaR},
                             {"LodkaL", &LodkaL},
                             {"LodkaL1", &LodkaL1},
                             {"LodkaL2", &LodkaL2},
                             {"LodkaR1", &LodkaR1},
                             {"LodkaR2", &LodkaR2},
                             {"ZnovuImage", &ZnovuImage},
                             {"UndoImage", &UndoImage},
                             {"KotvaL", &KotvaL},
                             {"KotvaR", &KotvaR}}) {
    Bindings.Field(Name, *Field);
  }
  Bindings.Handler("Button1Click", this, &TForm1::Button1Click);
  Bindings.Handler("ZnovuImageClick", this, &TForm1::ZnovuImageClick);
  Bindings.Handler("FormClose", this, &TForm1::FormClose);
  Bindings.Handler("Button2Click", this, &TForm1::Button2Click);
  Bindings.Handler("Button3Click", this, &TForm1::Button3Click);
  Bindings.Handler("Button4Click", this, &TForm1::Button4Click);
  Bindings.Handler("Button5Click", this, &TForm1::Button5Click);
  Bindings.Handler("Button6Click", this, &TForm1::Button6Click);
  Bindings.Handler("Button7Click", this, &TForm1::Button7Click);
  Bindings.Handler("Button8Click", this, &TForm1::Button8Click);
  Bindings.Handler("LodkaL1Click", this, &TForm1::LodkaL1Click);
  Bindings.Handler("LodkaL2Click", this, &TForm1::LodkaL2Click);
  Bindings.Handler("LodkaR1Click", this, &TForm1::LodkaR1Click);
  Bindings.Handler("LodkaR2Click", this, &TForm1::LodkaR2Click);
  ReadDescription("TFORM1", Bindings);
  // TAccessibleDescription is a private base, so this conversion is possible only inside the
  // class.
  SetAccessibleDescription(this);
  OnKeyDown = [this](TObject* Sender, const TKeyStroke& Stroke, bool& Handled) {
    FormKeyDown(Sender, Stroke, Handled);
  };
  // A page on a phone may have no keys: there the help stands beside the board as buttons.
  AddCommand("Rada", {TKey::F1});
  // The strokes given to these commands are ones that FormKeyDown answers in its help branch; a
  // change to either place has to be made in both.
  AddCommand("Vyriešiť", {TKey::F9});
  AddCommand("Znovu urobiť", {TKey::Character, 'y', false, true});
}

// Index 0 to 2 stands for member 1 to 3. The array copies the pointers, so it is meaningful only
// once the constructor has bound them.
TForm1::TTrojica TForm1::Misionari(bool Lavy) const {
  return Lavy ? TTrojica{M1L, M2L, M3L} : TTrojica{M1R, M2R, M3R};
}

TForm1::TTrojica TForm1::Ludozruti(bool Lavy) const {
  return Lavy ? TTrojica{L1L, L2L, L3L} : TTrojica{L1R, L2R, L3R};
}

void TForm1::Button1Click(TObject*) {
  // The old game is destroyed before the new one is built. Should PostavHru throw, Hra stays empty
  // and the handlers do nothing, instead of playing on with the previous game.
  Hra.reset();
  Hra = PostavHru();

  using namespace MisionariRozlozenie;
  for (bool Lavy : {true, false}) {
    TBreh* Breh = Lavy ? Hra->DajLavyBreh() : Hra->DajPravyBreh();
    const TPoint Bod{Breh->DajX(), Breh->DajY()};
    const TPoint Posun = Lavy ? kLavyPosun : kPravyPosun;
    // Both banks get their hotspots placed, though the right ones start hidden: later moves change
    // visibility and not position. K counts from 1 for the layout functions and is shifted down
    // for the arrays.
    for (std::int32_t K = 1; K <= 3; ++K) {
      Poloz(Misionari(Lavy)[K - 1], Misionar(Bod, Posun, K));
      Misionari(Lavy)[K - 1]->SetVisible(Lavy);
      Poloz(Ludozruti(Lavy)[K - 1], Ludozrut(Bod, Posun, K));
      Ludozruti(Lavy)[K - 1]->SetVisible(Lavy);
    }
    // The bank's own point is where the boat hotspot goes, and the seats are offsets from it.
    Poloz(Lavy ? LodkaL : LodkaR, Bod);
    Poloz(Lavy ? LodkaL1 : LodkaR1, Bod + kSedadlo1);
    Poloz(Lavy ? LodkaL2 : LodkaR2, Bod + kSedadlo2Hotspot);
  }
  // Wipes a verdict left by the previous game.
  SetCaption(kNazov);
}

void TForm1::ZnovuImageClick(TObject* Sender) {
  Hra.reset();
  Button1Click(Sender);
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  Hra.reset();
}

// Needs a running game; the callers check, since they already use Hra to find the bank. The member
// comes from the Tag of the clicked hotspot.
void TForm1::Nalod(TMisionariBreh* Breh, bool Misionar, TObject* Sender) {
  if (Hra->JeKoniec()) {
    return;
  }
  auto* Hotspot = As<TControl>(Sender);
  const std::int32_t Kto = Hotspot->Tag();
  // Boarding can be refused without a result to test, so success is read from the bank's count:
  // the hotspot is hidden only if the count fell, and otherwise stays clickable.
  const std::int32_t Predtym = Misionar ? Breh->PocetMisionarov() : Breh->PocetLudozrutov();
  if (Misionar) {
    Breh->NalodMisionara(Kto);
  } else {
    Breh->NalodLudozruta(Kto);
  }
  const std::int32_t Potom = Misionar ? Breh->PocetMisionarov() : Breh->PocetLudozrutov();
  if (Potom < Predtym) {
    Hotspot->Hide();
  }
  Hra->Nakresli();
}

void TForm1::Button2Click(TObject* Sender) {
  if (Hra) {
    Nalod(LavyBreh(), true, Sender);
  }
}

void TForm1::Button3Click(TObject* Sender) {
  if (Hra) {
    Nalod(LavyBreh(), false, Sender);
  }
}

void TForm1::Button5Click(TObject* Sender) {
  if (Hra) {
    Nalod(PravyBreh(), true, Sender);
  }
}

void TForm1::Button6Click(TObject* Sender) {
  if (Hra) {
    Nalod(PravyBreh(), false, Sender);
  }
}

// Lands the occupant of one seat. No verdict is passed here; that waits for a crossing, an undo or
// a redo.
void TForm1::Vylod(bool Lavy, bool PrveSedadlo) {
  if (!Hra) {
    return;
  }
  TMisionariBreh* Breh = Lavy ? LavyBreh() : PravyBreh();
  // A bank without a boat has no seats to land from, so a click there is ignored.
  if (Breh->DajLodku() == nullptr) {
    return;
  }
  // Has to be worked out before Breh->Vylod() below puts the whole crew ashore.
  const std::int32_t Vystupia = Vystupujuci(Lodka()->DajPosadku(), PrveSedadlo);
  if (Vystupia != 0) {
    // Everyone goes ashore, and whoever stays boards again.
    const std::int32_t Zostava = Breh->Vylod() - Vystupia;
    if (Zostava != 0) {
      // Zostava is a plain difference of words, valid because those leaving are part of the crew.
      // With one missionary and one cannibal aboard, landing the cannibal leaves a word with the
      // missionary alone, and the second call gets an empty set.
      Breh->NalodMisionara(MisionariSlova(Zostava));
      Breh->NalodLudozruta(LudozrutiSlova(Zostava));
    }
    // Only those who landed are recorded, so the hotspots of whoever boarded again stay hidden.
    FPrichod = Lavy ? -Vystupia : Vystupia;
  }
  Hra->Nakresli();
  if (Vystupia != 0) {
    // Skipped when the seat was empty, as FPrichod then still describes an earlier arrival.
    AktualizujViditelnost();
  }
}

void TForm1::LodkaL1Click(TObject*) {
  Vylod(true, true);
}

void TForm1::LodkaL2Click(TObject*) {
  Vylod(true, false);
}

void TForm1::LodkaR1Click(TObject*) {
  Vylod(false, true);
}

void TForm1::LodkaR2Click(TObject*) {
  Vylod(false, false);
}

// Sails with at least one passenger from the bank that has the boat; any other request is dropped.
// A finished game needs no test here: everyone is ashore by the verdict and Nalod then refuses to
// board, so the boat stays empty.
void TForm1::Plav(bool ZLava) {
  if (!Hra) {
    return;
  }
  TMisionariBreh* Odchod = ZLava ? LavyBreh() : PravyBreh();
  TMisionariBreh* Prichod = ZLava ? PravyBreh() : LavyBreh();
  if (Odchod->DajLodku() == nullptr || Lodka()->Pocet() <= 0) {
    return;
  }
  Hra->Prevez(Odchod, Prichod);
  // A bank's boat pointer is how this form tells where the boat lies, so the bank it left must
  // give it up.
  Odchod->NastavLodku(nullptr);
  // Everyone lands on arrival, before the verdict, so that the passengers are counted on the new
  // bank.
  const std::int32_t Prisli = Prichod->Vylod();
  FPrichod = ZLava ? Prisli : -Prisli;
  Hra->Nakresli();
  AktualizujBrehy();
}

void TForm1::Button4Click(TObject*) {
  Plav(true);
}

void TForm1::Button7Click(TObject*) {
  Plav(false);
}

void TForm1::Button8Click(TObject*) {
  if (!Hra) {
    return;
  }
  // The sign names the bank the boat has come back to. Undoing a crossing from left to right gives
  // a negative word.
  FPrichod = Hra->Spat();
  // With nothing to take back, the click's precondition fails: it judges nothing either, so
  // that passengers aboard, who count on neither bank, cannot lose the game.
  if (FPrichod == 0) {
    return;
  }
  // Passengers put ashore before the boat sailed back stand on the bank it left.
  const std::int32_t Vylodeni = Hra->DajVylodenych();
  NastavViditelnost(Vylodeni, Vylodeni < 0, true);
  if (FPrichod != 0) {
    // Hides the returned passengers on the opposite bank: a negative word makes the second
    // argument false, the right bank. AktualizujBrehy then shows them where they are now.
    NastavViditelnost(FPrichod, FPrichod > 0, false);
  }
  AktualizujBrehy();
}

void TForm1::FormKeyDown(TObject*, const TKeyStroke& Stroke, bool& Handled) {
  const bool Znak = Stroke.Key == TKey::Character;
  // The bank with the boat decides which figures and which boat hotspot the keys mean; without a
  // game the left one is assumed.
  const bool Lavy = !Hra || LavyBreh()->DajLodku() != nullptr;
  TControl* Ciel = nullptr;
  const bool Pomoc = Stroke.Key == TKey::F1 || Stroke.Key == TKey::F9 ||
                     (Znak && !Stroke.Control && Stroke.Character == 'h') ||
                     Stroke.ControlWith('y') || (Stroke.ControlWith('z') && Stroke.Shift);
  // Tested ahead of the undo branch, because Ctrl+Shift+Z also satisfies ControlWith('z') and
  // would otherwise undo instead of redo.
  if (Pomoc) {
    if (Stroke.Key == TKey::F9) {
      Vyriesit();
    } else if (Stroke.Key == TKey::F1 || (Znak && Stroke.Character == 'h')) {
      Poradi();
    } else {
      ZnovuUrob();
    }
    Handled = true;
  } else if (Znak && !Stroke.Control && Stroke.Character >= '1' && Stroke.Character <= '3') {
    // '2' minus '1' gives index 1, the second member.
    const auto Clen = static_cast<std::size_t>(Stroke.Character - '1');
    Ciel = Stroke.Shift ? Ludozruti(Lavy)[Clen] : Misionari(Lavy)[Clen];
  } else if (Stroke.Key == TKey::Space) {
    Ciel = Lavy ? LodkaL : LodkaR;
  } else if (Stroke.Key == TKey::Backspace || Stroke.ControlWith('z')) {
    Ciel = UndoImage;
  } else if (Stroke.Key == TKey::F2 || Stroke.ControlWith('n')) {
    Ciel = ZnovuImage;
  }
  // Keys that name a control go through its click, so they obey the same conditions as the mouse.
  // An unknown key leaves Handled untouched.
  if (Ciel != nullptr) {
    ClickControl(Ciel);
    Handled = true;
  }
}

// Touches just the hotspots of members in the word; the others keep their state, so hiding and
// showing take separate calls.
void TForm1::NastavViditelnost(std::int32_t Slovo, bool Lavy, bool Viditelne) {
  const std::int32_t Velkost = std::abs(Slovo);
  for (auto [Mnozina, Hotspoty] : {std::pair{MisionariSlova(Velkost), Misionari(Lavy)},
                                   std::pair{LudozrutiSlova(Velkost), Ludozruti(Lavy)}}) {
    // A set adds up 1, 2 and 4 for members 1, 2 and 3, taken off from the largest. For 5, index 2
    // is set and 1 remains, which skips index 1 and sets index 0.
    if (Mnozina > 3) {
      Hotspoty[2]->SetVisible(Viditelne);
      Mnozina -= 4;
    }
    if (Mnozina > 1) {
      Hotspoty[1]->SetVisible(Viditelne);
      Mnozina -= 2;
    }
    if (Mnozina > 0) {
      Hotspoty[0]->SetVisible(Viditelne);
    }
  }
}

void TForm1::AktualizujViditelnost() {
  NastavViditelnost(FPrichod, FPrichod < 0, true);
}

// FPrichod must be up to date before this call. The banks are judged as they stand, without anyone
// aboard.
void TForm1::AktualizujBrehy() {
  AktualizujViditelnost();
  const TVerdikt Verdikt = PosudBrehy(LavyBreh()->DajPosadku(), PravyBreh()->DajPosadku());
  SetCaption(Nadpis(Verdikt));
  // The end is only ever set here, not cleared.
  if (Verdikt != TVerdikt::Pokracuje) {
    Hra->NastavKoniec(true);
  }
}

void TForm1::UkazStojacich() {
  for (bool Lavy : {true, false}) {
    // 7 is 1 + 2 + 4, all three of a kind: the bank is cleared first, then those standing on it
    // are shown.
    NastavViditelnost(SlovoPosadky(7, 7), Lavy, false);
    NastavViditelnost((Lavy ? LavyBreh() : PravyBreh())->DajPosadku(), Lavy, true);
  }
}

void TForm1::ZnovuUrob() {
  if (!Hra) {
    return;
  }
  // Kept in a local until it proves nonzero, so a redo with nothing to repeat leaves FPrichod
  // alone.
  const std::int32_t Prichod = Hra->Znovu();
  if (Prichod == 0) {
    return;
  }
  FPrichod = Prichod;
  AktualizujBrehy();
  // Those who had boarded at the arrival bank before the undo board again, after the verdict,
  // which had judged them standing.
  const std::int32_t Nalodeni = Hra->DajZnovuNalodenych();
  if (Nalodeni != 0) {
    TMisionariBreh* Breh = Prichod > 0 ? PravyBreh() : LavyBreh();
    Breh->NalodMisionara(MisionariSlova(Nalodeni));
    Breh->NalodLudozruta(LudozrutiSlova(Nalodeni));
    Hra->Nakresli();
  }
  // AktualizujBrehy merely shows arrivals. Without this full pass, the figures that left the other
  // bank or boarded again would keep visible hotspots.
  UkazStojacich();
}

TControl* TForm1::Ovladac(const TMisionariTah& Tah) const {
  const bool Lavy = LavyBreh()->DajLodku() != nullptr;
  // Boarding moves name a member by its set value, so 1, 2 and 4 become index 0, 1 and 2. For
  // landing, Kto is a seat number instead and Clen goes unused.
  const auto Clen = static_cast<std::size_t>(Tah.Kto == 4 ? 2 : Tah.Kto - 1);
  switch (Tah.Druh) {
    case TMisionariTah::NalodMisionara:
      return Misionari(Lavy).at(Clen);
    case TMisionariTah::NalodLudozruta:
      return Ludozruti(Lavy).at(Clen);
    case TMisionariTah::Vylod:
      return Tah.Kto == 1 ? (Lavy ? LodkaL1 : LodkaR1) : (Lavy ? LodkaL2 : LodkaR2);
    case TMisionariTah::Plav:
      return Lavy ? LodkaL : LodkaR;
    case TMisionariTah::Spat:
      break;
  }
  return UndoImage;
}

void TForm1::Poradi() {
  if (!Hra) {
    return;
  }
  // The plan starts from the position at this moment, so the hint fits whatever the player has
  // done; just its first action is used. An empty plan passes on no control and no words.
  const std::vector<TMisionariTah> Plan = Vyries(Hra->DajPoziciu());
  TControl* Ciel = Plan.empty() ? nullptr : Ovladac(Plan.front());
  FPomoc.Poradi(Ciel, Ciel != nullptr ? ControlName(*Ciel) : std::string());
}

// Plans afresh for each step and plays the first action through the same click a player would
// make.
bool TForm1::KrokRiesenia() {
  const std::vector<TMisionariTah> Plan =
      Hra ? Vyries(Hra->DajPoziciu()) : std::vector<TMisionariTah>{};
  if (Plan.empty()) {
    return false;
  }
  const TMisionariPozicia Predtym = Hra->DajPoziciu();
  ClickControl(Ovladac(Plan.front()));
  // A click that changed nothing would be tried again for ever.
  return Hra && Hra->DajPoziciu() != Predtym;
}

std::string TForm1::BoardName() const {
  return "Hracia plocha: ľudožrúti a misionári";
}

// Finds the control by address and describes what a click on it would do now, so a seat's text
// changes with the crew and the boat's place.
std::string TForm1::ControlName(const TControl& Control) const {
  const bool LodkaVlavo = !Hra || LavyBreh()->DajLodku() != nullptr;
  for (bool Lavy : {true, false}) {
    for (std::size_t I = 0; I < 3; ++I) {
      const std::string Kto = std::to_string(I + 1) + " " + ZBrehu(Lavy);
      if (&Control == Misionari(Lavy)[I]) {
        return "Nalodiť misionára " + Kto;
      }
      if (&Control == Ludozruti(Lavy)[I]) {
        return "Nalodiť ľudožrúta " + Kto;
      }
    }
    const std::string Plavba = std::string("Plaviť sa ") + ZBrehu(Lavy) + " na " + Breh(!Lavy);
    if (&Control == (Lavy ? LodkaL : LodkaR)) {
      return Plavba + " (loďka)";
    }
    if (&Control == (Lavy ? KotvaL : KotvaR)) {
      return Plavba + " (kotva)";
    }
    // The first seat holds the first cannibal, the second the first missionary, and a second
    // one of the same kind takes the other seat.
    for (bool Prve : {true, false}) {
      if (&Control != (Lavy ? (Prve ? LodkaL1 : LodkaL2) : (Prve ? LodkaR1 : LodkaR2))) {
        continue;
      }
      const std::string Sedadlo = Prve ? "prvé sedadlo" : "druhé sedadlo";
      // Must come before Lodka(), which needs a game.
      if (!Hra || LodkaVlavo != Lavy) {
        return std::string(Prve ? "Prvé" : "Druhé") + " sedadlo loďky pri " +
               (Lavy ? "ľavom" : "pravom") + " brehu: loďka tu nie je";
      }
      const std::int32_t Posadka = Lodka()->DajPosadku();
      const std::int32_t Misionarov = PocetClenov(MisionariSlova(Posadka));
      const std::int32_t Ludozrutov = PocetClenov(LudozrutiSlova(Posadka));
      // With one of each kind, the first seat reads as the cannibal and the second as the
      // missionary. A missionary alone sits in the second, so the first is reported empty.
      const bool Ludozrut = Prve ? Ludozrutov > 0 : Ludozrutov == 2;
      const bool Misionar = Prve ? Misionarov == 2 : Misionarov > 0;
      if (!Ludozrut && !Misionar) {
        return "Prázdne " + Sedadlo;
      }
      return std::string("Vylodiť ") + (Ludozrut ? "ľudožrúta" : "misionára") + " na " + Breh(Lavy);
    }
  }
  if (&Control == UndoImage) {
    return "Vrátiť posledný prevoz";
  }
  if (&Control == ZnovuImage) {
    return "Začať znovu";
  }
  return Control.Name();
}

std::string TForm1::StateText() const {
  if (!Hra) {
    return "Hra nebeží.";
  }
  const bool LodkaVlavo = LavyBreh()->DajLodku() != nullptr;
  const std::int32_t Posadka = Lodka()->DajPosadku();
  // With all six on the left, the first two sentences read "Na ľavom brehu: 3 misionári a 3
  // ľudožrúti. Na pravom brehu: nikto."
  return "Na ľavom brehu: " +
         Skupina(LavyBreh()->PocetMisionarov(), LavyBreh()->PocetLudozrutov()) +
         ". Na pravom brehu: " +
         Skupina(PravyBreh()->PocetMisionarov(), PravyBreh()->PocetLudozrutov()) +
         ". Loďka je pri " + (LodkaVlavo ? "ľavom" : "pravom") + " brehu, v nej " +
         Skupina(PocetClenov(MisionariSlova(Posadka)), PocetClenov(LudozrutiSlova(Posadka))) +
         ". Prevozov: " + std::to_string(Hra->DajPocetPrevozov()) + ".";
}

std::string TForm1::MessageText() const {
  // A hint takes precedence over the verdict while there is one.
  if (!FPomoc.DajRadu().empty()) {
    return FPomoc.DajRadu();
  }
  return Caption() == kNazov ? std::string() : Caption();
}
