// Every call into the emulator is checked: a failure becomes an exception with its reason.
#ifndef SKIPJACK_TOOLS_DOSRUN_UNICORN_CALL_H
#define SKIPJACK_TOOLS_DOSRUN_UNICORN_CALL_H

#include <unicorn/unicorn.h>

#include <stdexcept>
#include <string>

namespace dosrun {

class UnicornError : public std::runtime_error {
 public:
  UnicornError(const char* what, uc_err error)
      : std::runtime_error(std::string("unicorn: ") + what + ": " + uc_strerror(error)) {}
};

// Throws UnicornError naming `what` unless the call succeeded.
inline void Check(uc_err error, const char* what) {
  if (error != UC_ERR_OK) throw UnicornError(what, error);
}

}  // namespace dosrun

#endif
