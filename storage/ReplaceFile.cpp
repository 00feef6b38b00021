// The choice between the safe replacement and the rewrite in place.
#include "storage/ReplaceFile.h"

#include <optional>

#include "storage/AtomicReplace.h"
#include "storage/ExistingFile.h"
#include "storage/InPlaceRewrite.h"
#include "storage/LinkTarget.h"
#include "storage/TempFile.h"

namespace storage {

void ReplaceFile(const std::string& path, std::string_view content) {
  const std::string target = FinalLinkTarget(path);
  const std::optional<ExistingFile> old = WritableExistingFile(target);
  try {
    ReplaceFileAtomically(target, content, old);
  } catch (const ReplacementRefused&) {
    if (!old) throw;
    RewriteFileInPlace(target, content);
  }
}

}  // namespace storage
