/*
 * Loads SDL_ttf and fontconfig at run time and reaches them through function pointers looked up by
 * name. The constructor opens both libraries, binds the pointers and only then starts SDL_ttf; a
 * missing library or symbol raises Exception. FindFace uses the fontconfig pointers to turn a
 * family name into a file and a face index, which OpenFontIndex can take.
 */
#include "TextLibrary.h"

#include <dlfcn.h>

#include "SysUtils.h"

namespace {

// Once loaded, a library stays mapped for the rest of the run: fontconfig keeps process-wide
// caches that would otherwise be unmapped with it and lost.
void* Open(const char* Name) {
  // RTLD_NOW resolves the library's functions here, so one that cannot be satisfied fails with
  // this message and not at a later call.
  void* Handle = dlopen(Name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (Handle == nullptr) {
    throw Exception(std::string("Cannot load ") + Name + ": " + dlerror());
  }
  return Handle;
}

}  // namespace

void TTextLibrary::TUnloader::operator()(void* Handle) const {
  dlclose(Handle);
}

void* TTextLibrary::Symbol(void* Library, const char* Name) const {
  void* Address = dlsym(Library, Name);
  if (Address == nullptr) {
    throw Exception(std::string("The text libraries lack ") + Name);
  }
  return Address;
}

TTextLibrary::TTextLibrary()
    : FTtf(Open("libSDL2_ttf-2.0.so.0")), FFontconfig(Open("libfontconfig.so.1")) {
  auto Bind = [this](auto& Function, void* Library, const char* Name) {
    // The cast takes its type from the member being filled, so the signature comes from the
    // library's header and only the name is given by hand.
    Function = reinterpret_cast<std::remove_reference_t<decltype(Function)>>(Symbol(Library, Name));
  };
  Bind(Init, FTtf.get(), "TTF_Init");
  Bind(Quit, FTtf.get(), "TTF_Quit");
  Bind(OpenFontIndex, FTtf.get(), "TTF_OpenFontIndex");
  Bind(CloseFont, FTtf.get(), "TTF_CloseFont");
  Bind(FontHeight, FTtf.get(), "TTF_FontHeight");
  Bind(SetFontSize, FTtf.get(), "TTF_SetFontSize");
  Bind(RenderUTF8Blended, FTtf.get(), "TTF_RenderUTF8_Blended");
  Bind(InitLoadConfigAndFonts, FFontconfig.get(), "FcInitLoadConfigAndFonts");
  Bind(ConfigDestroy, FFontconfig.get(), "FcConfigDestroy");
  Bind(PatternCreate, FFontconfig.get(), "FcPatternCreate");
  Bind(PatternDestroy, FFontconfig.get(), "FcPatternDestroy");
  Bind(PatternAddString, FFontconfig.get(), "FcPatternAddString");
  Bind(ConfigSubstitute, FFontconfig.get(), "FcConfigSubstitute");
  Bind(DefaultSubstitute, FFontconfig.get(), "FcDefaultSubstitute");
  Bind(FontMatch, FFontconfig.get(), "FcFontMatch");
  Bind(PatternGetString, FFontconfig.get(), "FcPatternGetString");
  Bind(PatternGetInteger, FFontconfig.get(), "FcPatternGetInteger");
  // If this throws, the destructor does not run, so Quit is not called, but the two handles are
  // still released as members.
  if (Init() != 0) {
    throw Exception(std::string("Cannot start the text renderer: ") + SDL_GetError());
  }
}

TTextLibrary::~TTextLibrary() {
  // SDL_ttf counts its starts, so this ends only this object's share. The handles are released
  // after this body, while Quit can still be called.
  Quit();
}

bool TTextLibrary::FindFace(const std::string& Family, std::string& Path, int& Index) const {
  // A configuration of its own, released again, leaves no library-wide state behind.
  std::unique_ptr<FcConfig, decltype(ConfigDestroy)> Config(InitLoadConfigAndFonts(),
                                                            ConfigDestroy);
  std::unique_ptr<FcPattern, decltype(PatternDestroy)> Pattern(PatternCreate(), PatternDestroy);
  if (!Config || !Pattern) {
    return false;
  }
  PatternAddString(Pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
  // FcFontMatch needs both substitutions made first: the configuration's aliases, such as
  // sans-serif, then defaults for whatever is still unset.
  ConfigSubstitute(Config.get(), Pattern.get(), FcMatchPattern);
  DefaultSubstitute(Pattern.get());
  FcResult Result;
  std::unique_ptr<FcPattern, decltype(PatternDestroy)> Match(
      FontMatch(Config.get(), Pattern.get(), &Result), PatternDestroy);
  FcChar8* File = nullptr;
  // The match is the closest font, not necessarily the family asked for, so an unknown name
  // usually still yields a file.
  if (!Match || PatternGetString(Match.get(), FC_FILE, 0, &File) != FcResultMatch) {
    return false;
  }
  Index = 0;
  PatternGetInteger(Match.get(), FC_INDEX, 0, &Index);
  // File points into Match, so the path is copied before Match is destroyed on return.
  Path = reinterpret_cast<const char*>(File);
  return true;
}
