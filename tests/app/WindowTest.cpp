// The main window: its controls, the first board, restart, close, overlapping hotspots and a
// game start that cannot load its pictures.
#include "Pictures.h"
#include "SysUtils.h"
#include "TestResources.h"
#include "WindowFixture.h"
#include "headless/HeadlessDriver.h"

namespace {

// Checks the window from its start to its close. FirstBoardTest keeps one description of a fresh
// game, ExpectFirstBoard, and uses it after the start, after a restart and after a second
// activation; its other tests compare pixels, control order and clicks at raw points.
// MissingPictureTest starts the application itself, once for each picture it withholds, and
// expects a window without a game.
constexpr const char* kTitle = "ĽUDOŽRÚTI A MISIONÁRI";

// The control is a pointer to member, so the table can be built before a window exists and applied
// to whichever Form1 the test has.
struct TPlace {
  TImage* TForm1::*Control;
  int Left, Top;
};

// Where the game start lays the hotspots.
const TPlace kLayout[] = {
    {&TForm1::M1L, 134, 280},        {&TForm1::M2L, 188, 280},       {&TForm1::M3L, 242, 280},
    {&TForm1::L1L, 114, 322},        {&TForm1::L2L, 168, 322},       {&TForm1::L3L, 222, 322},
    {&TForm1::M1R, 334, 100},        {&TForm1::M2R, 388, 100},       {&TForm1::M3R, 442, 100},
    {&TForm1::L1R, 314, 142},        {&TForm1::L2R, 368, 142},       {&TForm1::L3R, 422, 142},
    {&TForm1::LodkaL, 160, 230},     {&TForm1::LodkaR, 320, 240},    {&TForm1::LodkaL1, 172, 182},
    {&TForm1::LodkaL2, 202, 178},    {&TForm1::LodkaR1, 332, 192},   {&TForm1::LodkaR2, 362, 188},
    {&TForm1::ZnovuImage, 560, 408}, {&TForm1::UndoImage, 392, 388}, {&TForm1::KotvaL, 144, 256},
    {&TForm1::KotvaR, 400, 224}};

// Compared with VisibleFigures as it stands, without sorting, so the order counts: missionaries
// first, then cannibals.
const std::vector<std::string> kLeftFigures = {"M1L", "M2L", "M3L", "L1L", "L2L", "L3L"};

class FirstBoardTest : public WindowTest {
 protected:
  // The state right after a game start.
  void ExpectFirstBoard() {
    // Fatal, because the checks below dereference the game.
    ASSERT_TRUE(Hra);
    for (const TPlace& P : kLayout) {
      TImage* Control = Form1->*P.Control;
      EXPECT_EQ(Control->Left(), P.Left) << Control->Name();
      EXPECT_EQ(Control->Top(), P.Top) << Control->Name();
    }
    EXPECT_EQ(VisibleFigures(), kLeftFigures);
    EXPECT_EQ(Form1->Caption(), kTitle);
    EXPECT_EQ(Posadky(), (std::vector<std::int32_t>{SlovoPosadky(7, 7), 0, 0}));
    EXPECT_EQ(Hra->DajPocetPrevozov(), 0);
    EXPECT_FALSE(Hra->JeKoniec());
    EXPECT_EQ(InvariantFault(), "");
  }
};

TEST_F(FirstBoardTest, WindowHoldsItsControlsInOrderWithTheirSizesAndPictures) {
  EXPECT_EQ(Form1->ClientWidth(), 634);
  EXPECT_EQ(Form1->ClientHeight(), 448);
  EXPECT_EQ(Form1->BorderStyle(), bsSingle);
  ASSERT_EQ(Form1->ComponentCount(), 23);
  // The order is behaviour, not only bookkeeping: where controls overlap, the one listed later
  // gets the click. The anchors come last and so win over the figures they cover.
  const char* Order[] = {"Image1",  "M3L",        "M2L",       "M1L",     "M1R",    "M2R",
                         "M3R",     "L1R",        "L2R",       "L3R",     "LodkaR", "LodkaL",
                         "LodkaL1", "LodkaL2",    "LodkaR1",   "LodkaR2", "L1L",    "L2L",
                         "L3L",     "ZnovuImage", "UndoImage", "KotvaL",  "KotvaR"};
  for (int I = 0; I < 23; ++I) {
    EXPECT_EQ(Form1->Components(I)->Name(), Order[I]);
  }
  struct Size {
    TImage* Control;
    // A figure's tag is its member bit, so member 3 has 4 and member 2 has 2.
    int Width, Height, Tag;
    // False for figure, boat and seat hotspots, which carry no picture of their own; the figures
    // and the boat are drawn on Image1's canvas.
    bool Picture;
  };
  for (const Size& S :
       {Size{Form1->Image1, 640, 480, 0, true}, Size{Form1->M3L, 36, 76, 4, false},
        Size{Form1->L2R, 36, 76, 2, false}, Size{Form1->LodkaL, 91, 41, 0, false},
        Size{Form1->LodkaR2, 39, 76, 0, false}, Size{Form1->ZnovuImage, 66, 33, 0, true},
        Size{Form1->UndoImage, 40, 36, 0, true}, Size{Form1->KotvaR, 50, 40, 0, true}}) {
    EXPECT_EQ(S.Control->Width(), S.Width) << S.Control->Name();
    EXPECT_EQ(S.Control->Height(), S.Height) << S.Control->Name();
    EXPECT_EQ(S.Control->Tag(), S.Tag) << S.Control->Name();
    EXPECT_EQ(S.Control->Picture().Graphic() != nullptr, S.Picture) << S.Control->Name();
  }
  EXPECT_TRUE(Form1->KotvaL->Picture().Graphic()->Transparent());
}

TEST_F(FirstBoardTest, ShowsTheSixFiguresAndTheEmptyBoatOnTheLeftBank) {
  ExpectFirstBoard();
  TBitmap Pozadie;
  Pozadie.LoadFromResourceName(HInstance, "pozadie");
  auto Misionar = LoadTransparentBitmap(HInstance, "misionar");
  auto Ludozrut = LoadTransparentBitmap(HInstance, "ludozrut");
  auto Lodka = LoadTransparentBitmap(HInstance, "lodka");
  TImage& Board = *Form1->Image1;
  // Only the rows above the cannibals are compared: they start at y 322, and 322 - 280 = 42.
  for (int X : {134, 188, 242}) {
    EXPECT_EQ(SpriteMismatch(Board, *Misionar, Pozadie, X, 280, {.Bottom = 42}), "") << X;
  }
  // A missionary 76 rows tall ends at 280 + 76 = 356, which is 34 rows below the cannibals' top at
  // 322.
  for (int X : {114, 168, 222}) {
    // Below the missionaries' feet, which the cannibals partly stand in front of.
    EXPECT_EQ(SpriteMismatch(Board, *Ludozrut, Pozadie, X, 322, {.Top = 34}), "") << X;
  }
  EXPECT_EQ(SpriteMismatch(Board, *Lodka, Pozadie, 160, 230), "");
  // The area spans x 300 to 500 and y 90 to 220, enough to hold all three places of each kind on
  // the right bank, so a figure drawn there by mistake would show.
  EXPECT_EQ(BackgroundMismatch(Board, Pozadie, 300, 90, 200, 130), "") << "the right bank";
  EXPECT_EQ(BackgroundMismatch(Board, Pozadie, 10, 400, 380, 40), "") << "the history strip";

  // The client area shows board point (x, y) at (x - 1, y - 1), under the window's pictures.
  auto Client = Form1->ClientImage();
  // The points take in both far corners, missionary 1, the boat and bare background, and keep
  // clear of the controls with pictures, which would cover the board. Board point (634, 448) is
  // the last client pixel, (633, 447).
  for (auto [X, Y] : {std::pair{1, 1}, {135, 300}, {200, 250}, {634, 448}, {300, 150}}) {
    EXPECT_EQ(Client->Canvas().Pixel(X - 1, Y - 1), Board.Canvas().Pixel(X, Y)) << X << ", " << Y;
  }
}

TEST_F(FirstBoardTest, RestartGivesTheFirstBoardFromAnyState) {
  struct Case {
    const char* What;
    std::vector<TImage * TForm1::*> Clicks;
  };
  const Case Cases[] = {
      {"passengers aboard", {&TForm1::M1L, &TForm1::L2L}},
      {"the boat at the right bank", {&TForm1::L1L, &TForm1::KotvaL}},
      {"a lost game", {&TForm1::M1L, &TForm1::M2L, &TForm1::KotvaL}},
      {"nothing done", {}},
  };
  for (const Case& C : Cases) {
    for (auto Control : C.Clicks) {
      Click(Form1->*Control);
    }
    Click(Form1->ZnovuImage);
    SCOPED_TRACE(C.What);
    ExpectFirstBoard();
    // A finished game refuses boarding, so after the lost case this also shows that the restart
    // cleared the finished flag.
    Click(Form1->M3L);
    EXPECT_EQ(Lodka()->DajPosadku(), 1024) << "boarding works again";
    // Empties the boat again; with missionary 3 still aboard, the next case could not board its
    // own two passengers.
    Click(Form1->ZnovuImage);
  }
}

TEST_F(FirstBoardTest, ASecondActivationStartsAFreshGameLikeARestart) {
  Click(Form1->L1L);
  Click(Form1->KotvaL);
  Application.Activate(Form1);
  ExpectFirstBoard();
}

TEST_F(FirstBoardTest, ClosingReleasesTheGameAndEndsTheLoop) {
  Click(Form1->ZnovuImage);
  Form1->Close();
  EXPECT_FALSE(Hra);
  EXPECT_TRUE(Application.Terminated());
}

// Cannibal 3 aboard makes the outcomes easy to tell apart: a sail moves 4 to the right bank and
// counts a crossing, boarding cannibal 1 makes the boat 5, seat 1 lands the lone cannibal, and a
// seat with nobody to land leaves left (7, 3) and boat 4.
TEST_F(FirstBoardTest, OverlappingControlsGiveTheClickToTheOneListedLater) {
  struct Case {
    const char* What;
    int X, Y;
    std::vector<std::int32_t> Posadky;  // left bank, right bank, boat
    std::int32_t Prevozov;
  };
  // Cannibal 3 is aboard first, so that a sail has someone to carry.
  const Case Cases[] = {
      {"anchor over missionary 1", 150, 285, {SlovoPosadky(7, 3), 4, 0}, 1},
      {"anchor over missionary 2", 190, 290, {SlovoPosadky(7, 3), 4, 0}, 1},
      {"cannibal 1 over missionary 1", 140, 330, {SlovoPosadky(7, 2), 0, 5}, 0},
      {"seat 1 over the boat", 175, 235, {SlovoPosadky(7, 7), 0, 0}, 0},
      {"seat 2 over the boat", 210, 240, {SlovoPosadky(7, 3), 0, 4}, 0},
      {"right seat 1 over hidden cannibal 1", 335, 200, {SlovoPosadky(7, 3), 0, 4}, 0},
      {"the boat below its seats", 240, 265, {SlovoPosadky(7, 3), 4, 0}, 1},
  };
  for (const Case& C : Cases) {
    Click(Form1->ZnovuImage);
    Click(Form1->L3L);
    // Clicks a point and not a control, so the window itself has to choose among the overlapping
    // ones.
    ClickAt(C.X, C.Y);
    EXPECT_EQ(Posadky(), C.Posadky) << C.What;
    EXPECT_EQ(Hra->DajPocetPrevozov(), C.Prevozov) << C.What;
    EXPECT_EQ(InvariantFault(), "") << C.What;
  }
}

TEST_F(FirstBoardTest, UndoPictureLetsTheCardsBehindItShowThroughItsWhite) {
  TBitmap Undo;
  Undo.LoadFromResourceName(HInstance, "undo");
  // Sixteen crossings put cards under the undo arrow at x 385 and 410.
  for (int I = 0; I < 16; ++I) {
    // Cannibal 1 shuttles alone. The three missionaries stay together on the left and the right
    // bank has none, so no crossing ends the game.
    Click(I % 2 == 0 ? Form1->L1L : Form1->L1R);
    Click(I % 2 == 0 ? Form1->KotvaL : Form1->KotvaR);
  }
  ASSERT_EQ(Hra->DajPocetPrevozov(), 16);
  auto Client = Form1->ClientImage();
  TCanvas& Board = Form1->Image1->Canvas();
  int ShowingThrough = 0;
  for (int Y = 0; Y < 36; ++Y) {
    for (int X = 0; X < 40; ++X) {
      if (Undo.Canvas().Pixel(X, Y) == clWhite) {
        // Client point (392, 388) shows board point (393, 389), the same shift by one as on the
        // first board. Points that are not white show the arrow and are skipped.
        ASSERT_EQ(Client->Canvas().Pixel(392 + X, 388 + Y), Board.Pixel(393 + X, 389 + Y));
        ++ShowingThrough;
      }
    }
  }
  // Without a single white point the loop would compare nothing and still pass.
  EXPECT_GT(ShowingThrough, 0);
}

class MissingPictureTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Both the game and the application are shared by all tests, so they are reset for whichever
    // test runs next, even after a failed assertion.
    Hra.reset();
    Application.InitializeHeadless();
  }
};

TEST_F(MissingPictureTest, LeavesNoGameAndEveryClickDoesNothing) {
  for (const char* Missing : {"misionar", "lodka", "pozadie", "karticka3"}) {
    // Each round expects exactly one error, so the application has to start afresh.
    Application.InitializeHeadless();
    // Lives to the end of the round, so the picture is still missing while the clicks below are
    // made.
    TWithoutResources Without({Missing});
    Application.CreateForm(Form1);
    Application.Run();
    EXPECT_FALSE(Hra) << Missing;
    ASSERT_EQ(HeadlessDriver::ShownErrors().size(), 1u) << Missing;
    EXPECT_EQ(HeadlessDriver::ShownErrors()[0], std::string("Resource ") + Missing + " not found");
    // A step of 7 is well below the controls' sizes; even a picture 33 rows high is crossed by at
    // least four rows of clicks.
    for (int Y = 0; Y < 448; Y += 7) {
      for (int X = 0; X < 634; X += 7) {
        HeadlessDriver::Click(Form1, X, Y);
      }
    }
    EXPECT_FALSE(Hra) << Missing;
    EXPECT_EQ(Form1->Caption(), kTitle);
    Form1->Close();
  }
}

}  // namespace
