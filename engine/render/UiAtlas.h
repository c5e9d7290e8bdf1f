#pragma once
// UiAtlas: pages that gather the small pictures of the interface (panel and
// button sprites, icons, the fonts' distance atlases, plain white), so that a
// canvas whose widgets use many of them draws in one call instead of one call
// per change of texture along the hierarchy. A picture is copied onto a page
// the first time it is drawn (with its edges repeated around it, so bilinear
// sampling at its border reads what it read before) and drawn from there with
// its texture coordinates moved into its place. Pictures that cannot share a
// page are drawn from their own texture as before: render targets, repeating or
// point-sampled ones, ones larger than kMaxPacked, and ones that keep changing.
// Plain data like the render world it lives in; the renderer uploads the pages.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture2D.h"

namespace zv {

class UiAtlas {
 public:
  static constexpr int kPageSize = 2048;
  // Largest side of a picture that is put on a page (the fonts' atlases are 1,024 wide).
  static constexpr int kMaxPacked = 1024;
  // A picture changed this many times after it was packed is drawn on its own from then on.
  static constexpr int kMaxRepacks = 2;

  // Where a picture is sampled: `texture`, at offset + uv * scale.
  struct Place {
    const Texture* texture = nullptr;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };

  UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  // The place of `texture` (null: plain white) on a page, or the texture itself.
  Place Find(const Texture* texture);
  // Pages made so far (each kPageSize square).
  size_t pageCount() const { return pages_.size(); }
  const Texture2D* page(size_t i) const { return pages_[i].texture.get(); }

 private:
  struct Entry {
    uint64_t uid;      // of the picture (addresses are reused once a texture is freed)
    uint32_t version;  // of its pixels when copied
    int repacks;
    Place place;
    int page, x, y;  // pixel corner of the picture on its page (inside its border)
  };
  struct Page {
    std::shared_ptr<Texture2D> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;  // the row being filled, left to right
  };
  static bool CanShare(const Texture* texture);
  // Finds room for a w x h picture (with its border); false when no page has it.
  bool Reserve(int w, int h, int& page, int& x, int& y);
  void Copy(const Texture2D& from, Entry& e);

  std::vector<Entry> entries_;
  std::vector<Page> pages_;
  Place white_;
  size_t last_ = 0;  // entry found last (widgets of one look tend to follow each other)
};

}  // namespace zv
