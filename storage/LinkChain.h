// Following the links at a file's place as the kernel's protected_symlinks would, refusing those
// that another user may have planted. The score files and the history both go through here.
#pragma once

#include <string>

namespace storage {

// Why a chain of links was not followed to its end.
enum class LinkRefusal {
  kNone,
  // In a sticky folder that everyone may write (as /tmp), a link that belongs neither to this
  // process's user nor to the folder's owner: it may lead anywhere its maker chose, such as a file
  // of ours that they could neither read nor write themselves.
  kForeignLink,
  // A chain that passed through such a folder and leads to nothing: a file made at its end would land
  // wherever the link's maker chose.
  kLeadsToNothing,
};

struct LinkChainEnd {
  std::string path;  // the last name of the chain: the file, or the name where none is yet
  LinkRefusal refusal = LinkRefusal::kNone;
  int error = 0;          // the errno value of a link that could not be read, or ELOOP
  std::string failed_at;  // the name refused or failed at; empty when the chain was followed
};

// Where the chain of links at `path` finally leads: `path` itself when it is no link. The folders
// on the way are left as they stand. Reading and writing both go through here, so a planted link
// neither shows nor receives another file's bytes.
LinkChainEnd FollowLinkChain(const std::string& path);

// FollowLinkChain for the score files: the path, or IoError: "File access denied" (5) for a refused
// link, the errno's error for a link that cannot be read or a chain that does not end.
std::string FinalLinkTarget(const std::string& path);

}  // namespace storage
