// Reads the committed pictures back and lays them out on a contact sheet.
#include <cstdio>
#include <filesystem>

#include "BmpFile.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "JpegFile.h"

namespace picturegen {
namespace {

// Decodes each catalogue picture, compares its real size with the size the catalogue declares, and
// passes the whole set to WriteContactSheet. A mismatch is reported and counted but does not stop
// the run, so the sheet is still written and shows the odd picture. The exit status carries the
// result: 0 when the sizes agree, 1 after a mismatch, 2 for a wrong argument count.
Image Load(const std::filesystem::path& path) {
  return path.extension() == ".bmp" ? ReadBmp(path) : ReadJpeg(path);
}

int Run(const std::filesystem::path& folder, const std::filesystem::path& png) {
  std::vector<SheetEntry> entries;
  int wrong_sizes = 0;
  for (const PictureEntry& entry : Catalogue()) {
    Image image = Load(folder / FileName(entry));
    if (image.width() != entry.width || image.height() != entry.height) {
      std::fprintf(stderr, "contactsheet: %s is %d × %d, not %d × %d\n", entry.name.c_str(),
                   image.width(), image.height(), entry.width, entry.height);
      ++wrong_sizes;
    }
    // The image is moved out here, so the size check has to come before this line.
    entries.push_back({entry.name, std::move(image)});
  }
  // The icon is added by hand, without a size check, and counts in the total printed below.
  entries.push_back({"icon", ReadBmp(folder / "icon.bmp")});
  WriteContactSheet(entries, png);
  std::printf("contactsheet: %zu pictures on %s\n", entries.size(), png.c_str());
  return wrong_sizes == 0 ? 0 : 1;
}

}  // namespace
}  // namespace picturegen

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE_FOLDER SHEET_PNG\n", argv[0]);
    return 2;
  }
  return picturegen::Run(argv[1], argv[2]);
}
