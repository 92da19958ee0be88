#include "Classes.h"

TComponent::~TComponent() {
  DestroyComponents();
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    FComponents.pop_back();
  }
}
