#include "ExtCtrls.h"

#include "Forms.h"
#include "Pixels.h"
#include "SysUtils.h"

void TPicture::SetGraphic(std::unique_ptr<TGraphic> Graphic) {
  FGraphic = std::move(Graphic);
  if (FGraphic) {
    FGraphic->OnChange = [this](const TRect& Part) {
      if (OnChange) {
        OnChange(Part);
      }
    };
  }
  if (OnChange) {
    OnChange(std::nullopt);
  }
}

void TPicture::LoadFromResourceName(THandle Instance, std::string_view Name) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->LoadFromResourceName(Instance, Name);
  SetGraphic(std::move(Bitmap));
}

TImage::TImage(TComponent* Owner) : TControl(Owner) {
  FPicture.OnChange = [this](std::optional<TRect> Part) { PictureChanged(Part); };
}

void TImage::SetAutoSize(bool Value) {
  FAutoSize = Value;
  PictureChanged();
}

void TImage::SetTransparent(bool Value) {
  FTransparent = Value;
  if (TGraphic* Graphic = FPicture.Graphic(); Graphic != nullptr) {
    Graphic->SetTransparent(Value);
  }
  Invalidate();
}

void TImage::PictureChanged(std::optional<TRect> Part) {
  TGraphic* Graphic = FPicture.Graphic();
  if (Graphic != nullptr && FAutoSize &&
      (Width() != Graphic->Width() || Height() != Graphic->Height())) {
    SetWidth(Graphic->Width());
    SetHeight(Graphic->Height());
  }
  if (Graphic != nullptr && Graphic->Transparent() != FTransparent) {
    Graphic->SetTransparent(FTransparent);  // calls back here once more, with nothing to do
  }
  if (Part) {
    Invalidate({Left() + Part->X, Top() + Part->Y, Part->Width, Part->Height});
  } else {
    Invalidate();
  }
}

TCanvas& TImage::Canvas() {
  if (FPicture.Graphic() == nullptr) {
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->SetSize(Width(), Height());
    FPicture.SetGraphic(std::move(Bitmap));
  }
  auto* Bitmap = dynamic_cast<TBitmap*>(FPicture.Graphic());
  if (Bitmap == nullptr) {
    throw Exception("Can only modify an image if it contains a bitmap");
  }
  return Bitmap->Canvas();
}

void TImage::PaintTo(TPixels& Target, TPoint Origin) const {
  if (const TGraphic* Graphic = FPicture.Graphic(); Graphic != nullptr) {
    const int X = Left() - Origin.X, Y = Top() - Origin.Y;
    Graphic->DrawOn(Target, Intersection(Target.Bounds(), {X, Y, Width(), Height()}), X, Y);
  }
}

TTimer::TTimer(TComponent* Owner) : TComponent(Owner) {
  Application.AddTimer(this);
}

TTimer::~TTimer() {
  Application.RemoveTimer(this);
}

void TTimer::SetEnabled(bool Value) {
  if (Value && !FEnabled) {
    FEnabled = true;
    Restart();
  }
  FEnabled = Value;
}

void TTimer::SetInterval(std::uint32_t Value) {
  FInterval = Value;
  Restart();
}

void TTimer::SetOnTimer(TNotifyEvent Handler) {
  FOnTimer = std::move(Handler);
  Restart();
}

void TTimer::Restart() {
  FDue = Application.NowMs() + FInterval;
}

void TTimer::Fire(std::uint64_t Now) {
  FDue = Now + FInterval;
  TNotifyEvent Handler = FOnTimer;  // the handler may replace itself while it runs
  Application.Protect([&] { Handler(this); });
}
