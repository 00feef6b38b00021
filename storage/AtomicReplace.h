// Replacing a file's whole content so that it never holds a part of it.
#ifndef STORAGE_ATOMICREPLACE_H_
#define STORAGE_ATOMICREPLACE_H_

#include <string>
#include <string_view>

// Makes `content` the content of the file at `path`, creating the file when it
// does not exist. At every moment the file holds either its old content or the
// new one, also when the process is killed or the power fails.
//
// The new content goes into a temporary file in the same folder, which is
// flushed to the disk and then renamed over `path`; the folder is flushed last.
// An existing file keeps its permission bits. Before anything is written, the
// file and its folder must be writable: otherwise IoError 5 and nothing
// changes. Any failure removes the temporary file and throws IoError.
//
// A process killed in the middle of a replacement may leave its temporary
// file behind; the next replacement of the same path removes such files.
void ReplaceFileAtomically(const std::string& path, std::string_view content);

#endif  // STORAGE_ATOMICREPLACE_H_
