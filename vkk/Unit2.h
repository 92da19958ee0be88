// The window of the wolf, goat and cabbage game: the board image, hotspots over the cargo on
// both banks, over the cargo in the moored boat and over the boat at either mooring point,
// and the handlers that turn clicks into loading, unloading and animated crossings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Forms.h"
#include "Naklad.h"
#include "Pomoc.h"
#include "VKK.h"
#include "VKKBreh.h"
#include "VKKRiesenie.h"

class TForm2 : public TForm, private TAccessibleDescription {
 public:
  // Raises EResNotFound when the description or a picture is missing.
  explicit TForm2(TComponent* Owner);

  TImage* Image1 = nullptr;
  TTimer* Timer1 = nullptr;
  TImage* LodkaL = nullptr;
  TImage* LodkaR = nullptr;
  TImage* NakladL = nullptr;
  TImage* NakladR = nullptr;
  TImage* VlkL = nullptr;
  TImage* KozaL = nullptr;
  TImage* KapustaL = nullptr;
  TImage* VlkR = nullptr;
  TImage* KozaR = nullptr;
  TImage* KapustaR = nullptr;
  TImage* KotvaL = nullptr;
  TImage* KotvaR = nullptr;
  TImage* ZnovuImage = nullptr;

  // The game start, on activation and after a restart, a crossing under way included.
  void FormActivate(TObject* Sender);
  void ZnovuImageClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // F2 and Ctrl+N start again, as a click on "Znovu" does; F1 and H give the hint, F9 solves
  // (and stops solving).
  void FormKeyDown(TObject* Sender, const TKeyStroke& Stroke, bool& Handled);
  // The hint: the keyboard focus goes to the control of the next action of a shortest solution,
  // and the message says it in words. Changes nothing in the game; waits out a crossing.
  void Poradi();
  // Solving: plays the rest of a shortest solution through the controls' own handlers, an
  // action each kKrokRiesenia ms once the boat is moored, until the win or until the player
  // clicks or presses a key.
  void Vyriesit() { FPomoc.Vyries(); }
  bool Riesi() const { return FPomoc.Riesi(); }
  static constexpr std::uint32_t kKrokRiesenia = TPomoc::kKrok;
  // Loading the piece that the hotspot's Tag names (1 wolf, 2 goat, 3 cabbage) from the left
  // or the right bank into the boat moored there.
  void NalodLClick(TObject* Sender);
  void NalodRClick(TObject* Sender);
  // Unloading the boat moored at the left or the right bank.
  void VylodLClick(TObject* Sender);
  void VylodRClick(TObject* Sender);
  // Sailing from the left or the right bank, loaded or empty.
  void PlavLClick(TObject* Sender);
  void PlavRClick(TObject* Sender);

  // The running game, or none before the first game start and after closing.
  TVKK* DajHru() const { return FHra.get(); }

 private:
  using TTrojica = std::array<TImage*, 3>;  // the hotspots of the wolf, the goat, the cabbage
  TTrojica Hotspoty(bool Lavy) const;
  std::array<TNaklad*, 3> Naklady() const { return {FVlk.get(), FKoza.get(), FKapusta.get()}; }
  TVKKBreh* Breh(bool Lavy) const;
  void Nalod(bool Lavy, TObject* Sender);
  void Vylod(bool Lavy);
  void Plav(bool ZLava);
  // Shows each bank's cargo hotspots exactly while their pieces stand there, and the hotspot
  // over the boat's cargo while the boat is moored at that bank and loaded.
  void AktualizujViditelnost();

  // The board in words: where the pieces and the ferryman's boat are, what each click does,
  // what got eaten or that all got across.
  std::string BoardName() const override;
  std::string ControlName(const TControl& Control) const override;
  std::string StateText() const override;
  std::string MessageText() const override;
  // The piece's name in the accusative ("kozu"), or in the nominative ("koza").
  static const char* Meno(std::size_t Druh, bool Akuzativ);

  // The control whose click makes Tah in the game as it stands.
  TControl* Ovladac(const TVKKPozicia& Pozicia, const TVKKTah& Tah) const;
  // The next action of a solution, or a wait while the boat is on its way; false when there
  // is none or it changed nothing.
  bool KrokRiesenia();

  // The pieces belong to the window for its whole life; each game's banks and boat refer to
  // them. The game is declared after them, so that it goes first.
  std::unique_ptr<TVlk> FVlk;
  std::unique_ptr<TKoza> FKoza;
  std::unique_ptr<TKapusta> FKapusta;
  std::unique_ptr<TVKK> FHra;
  // Its timer is none of the window's components: the crossing takes the first timer among
  // those, Timer1.
  TPomoc FPomoc{*this, [this] { return KrokRiesenia(); }};
};

extern TForm2* Form2;
