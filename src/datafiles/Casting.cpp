#include "datafiles/Casting.h"

#include <algorithm>

namespace vellorin {

bool Casting::uses(Operation operation) const {
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}

} // namespace vellorin
