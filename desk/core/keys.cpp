// The named keys' rows, looked up.
#include "desk/core/keys.h"

namespace desk {

const NamedKey* NamedKeyOf(Key key) {
  for (const NamedKey& row : kNamedKeys) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace desk
