#include "Classes.h"

TComponent::~TComponent() {
  DestroyComponents();
}

TComponent* TComponent::FindComponent(std::string_view Name) const {
  for (const std::unique_ptr<TComponent>& Each : FComponents) {
    if (Each->Name() == Name) {
      return Each.get();
    }
  }
  return nullptr;
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    FComponents.pop_back();
  }
}
