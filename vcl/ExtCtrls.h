// The image control with its picture, and the timer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Controls.h"
#include "Graphics.h"

// Holds the graphic an image shows; owns it.
class TPicture : public TObject {
 public:
  TGraphic* Graphic() const { return FGraphic.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> Graphic);
  void LoadFromResourceName(THandle Instance, std::string_view Name);

  // Called after the graphic is replaced, with no part, or after it changes, with the part of
  // it that changed.
  std::function<void(std::optional<TRect> Part)> OnChange;

 private:
  std::unique_ptr<TGraphic> FGraphic;
};

// Shows its picture at its top-left corner. An image without a picture draws nothing until
// its canvas is first asked for, which gives it a white bitmap of its own size.
class TImage : public TControl {
 public:
  static constexpr std::string_view ClassName = "TImage";
  explicit TImage(TComponent* Owner);

  TPicture& Picture() { return FPicture; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  TCanvas& Canvas();

  void PaintTo(TPixels& Target, TPoint Origin) const override;

 private:
  // Part of the picture changed, or all of it.
  void PictureChanged(std::optional<TRect> Part = std::nullopt);

  TPicture FPicture;
  bool FAutoSize = false;
  bool FTransparent = false;
};

// Calls OnTimer every Interval milliseconds while enabled, from the application's loop. A
// tick that comes late fires once, and turning the timer on starts a fresh interval.
class TTimer : public TComponent {
 public:
  static constexpr std::string_view ClassName = "TTimer";
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  std::uint32_t Interval() const { return FInterval; }
  void SetInterval(std::uint32_t Value);
  void SetOnTimer(TNotifyEvent Handler);
  const TNotifyEvent& OnTimer() const { return FOnTimer; }

  // For the application's loop: whether the timer is running, and when it is next due.
  bool Active() const { return FEnabled && FInterval > 0 && FOnTimer; }
  std::uint64_t Due() const { return FDue; }
  // Runs one tick at Now; the next one is due an interval later unless the handler restarts it.
  void Fire(std::uint64_t Now);

 private:
  void Restart();

  bool FEnabled = true;
  std::uint32_t FInterval = 1000;
  TNotifyEvent FOnTimer;
  std::uint64_t FDue = 0;
};
