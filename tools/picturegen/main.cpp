// Draws every picture of the window into a folder, and the program icon at every size a desktop asks
// for.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "BmpFile.h"
#include "CairoBridge.h"
#include "Catalogue.h"
#include "Icon.h"
#include "JpegFile.h"
#include "PressedLook.h"

namespace picturegen {
namespace {

// The pictures are also drawn at this many times their size, from the same drawing code: the program
// resamples these masters for large screens, so enlarged pictures stay sharp.
constexpr int kMasterScale = 3;

Image Draw(const PictureEntry& entry, int scale = 1) {
  SurfacePtr surface = NewSurface(entry.width * scale, entry.height * scale);
  ContextPtr cr = NewContext(surface.get());
  cairo_scale(cr.get(), scale, scale);
  entry.draw(cr.get(), entry.width, entry.height);
  return ImageFromSurface(surface.get());
}

// Every picture at kMasterScale, as baseline JPEG: it keeps the program small and decodes fast.
void WriteMasters(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::map<std::string, Image> drawn;
  for (const PictureEntry& entry : Catalogue()) {
    Image image;
    if (entry.draw) {
      image = Draw(entry, kMasterScale);
      drawn[entry.name] = image;
    } else {
      image = PressedLook(drawn.at(entry.pressed_look_of));
    }
    WriteJpeg(folder / (entry.name + ".jpg"), image, JpegScan::kBaseline);
  }
}

void Write(const std::filesystem::path& path, const Image& image, FileFormat format) {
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

void WritePng(const std::filesystem::path& path, const Image& image) {
  SurfacePtr surface = SurfaceFromImage(image);
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void WriteIcon(const std::filesystem::path& bmp_path, const std::filesystem::path& png_path) {
  const Image icon = DrawIcon();
  WriteBmp32(bmp_path, icon);
  WritePng(png_path, icon);
}

// The icon theme's other sizes and the scalable drawing; the 32-pixel one is `icon_png` itself.
void WriteThemeIcons(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const int size : kIconThemeSizes) {
    if (size == kIconSize) continue;
    WritePng(folder / ("column-addition-" + std::to_string(size) + ".png"), DrawIcon(size));
  }
  WriteIconSvg(folder / "column-addition.svg");
}

int Run(const std::filesystem::path& folder, const std::filesystem::path& icon_png,
        const std::filesystem::path& icon_folder, const std::filesystem::path& master_folder) {
  std::filesystem::create_directories(folder);
  // Buttons come before their pressed looks in the catalogue.
  std::map<std::string, Image> drawn;
  int count = 0;
  for (const PictureEntry& entry : Catalogue()) {
    Image image;
    if (entry.draw) {
      image = Draw(entry);
      drawn[entry.name] = image;
    } else {
      image = PressedLook(drawn.at(entry.pressed_look_of));
    }
    Write(folder / FileName(entry), image, entry.format);
    ++count;
  }
  WriteIcon(folder / "icon.bmp", icon_png);
  WriteThemeIcons(icon_folder);
  WriteMasters(master_folder);
  std::printf(
      "picturegen: %d pictures and the icon written to %s, the icon's other sizes to %s, masters to "
      "%s\n",
      count, folder.c_str(), icon_folder.c_str(), master_folder.c_str());
  return 0;
}

}  // namespace
}  // namespace picturegen

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s PICTURE_FOLDER ICON_PNG ICON_FOLDER MASTER_FOLDER\n", argv[0]);
    return 2;
  }
  return picturegen::Run(argv[1], argv[2], argv[3], argv[4]);
}
