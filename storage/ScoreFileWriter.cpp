// Writing a score file: the links on the way followed and checked, the old file checked, then the
// safe replacement or, where that is refused, the rewrite in place.
#include "storage/ScoreFileWriter.h"

#include <optional>

#include "storage/AtomicReplace.h"
#include "storage/InPlaceRewrite.h"
#include "storage/SaveTarget.h"

namespace storage {

void WriteScoreFile(const std::string& path, std::string_view text) {
  WriteScoreFile(path, [text] { return std::string(text); });
}

void WriteScoreFile(const std::string& path, const ContentUnderLock& content,
                    const WhileWaiting& while_waiting) {
  const std::string target = FinalLinkTarget(path);
  const std::optional<ExistingFile> old = WritableExistingFile(target);
  try {
    ReplaceFileAtomically(target, content, old, while_waiting);
  } catch (const ReplacementRefused&) {
    if (!old) throw;
    RewriteFileInPlace(target, content, while_waiting);
  }
}

}  // namespace storage
