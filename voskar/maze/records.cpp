// Face and polygon records and the conversion of a face into wall columns.
#include "voskar/maze/records.h"

#include <cmath>
#include <limits>

#include "voskar/maze/settings.h"

namespace voskar {

int16_t TruncToInt16(wcoor v) {
  if (std::isnan(v)) return std::numeric_limits<int16_t>::min();
  if (v >= 32767.0L) return std::numeric_limits<int16_t>::max();
  if (v <= -32768.0L) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

wcoor Quotient(wcoor num, wcoor den) {
  if (den != 0) return num / den;
  // IEEE gives the same, but a division by zero is best never executed.
  if (std::isnan(num) || num == 0) return std::numeric_limits<wcoor>::quiet_NaN();
  const wcoor inf = std::numeric_limits<wcoor>::infinity();
  return std::signbit(num) != std::signbit(den) ? -inf : inf;
}

void Xto64(wcoor& v) { v = TruncToInt16(Quotient(v * 39, GridScalingW)); }

void Yto64(wcoor& v) { v = TruncToInt16(Quotient(v * 24, GridScalingH)); }

TFace::TFace()
    : flx1(0), fly1(0), flx2(0), fly2(0), cex1(0), cey1(0), cex2(0), cey2(0),
      MapX(0), MapY(0), MapSide(0), TwoIsBigger(0) {}

wcoor TFace::A() const {
  return TwoIsBigger == 1 ? std::fabs(cey2 - fly2) / 2 : std::fabs(cey1 - fly1) / 2;
}

wcoor TFace::B() const {
  return TwoIsBigger == 1 ? std::fabs(cey1 - fly1) / 2 : std::fabs(cey2 - fly2) / 2;
}

wcoor TFace::leftx() const { return flx1 < flx2 ? flx1 : flx2; }

wcoor TFace::rightx() const { return flx1 > flx2 ? flx1 : flx2; }

void TFace::CalcLeftRight() {
  TwoIsBigger = 0;
  if (!(std::fabs(cey1 - fly1) > std::fabs(cey2 - fly2))) TwoIsBigger = 1;
}

void TFace::SetMapInfo(int16_t mapX, int16_t mapY, int16_t mapSide) {
  MapX = mapX;
  MapY = mapY;
  MapSide = mapSide;
}

namespace {

int16_t Wrap16(int v) { return static_cast<int16_t>(v); }

// The near edge is the taller one; on a tie edge 1 is taken.
void TakeNearEdge(TC64Poly& p, const TFace& f, int16_t col1, int16_t col2) {
  if (col2 > col1) {
    p.A = Wrap16(col2 / 2);
    p.B = Wrap16(col1 / 2);
    p.X = TruncToInt16(f.flx2);
    p.Dir = f.flx1 >= f.flx2 ? 1 : 0;
  } else {
    p.A = Wrap16(col1 / 2);
    p.B = Wrap16(col2 / 2);
    p.X = TruncToInt16(f.flx1);
    p.Dir = f.flx2 >= f.flx1 ? 1 : 0;
  }
  p.C = Wrap16(p.A - p.B);
}

// Spreads the shrink over the columns that remain once the first is dropped;
// C*(W-1) is a 16-bit product, the division is done in reals.
int16_t SpreadShrink(int16_t c, int16_t w) {
  const int16_t product = Wrap16(c * (w - 1));
  return TruncToInt16(static_cast<wcoor>(product) / w + 0.5);
}

void ToScreenCells(TFace& face) {
  Xto64(face.cex1);
  Xto64(face.cex2);
  Xto64(face.flx1);
  Xto64(face.flx2);
  Yto64(face.cey1);
  Yto64(face.cey2);
  Yto64(face.fly1);
  Yto64(face.fly2);
}

}  // namespace

void TC64Poly::Face2C64(TFace face) {
  ToScreenCells(face);
  const int16_t col1 = TruncToInt16(face.fly1 - face.cey1 + 1);
  const int16_t col2 = TruncToInt16(face.fly2 - face.cey2 + 1);
  const int16_t dx = TruncToInt16(face.flx2 - face.flx1);
  TakeNearEdge(*this, face, col1, col2);
  X = Wrap16(X + 20);  // view-plane x = 0 is the screen's centre column
  W = dx < 0 ? Wrap16(-dx) : dx;
  MapX = face.MapX;
  MapY = face.MapY;
  MapSide = face.MapSide;
  if (W > 0) C = SpreadShrink(C, W);
  if (Dir == 0) X = Wrap16(X - 1);
  W = Wrap16(W - 1);
  if (W < 0) A = kWeeded;
}

}  // namespace voskar
