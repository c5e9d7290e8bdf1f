/*
 * Packs small pictures into shared pages, row by row, and remembers by uid where each one went.
 * Find answers from an entry if there is one; otherwise Reserve claims bordered room and Copy
 * fills it. A picture that gets no room is recorded as drawn from its own texture. Room is not
 * given back, since rows only advance and entries stay.
 */
#include "engine/render/UiAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace zv {
namespace {
// Pixels repeated around each picture: bilinear sampling at a picture's edge
// reaches half a texel out, and the border keeps neighbours out of that reach.
constexpr int kBorder = 2;
// Side of the white block that plain rectangles sample (its middle texel).
constexpr int kWhite = 4;
constexpr int kMaxPages = 4;
}  // namespace

UiAtlas::UiAtlas() { entries_.reserve(128); }

bool UiAtlas::CanShare(const Texture* t) {
  // A page has one filter and one wrap mode, so only pictures sampled that same way can sit on it.
  return t->filterMode == FilterMode::Bilinear && t->wrapMode == TextureWrapMode::Clamp && t->width() > 0 &&
         t->height() > 0 && t->width() <= kMaxPacked && t->height() <= kMaxPacked;
}

UiAtlas::Place UiAtlas::Find(const Texture* texture) {
  if (!texture) {
    if (!white_.texture) {
      int page, x, y;
      if (!Reserve(kWhite, kWhite, page, x, y)) return {};
      Texture2D& tex = *pages_[size_t(page)].texture;
      for (int j = -kBorder; j < kWhite + kBorder; ++j)
        for (int i = -kBorder; i < kWhite + kBorder; ++i) tex.SetPixel32(x + i, y + j, {255, 255, 255, 255});
      tex.Apply();
      const float s = float(kPageSize);
      // A scale of zero sends every texture coordinate to the middle of the white block.
      white_ = {&tex, {(float(x) + kWhite * 0.5f) / s, (float(y) + kWhite * 0.5f) / s}, {0, 0}};
    }
    return white_;
  }
  const uint64_t uid = texture->uid();
  Entry* e = nullptr;
  if (last_ < entries_.size() && entries_[last_].uid == uid) {
    e = &entries_[last_];
  } else {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].uid == uid) {
        e = &entries_[i];
        last_ = i;
        break;
      }
  }
  if (e) {
    // A picture drawn from its own texture needs no copy, whatever its version.
    if (e->place.texture == texture || e->version == texture->version()) return e->place;
    // Its pixels changed: copy them again, or let a picture that keeps changing draw on its own.
    e->version = texture->version();
    // The first two changes are copied into the same place; the third moves the picture to its own
    // texture for good.
    if (++e->repacks > kMaxRepacks) {
      e->place = {texture, {0, 0}, {1, 1}};
    } else {
      Copy(static_cast<const Texture2D&>(*texture), *e);
    }
    return e->place;
  }
  Entry fresh{uid, texture->version(), 0, {texture, {0, 0}, {1, 1}}, -1, 0, 0};
  const auto* pixels = dynamic_cast<const Texture2D*>(texture);
  // Reserve comes last because it uses up room as soon as it succeeds.
  if (pixels && CanShare(texture) && Reserve(texture->width(), texture->height(), fresh.page, fresh.x, fresh.y)) {
    const float s = float(kPageSize);
    fresh.place = {pages_[size_t(fresh.page)].texture.get(),
                   {float(fresh.x) / s, float(fresh.y) / s},
                   {float(texture->width()) / s, float(texture->height()) / s}};
    Copy(*pixels, fresh);
  }
  // Taken before the push, the old size is the new entry's index.
  last_ = entries_.size();
  entries_.push_back(fresh);
  return fresh.place;
}

bool UiAtlas::Reserve(int w, int h, int& page, int& x, int& y) {
  const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
  for (size_t p = 0;; ++p) {
    if (p == pages_.size()) {
      if (pages_.size() >= kMaxPages) return false;
      pages_.push_back({Texture2D::Create(kPageSize, kPageSize)});
    }
    Page& pg = pages_[p];
    // A picture 1024 wide takes 1028 with its borders; a second would end at 2056, past 2048, and
    // so starts a new row.
    if (pg.shelfX + bw > kPageSize) {  // a new row above the current one
      pg.shelfY += pg.shelfHeight;
      pg.shelfX = 0;
      pg.shelfHeight = 0;
    }
    // Later requests begin at the first page again, so a shorter picture may still fit where a
    // taller one did not.
    if (pg.shelfY + bh > kPageSize) continue;
    page = int(p);
    x = pg.shelfX + kBorder;
    y = pg.shelfY + kBorder;
    pg.shelfX += bw;
    pg.shelfHeight = std::max(pg.shelfHeight, bh);
    return true;
  }
}

void UiAtlas::Copy(const Texture2D& from, Entry& e) {
  Texture2D& to = *pages_[size_t(e.page)].texture;
  const int w = from.width(), h = from.height();
  const uint8_t* src = from.pixels().data();
  uint8_t* dst = to.mutablePixels().data();
  // Rows below and above the picture clamp to its first and last row, and the column loop then
  // extends each row sideways, which fills the corners too.
  for (int j = -kBorder; j < h + kBorder; ++j) {
    const int sy = std::clamp(j, 0, h - 1);
    uint8_t* row = dst + (size_t(e.y + j) * kPageSize + size_t(e.x)) * 4;
    std::memcpy(row, src + size_t(sy) * size_t(w) * 4, size_t(w) * 4);
    const ptrdiff_t last = ptrdiff_t(w - 1) * 4;
    for (ptrdiff_t i = 1; i <= kBorder; ++i) {  // the edge columns, repeated outwards
      std::memcpy(row - i * 4, row, 4);
      std::memcpy(row + last + i * 4, row + last, 4);
    }
  }
  // Raises the page's version so that the renderer uploads it again.
  to.Apply();
}

}  // namespace zv
