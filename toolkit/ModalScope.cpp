// Closing the modal box when its scope ends.
#include "toolkit/ModalScope.h"

#include "toolkit/Form.h"

namespace tk {

ModalScope::~ModalScope() { form_.CloseModal(); }

}  // namespace tk
