/*
 * Each test gets the real main window: the application is set up without a screen, Form1 is
 * created and run, and the tests then read the game through Hra's banks and boat. Clicks are
 * played at window coordinates instead of calling handlers. InvariantFault compares the crew words
 * with the visible hotspots and the boat's place, and collects what disagrees into one text.
 */
#include "WindowFixture.h"

#include <sstream>

#include "Clicks.h"
#include "SysUtils.h"

void WindowTest::SetUp() {
  Application.InitializeHeadless();
  Application.CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  Application.Run();
}

void WindowTest::TearDown() {
  // Without a main form, as after a failed creation, Form1 may be null and must not be closed.
  if (Application.MainForm() != nullptr) {
    Form1->Close();
  }
  Hra.reset();
  Application.InitializeHeadless();
  Form1 = nullptr;
}

void WindowTest::Click(TImage* Control) {
  if (auto Point = ClickPoint(*Form1, *Control)) {
    ClickAt(Point->X, Point->Y);
  } else {
    ADD_FAILURE() << Control->Name() << " receives no clicks";
  }
}

std::vector<std::int32_t> WindowTest::Posadky() const {
  return {Lavy()->DajPosadku(), Pravy()->DajPosadku(), Lodka()->DajPosadku()};
}

std::vector<std::string> WindowTest::VisibleFigures() const {
  std::vector<std::string> Names;
  for (bool Left : {true, false}) {
    for (TImage* Hotspot : FigureHotspots(Left)) {
      if (Hotspot->Visible()) {
        Names.push_back(Hotspot->Name());
      }
    }
  }
  return Names;
}

std::string WindowTest::InvariantFault() const {
  std::ostringstream Fault;
  auto Sets = Posadky();
  for (int Kind = 0; Kind < 2; ++Kind) {
    auto Part = [Kind](std::int32_t Word) {
      return Kind == 0 ? MisionariSlova(Word) : LudozrutiSlova(Word);
    };
    std::int32_t L = Part(Sets[0]), R = Part(Sets[1]), B = Part(Sets[2]);
    // Sets 3/4/0 pass: no shared bit, and together 7. Sets 3/6/0 also give 7, but member 2 is on
    // both banks, which only the pairwise tests catch.
    if ((L & R) != 0 || (L & B) != 0 || (R & B) != 0 || (L | R | B) != 7) {
      Fault << (Kind == 0 ? "missionaries" : "cannibals") << " sets " << L << "/" << R << "/" << B
            << " do not share out members 1 to 3; ";
    }
  }
  for (bool Left : {true, false}) {
    std::int32_t Word = Left ? Sets[0] : Sets[1];
    auto Hotspots = FigureHotspots(Left);
    for (int I = 0; I < 6; ++I) {
      std::int32_t Set = I < 3 ? MisionariSlova(Word) : LudozrutiSlova(Word);
      // Hotspot 4 is the second cannibal: 4 % 3 = 1, so its bit is 2.
      bool Stands = (Set & (1 << (I % 3))) != 0;
      if (Hotspots[I]->Visible() != Stands) {
        Fault << Hotspots[I]->Name() << (Stands ? " hidden" : " visible") << "; ";
      }
    }
  }
  TBreh* Moored = Lavy()->DajLodku() != nullptr ? Hra->DajLavyBreh() : Hra->DajPravyBreh();
  // Equal answers mean that both banks hold the boat or neither does; Moored then names no real
  // mooring, so its position is compared only in the other branch.
  if ((Lavy()->DajLodku() != nullptr) == (Pravy()->DajLodku() != nullptr)) {
    Fault << "both or neither bank holds the boat; ";
  } else if (Lodka()->DajX() != Moored->DajX() || Lodka()->DajY() != Moored->DajY()) {
    Fault << "the boat is not at its bank's mooring point; ";
  }
  return Fault.str();
}
