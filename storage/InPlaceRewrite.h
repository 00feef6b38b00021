// Rewriting a file where it stands, for a file that cannot be replaced by a new one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "storage/FileDescriptor.h"

namespace storage {

// Makes `content` the content of the regular file at `path` (no link) by
// writing into the file itself, then flushes it to the disk.
//
// A write or flush that fails puts the old bytes back where the new ones went
// (when the file may be read) and throws IoError: the file keeps its old score.
// Once the new content and its line end are flushed, the file reads as the new
// score whatever the cut, its flush or the close then say, so they fail
// nothing.
//
// The content, followed by a line end when the old file is longer, is first
// written over the file's start and flushed, and only then is the file cut to
// the content's length and flushed again. So a process killed or a power cut
// at any moment leaves the old score, or the new one followed by a line end
// and old bytes that are never read, or the new one alone. Writing over a part
// of the first flush is the one moment that can leave a part, as a power cut
// in the middle of any single write can.
void RewriteFileInPlace(const std::string& path, std::string_view content);
// The same with the content asked for once the file is locked, calling
// `while_waiting` while another rewrite holds the lock; one held for longer than
// kLockPatience fails with kIoAnotherCopySaving.
void RewriteFileInPlace(const std::string& path, const std::function<std::string()>& content,
                        const WhileWaiting& while_waiting = {});

}  // namespace storage
