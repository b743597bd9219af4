// The end-of-run release of the program's own window.
#include "dvapi/dv_exit.h"

#include "dvapi/objects.h"
#include "dvapi/register_calls.h"

// Without DESQview the object check fails (BX still holds the 0 of the version query), so
// nothing is freed.
void DvExit() {
  if (!IsObject(OwnWindow())) return;
  FreeObject(OwnWindow());
}
