// Inside the class library: the text renderer and the font finder, loaded when the first text
// is written, so that a program that writes none never maps them.
#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

class TTextLibrary {
 public:
  // Loads SDL_ttf and fontconfig, the first time for good, and starts the renderer; raises
  // Exception when either is missing. Later loads only count up the loader's references.
  TTextLibrary();
  ~TTextLibrary();
  TTextLibrary(const TTextLibrary&) = delete;
  TTextLibrary& operator=(const TTextLibrary&) = delete;

  // Asks fontconfig for the file of the face that best matches Family; false when none.
  bool FindFace(const std::string& Family, std::string& Path, int& Index) const;

  decltype(&TTF_OpenFontIndex) OpenFontIndex = nullptr;
  decltype(&TTF_CloseFont) CloseFont = nullptr;
  decltype(&TTF_FontHeight) FontHeight = nullptr;
  decltype(&TTF_SetFontSize) SetFontSize = nullptr;
  decltype(&TTF_RenderUTF8_Blended) RenderUTF8Blended = nullptr;

 private:
  struct TUnloader {
    void operator()(void* Handle) const;
  };
  void* Symbol(void* Library, const char* Name) const;

  std::unique_ptr<void, TUnloader> FTtf;
  std::unique_ptr<void, TUnloader> FFontconfig;
  decltype(&TTF_Init) Init = nullptr;
  decltype(&TTF_Quit) Quit = nullptr;
  decltype(&FcInitLoadConfigAndFonts) InitLoadConfigAndFonts = nullptr;
  decltype(&FcConfigDestroy) ConfigDestroy = nullptr;
  decltype(&FcPatternCreate) PatternCreate = nullptr;
  decltype(&FcPatternDestroy) PatternDestroy = nullptr;
  decltype(&FcPatternAddString) PatternAddString = nullptr;
  decltype(&FcConfigSubstitute) ConfigSubstitute = nullptr;
  decltype(&FcDefaultSubstitute) DefaultSubstitute = nullptr;
  decltype(&FcFontMatch) FontMatch = nullptr;
  decltype(&FcPatternGetString) PatternGetString = nullptr;
  decltype(&FcPatternGetInteger) PatternGetInteger = nullptr;
};
