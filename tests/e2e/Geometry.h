// Points, sizes and rectangles in whole pixels, for the layout and for the screen.
#pragma once

#include <ostream>

namespace e2e {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }   // one past the last column
  int Bottom() const { return top + height; }  // one past the last row
  Point Centre() const { return {left + width / 2, top + height / 2}; }
  bool Contains(Point p) const { return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom(); }
  // Shrunk by `margin` on every side (grown when negative).
  Rect Inset(int margin) const {
    return {left + margin, top + margin, width - 2 * margin, height - 2 * margin};
  }
};

inline std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Size& s) {
  return out << s.width << "x" << s.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.width << "x" << r.height << " at (" << r.left << ", " << r.top << ")";
}

}  // namespace e2e
