// Draws every picture of the window into a folder, and the program icon.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bmp_file.h"
#include "cairo_bridge.h"
#include "catalogue.h"
#include "icon.h"
#include "jpeg_file.h"
#include "pressed_look.h"

namespace picturegen {
namespace {

// Run walks the catalogue, renders each entry through Draw or derives it with PressedLook from an
// image rendered earlier, and hands the result to Write, which picks the encoder by format. The
// icon follows separately as a BMP and a PNG. Draw copies the pixels into an Image before its
// surface and context are released on return.
Image Draw(const PictureEntry& entry) {
  SurfacePtr surface = NewSurface(entry.width, entry.height);
  ContextPtr cr = NewContext(surface.get());
  entry.draw(cr.get(), entry.width, entry.height);
  return ImageFromSurface(surface.get());
}

void Write(const std::filesystem::path& path, const Image& image,
           FileFormat format) {
  switch (format) {
    case FileFormat::kBaselineJpeg:
      WriteJpeg(path, image, JpegScan::kBaseline);
      break;
    case FileFormat::kProgressiveJpeg:
      WriteJpeg(path, image, JpegScan::kProgressive);
      break;
    case FileFormat::kBmp16:
      WriteBmp16(path, image);
      break;
  }
}

// Both files come from a single DrawIcon result, so they show the same picture. A failed PNG write
// ends the whole program with status 1.
void WriteIcon(const std::filesystem::path& bmp_path,
               const std::filesystem::path& png_path) {
  const Image icon = DrawIcon();
  WriteBmp32(bmp_path, icon);
  SurfacePtr surface = SurfaceFromImage(icon);
  if (cairo_surface_write_to_png(surface.get(), png_path.c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", png_path.c_str());
    std::exit(1);
  }
}

int Run(const std::filesystem::path& folder,
        const std::filesystem::path& icon_png) {
  // Creates missing parent folders as well and accepts an existing folder. It covers just the
  // picture folder, not the one icon_png lies in.
  std::filesystem::create_directories(folder);
  // Buttons come before their pressed looks in the catalogue.
  std::map<std::string, Image> drawn;
  int count = 0;
  for (const PictureEntry& entry : Catalogue()) {
    Image image;
    if (entry.draw) {
      image = Draw(entry);
      // Drawn images alone are remembered, so a pressed look cannot be based on another pressed
      // look.
      drawn[entry.name] = image;
    } else {
      // at() throws if the named picture has not been drawn yet, which is why catalogue order
      // matters.
      image = PressedLook(drawn.at(entry.pressed_look_of));
    }
    Write(folder / FileName(entry), image, entry.format);
    ++count;
  }
  WriteIcon(folder / "icon.bmp", icon_png);
  std::printf("picturegen: %d pictures and the icon written to %s\n", count,
              folder.c_str());
  return 0;
}

}  // namespace
}  // namespace picturegen

int main(int argc, char** argv) {
  // argc includes the program name, so 3 means two arguments.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE_FOLDER ICON_PNG\n", argv[0]);
    return 2;
  }
  return picturegen::Run(argv[1], argv[2]);
}
