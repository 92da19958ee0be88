// Objects, components and the ownership tree that frees them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component belongs to its Owner, which lists its components in creation order and frees
// them, the last created first, when it is freed itself.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* Owner) : FOwner(Owner) {}
  ~TComponent() override;

  // Builds a component owned by this one; it joins the list once fully constructed.
  template <class T, class... Args>
  T* CreateComponent(Args&&... Arguments) {
    auto Component = std::make_unique<T>(this, std::forward<Args>(Arguments)...);
    T* Result = Component.get();
    FComponents.push_back(std::move(Component));
    return Result;
  }

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& Value) { FName = Value; }
  std::int32_t Tag() const { return FTag; }
  void SetTag(std::int32_t Value) { FTag = Value; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int Index) const { return FComponents.at(Index).get(); }
  // The owned component named Name; none when there is none.
  TComponent* FindComponent(std::string_view Name) const;

  // Frees every owned component, the last created first.
  void DestroyComponents();

 private:
  TComponent* FOwner;
  std::string FName;
  std::int32_t FTag = 0;
  std::vector<std::unique_ptr<TComponent>> FComponents;
};
