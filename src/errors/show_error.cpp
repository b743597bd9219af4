// The one error-report routine.
#include "errors/show_error.h"

#include "dos/process.h"
#include "dvapi/error_box.h"

// Every box of the program is shown with option true and choice 2. A fatal error ends the
// process at once: the end-of-run release is skipped, as the process end frees what is open.
void ShowError(ObjectHandle window, TextView text, int16_t rows, int16_t columns, bool fatal) {
  ShortString<255> copy;
  Assign(copy, text);
  ShowErrorBox(window, View(copy), rows, columns, true, 2);
  if (fatal) ExitProcess(0);
}
