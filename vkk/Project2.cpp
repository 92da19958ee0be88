// The wolf, goat and cabbage game: the program's start.
#include "Forms.h"
#include "Unit2.h"

int main() {
  Application.Initialize();
  Application.CreateForm(Form2);
  Application.Run();
  return Application.ExitCode();
}
