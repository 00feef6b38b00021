// Flowing the pictures into rows and painting them on the window's green.
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CairoBridge.h"
#include "LegendFont.h"

namespace picturegen {
namespace {

// Lays out all pictures on one sheet, each at its own size and enlarged side by side under a
// label, and saves it as a PNG. Layout runs completely before painting, because the sheet's height
// has to be known when the surface is created. FlowIntoRows yields one position per entry in the
// same order, and PaintEntry draws at it.
constexpr int kZoom = 4;
constexpr int kSheetWidth = 2800;
constexpr int kMargin = 16;
constexpr int kGap = 10;
constexpr int kNameHeight = 18;
constexpr unsigned kWindowGreen = 0x008000;

struct Placement {
  int x = 0;
  int y = 0;
};

// Covers both copies and the gap between them: 55 pixels wide gives 55 + 10 + 220 = 285. It has to
// agree with the positions in PaintEntry.
int CellWidth(const Image& image) { return image.width() * (1 + kZoom) + kGap; }
int CellHeight(const Image& image) { return kNameHeight + image.height() * kZoom; }

// Left to right, a new row when the next cell would pass the sheet's width.
std::vector<Placement> FlowIntoRows(const std::vector<SheetEntry>& entries, int& sheet_height) {
  // Cells 285 wide advance by 317, so eight fit; the ninth would start at 2552 and end at 2837,
  // past 2784. With no entries the height is just the two margins, 32.
  std::vector<Placement> placements;
  int x = kMargin, y = kMargin, row_height = 0;
  for (const SheetEntry& entry : entries) {
    const int width = CellWidth(entry.image);
    // The first test keeps a cell wider than the sheet in its row instead of leaving an empty row
    // above it.
    if (x > kMargin && x + width > kSheetWidth - kMargin) {
      x = kMargin;
      y += row_height + kMargin;
      row_height = 0;
    }
    placements.push_back({x, y});
    x += width + 2 * kMargin;
    // The tallest cell of the row decides where the next row starts.
    row_height = std::max(row_height, CellHeight(entry.image));
  }
  sheet_height = y + row_height + kMargin;
  return placements;
}

void PaintImage(cairo_t* cr, const Image& image, double x, double y, double zoom) {
  SurfacePtr surface = SurfaceFromImage(image);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, surface.get(), 0, 0);
  // Set after the source, because the filter belongs to the pattern just created. Nearest keeps
  // enlarged pixels as sharp squares.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

void PaintEntry(cairo_t* cr, const SheetEntry& entry, const Placement& at) {
  UseLegendFont(cr, 14);
  SetSourceHex(cr, 0xFFFFFF);
  // The text's baseline, 13 pixels down in the 18-pixel strip reserved above the pictures.
  cairo_move_to(cr, at.x, at.y + 13);
  const std::string label = entry.name + "  " + std::to_string(entry.image.width()) + "×" +
                            std::to_string(entry.image.height());
  cairo_show_text(cr, label.c_str());
  const int top = at.y + kNameHeight;
  PaintImage(cr, entry.image, at.x, top, 1);
  PaintImage(cr, entry.image, at.x + entry.image.width() + kGap, top, kZoom);
}

}  // namespace

void WriteContactSheet(const std::vector<SheetEntry>& entries, const std::filesystem::path& png_path) {
  int height = 0;
  const std::vector<Placement> placements = FlowIntoRows(entries, height);
  SurfacePtr sheet = NewSurface(kSheetWidth, height);
  ContextPtr cr = NewContext(sheet.get());
  SetSourceHex(cr.get(), kWindowGreen);
  cairo_paint(cr.get());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    PaintEntry(cr.get(), entries[i], placements[i]);
  }
  if (cairo_surface_write_to_png(sheet.get(), png_path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contactsheet: cannot write %s\n", png_path.c_str());
    std::exit(1);
  }
}

}  // namespace picturegen
