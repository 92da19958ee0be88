// The main window of the missionaries game: the board image, the hotspots laid over the
// figures, seats and boat, and the handlers that turn clicks into moves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Forms.h"
#include "Misionari.h"
#include "Pomoc.h"

class TForm1 : public TForm, private TAccessibleDescription {
 public:
  explicit TForm1(TComponent* Owner);

  TImage* Image1 = nullptr;
  TImage* M1L = nullptr;
  TImage* M2L = nullptr;
  TImage* M3L = nullptr;
  TImage* L1L = nullptr;
  TImage* L2L = nullptr;
  TImage* L3L = nullptr;
  TImage* M1R = nullptr;
  TImage* M2R = nullptr;
  TImage* M3R = nullptr;
  TImage* L1R = nullptr;
  TImage* L2R = nullptr;
  TImage* L3R = nullptr;
  TImage* LodkaR = nullptr;
  TImage* LodkaL = nullptr;
  TImage* LodkaL1 = nullptr;
  TImage* LodkaL2 = nullptr;
  TImage* LodkaR1 = nullptr;
  TImage* LodkaR2 = nullptr;
  TImage* ZnovuImage = nullptr;
  TImage* UndoImage = nullptr;
  TImage* KotvaL = nullptr;
  TImage* KotvaR = nullptr;

  // The game start, on activation and after a restart.
  void Button1Click(TObject* Sender);
  void ZnovuImageClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // Boarding from the left bank (missionary, cannibal) and from the right bank.
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  // Landing from a seat of the boat moored at the left or the right bank.
  void LodkaL1Click(TObject* Sender);
  void LodkaL2Click(TObject* Sender);
  void LodkaR1Click(TObject* Sender);
  void LodkaR2Click(TObject* Sender);
  // Sailing from the left bank, from the right bank, and the undo.
  void Button4Click(TObject* Sender);
  void Button7Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  // The game's keys, each acting as a click on its control: 1, 2, 3 board that missionary and
  // Shift with them that cannibal from the bank where the boat is, Space sails, Ctrl+Z and
  // Backspace undo, F2 and Ctrl+N start again. And the help: F1 and H the hint, F9 solves (and
  // stops solving), Ctrl+Y and Ctrl+Shift+Z redo.
  void FormKeyDown(TObject* Sender, const TKeyStroke& Stroke, bool& Handled);

  // Redo: sails the last crossing that an undo took back once more, and puts the board, the
  // history and the verdict back as they were before that undo. Nothing without one.
  void ZnovuUrob();
  // The hint: the keyboard focus goes to the control of the next action of a shortest solution,
  // and the message says it in words. Changes nothing in the game.
  void Poradi();
  // Solving: plays the rest of a shortest solution, one action each kKrokRiesenia ms through
  // the controls' own handlers, until the win or until the player clicks or presses a key.
  void Vyriesit() { FPomoc.Vyries(); }
  bool Riesi() const { return FPomoc.Riesi(); }
  static constexpr std::uint32_t kKrokRiesenia = TPomoc::kKrok;

  // Shows the hotspots of the figures named by the arrival word on their bank.
  void AktualizujViditelnost();
  // The verdict: outnumbering on either bank or all six across, in the title.
  void AktualizujBrehy();

  std::int32_t DajPrichod() const { return FPrichod; }

 private:
  // The board in words: who stands where, what each click does, the verdict.
  std::string BoardName() const override;
  std::string ControlName(const TControl& Control) const override;
  std::string StateText() const override;
  std::string MessageText() const override;

  using TTrojica = std::array<TImage*, 3>;  // the hotspots of members 1, 2, 3
  TTrojica Misionari(bool Lavy) const;
  TTrojica Ludozruti(bool Lavy) const;
  // Shows or hides, on the bank an arrival word's sign names, the hotspots of its figures.
  void NastavViditelnost(std::int32_t Slovo, bool Lavy, bool Viditelne);
  void Nalod(TMisionariBreh* Breh, bool Misionar, TObject* Sender);
  void Vylod(bool Lavy, bool PrveSedadlo);
  void Plav(bool ZLava);
  // Makes every figure hotspot visible exactly while its figure stands on its bank.
  void UkazStojacich();
  // The control whose click makes Tah, in the game as it stands.
  TControl* Ovladac(const TMisionariTah& Tah) const;
  // The next action of a solution; false when there is none or it changed nothing.
  bool KrokRiesenia();

  std::int32_t FPrichod = 0;
  TPomoc FPomoc{*this, [this] { return KrokRiesenia(); }};
};

extern TForm1* Form1;
// The running game, or none before the first game start and after a failed one.
extern std::unique_ptr<TMisionari> Hra;
