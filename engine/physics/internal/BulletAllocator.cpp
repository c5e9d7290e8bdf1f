#include "engine/physics/internal/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define ZV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_ADDRESS_SANITIZER 1
#endif
#endif

namespace zv {
namespace {

// Blocks carry a 16-byte header: a magic word and the size class. Blocks up
// to kLargest bytes come from free lists per class of 16 bytes, carved from
// chunks that are kept for the life of the process; larger ones go to malloc.
constexpr size_t kAlign = 16;
constexpr size_t kLargest = 1024;
constexpr size_t kClasses = kLargest / kAlign;
constexpr size_t kChunkBytes = size_t{64} * 1024;
constexpr uint64_t kMagic = 0x5a564255'4c4c4554ull;  // "ZVBULLET"
constexpr uint32_t kLargeClass = 0xffffffffu;

struct Header {
  uint64_t magic;
  uint32_t sizeClass;
  uint32_t offset;  // large blocks: from the malloc'd start to the header
};
static_assert(sizeof(Header) == kAlign);

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::mutex lock;  // Bullet runs on the main thread; the lock only keeps a stray caller safe
  std::array<FreeBlock*, kClasses> free{};
  char* chunk = nullptr;
  size_t chunkLeft = 0;
};

Pools& ThePools() {
  static Pools* pools = new Pools;  // never destroyed: Bullet may free blocks during exit
  return *pools;
}

void* Allocate(size_t size, int alignment) {
  if (size == 0) size = 1;
  const size_t sizeClass = (size + kAlign - 1) / kAlign;  // 1..
  if (sizeClass <= kClasses && static_cast<size_t>(alignment) <= kAlign) {
    Pools& p = ThePools();
    std::lock_guard<std::mutex> guard(p.lock);
    void* block;
    if (FreeBlock* f = p.free[sizeClass - 1]) {
      p.free[sizeClass - 1] = f->next;
      block = f;
    } else {
      const size_t need = sizeof(Header) + sizeClass * kAlign;
      if (p.chunkLeft < need) {
        p.chunk = static_cast<char*>(std::aligned_alloc(kAlign, kChunkBytes));
        if (!p.chunk) return nullptr;
        p.chunkLeft = kChunkBytes;
      }
      auto* h = reinterpret_cast<Header*>(p.chunk);
      *h = {kMagic, static_cast<uint32_t>(sizeClass), 0};
      p.chunk += need;
      p.chunkLeft -= need;
      block = h + 1;
    }
    return block;
  }
  // Large or over-aligned: malloc with room to align and for the header.
  const size_t align = std::max<size_t>(kAlign, static_cast<size_t>(alignment));
  char* raw = static_cast<char*>(std::malloc(size + align + sizeof(Header)));
  if (!raw) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw) + sizeof(Header);
  char* block = reinterpret_cast<char*>((start + align - 1) & ~(uintptr_t{align} - 1));
  auto* h = reinterpret_cast<Header*>(block) - 1;
  *h = {kMagic, kLargeClass, static_cast<uint32_t>(reinterpret_cast<char*>(h) - raw)};
  return block;
}

void Free(void* block) {
  if (!block) return;
  auto* h = static_cast<Header*>(block) - 1;
  if (h->magic != kMagic) {
    // Made by Bullet's own allocator before this one was installed: it keeps
    // the real start just before the block.
    std::free(*(static_cast<void**>(block) - 1));
    return;
  }
  if (h->sizeClass == kLargeClass) {
    std::free(reinterpret_cast<char*>(h) - h->offset);
    return;
  }
  // Pooled blocks keep their header; the free list lives in the payload.
  Pools& p = ThePools();
  std::lock_guard<std::mutex> guard(p.lock);
  auto* f = static_cast<FreeBlock*>(block);
  f->next = p.free[h->sizeClass - 1];
  p.free[h->sizeClass - 1] = f;
}

}  // namespace

void InstallBulletAllocator() {
#if defined(ZV_ADDRESS_SANITIZER)
  // Pools would hide Bullet's objects from AddressSanitizer: keep malloc there.
  return;
#endif
  static const bool installed = [] {
    btAlignedAllocSetCustomAligned(&Allocate, &Free);
    return true;
  }();
  (void)installed;
}

}  // namespace zv
