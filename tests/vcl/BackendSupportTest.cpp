// What the core does once for every backend: the wait for the next deadline, the one face a
// rasteriser keeps open, and the lookup of named keys.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "FaceCache.h"
#include "KeyNames.h"
#include "Platform.h"

namespace {

TEST(WaitUntil, TheTimeLeftNothingWhenLateAtMostTheLongestAndNoneWithoutATimer) {
  constexpr std::uint64_t kForever = std::numeric_limits<std::uint64_t>::max();
  struct TCase {
    std::optional<std::uint64_t> Deadline;
    std::uint64_t Now, Longest;
    std::optional<std::uint64_t> Expected;
  };
  const TCase Cases[] = {
      {std::nullopt, 100, kForever, std::nullopt},
      {150, 100, kForever, 50},
      {100, 100, kForever, 0},
      {40, 100, kForever, 0},
      {100 + (std::uint64_t{1} << 40), 100, 1 << 30, 1 << 30},
      {kForever, 0, kForever, kForever},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(WaitUntil(Case.Deadline, Case.Now, Case.Longest), Case.Expected)
        << Case.Deadline.value_or(0) << " at " << Case.Now;
  }
}

// A face that writes down its opening and closing, and cannot be had by the name "none".
class TLoggedFace {
 public:
  TLoggedFace(std::string_view Name, std::int32_t Height)
      : FWhat(std::string(Name) + " " + std::to_string(Height)) {
    if (Name == "none") {
      throw std::runtime_error("no such face");
    }
    Log.push_back("open " + FWhat);
  }
  ~TLoggedFace() { Log.push_back("close " + FWhat); }
  TLoggedFace(const TLoggedFace&) = delete;
  TLoggedFace& operator=(const TLoggedFace&) = delete;

  static inline std::vector<std::string> Log;

 private:
  std::string FWhat;
};

TEST(FaceCache, KeepsTheFaceWhileItIsAskedForAndClosesItBeforeTheNextOpens) {
  TLoggedFace::Log.clear();
  {
    TFaceCache<TLoggedFace> Faces;
    TLoggedFace& First = Faces.Open("Sans", 12);
    EXPECT_EQ(&Faces.Open("Sans", 12), &First);
    Faces.Open("Sans", -12);
    Faces.Open("Serif", -12);
    EXPECT_EQ(TLoggedFace::Log,
              (std::vector<std::string>{"open Sans 12", "close Sans 12", "open Sans -12",
                                        "close Sans -12", "open Serif -12"}));
    // A face that cannot be had leaves none kept, and the one before is opened anew.
    TLoggedFace::Log.clear();
    EXPECT_THROW(Faces.Open("none", 12), std::runtime_error);
    Faces.Open("Serif", -12);
    EXPECT_EQ(TLoggedFace::Log, (std::vector<std::string>{"close Serif -12", "open Serif -12"}));
    TLoggedFace::Log.clear();
  }
  EXPECT_EQ(TLoggedFace::Log, (std::vector<std::string>{"close Serif -12"}));
}

TEST(KeyNames, AKeyByAnyOfItsCodesAndLettersUnshifted) {
  static constexpr std::array<TNamedKey<int>, 3> kTable = {{
      {13, TKey::Enter},
      {9, TKey::Tab},
      {271, TKey::Enter},
  }};
  EXPECT_EQ(NamedKeyOf(kTable, 13), TKey::Enter);
  EXPECT_EQ(NamedKeyOf(kTable, 271), TKey::Enter);
  EXPECT_EQ(NamedKeyOf(kTable, 9), TKey::Tab);
  EXPECT_EQ(NamedKeyOf(kTable, 10), std::nullopt);

  struct TCase {
    char32_t Typed, Key;
  };
  // The capitals' neighbours in ASCII and the accented capitals are left as they are.
  for (const TCase& Case :
       {TCase{U'A', U'a'}, TCase{U'Z', U'z'}, TCase{U'q', U'q'}, TCase{U'@', U'@'},
        TCase{U'[', U'['}, TCase{U'1', U'1'}, TCase{U'Ô', U'Ô'}}) {
    EXPECT_EQ(Unshifted(Case.Typed), Case.Key) << static_cast<unsigned>(Case.Typed);
  }
}

}  // namespace
