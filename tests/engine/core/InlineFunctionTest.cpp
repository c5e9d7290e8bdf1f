// The in-place callable behind tween callbacks: small captures stay inside,
// big ones go to the heap, and a tracked capture is copied, moved and destroyed
// exactly as often as the function is.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/InlineFunction.h"

namespace zv {
namespace {

// Counts what happens to the copies of one capture.
struct Tally {
  int copies = 0, moves = 0, destroys = 0, calls = 0;
};
struct Tracked {
  Tally* tally;
  explicit Tracked(Tally* t) : tally(t) {}
  Tracked(const Tracked& o) : tally(o.tally) { ++tally->copies; }
  Tracked(Tracked&& o) noexcept : tally(o.tally) { ++tally->moves; }
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { ++tally->destroys; }
  int operator()(int x) const {
    ++tally->calls;
    return x * 2;
  }
};

int Triple(int x) { return 3 * x; }

TEST(InlineFunction, SmallCapturesStayInsideAndBigOnesGoToTheHeap) {
  int hits = 0;
  InlineFunction<void()> small = [&hits] { ++hits; };
  EXPECT_TRUE(small);
  EXPECT_FALSE(small.onHeap());
  small();
  EXPECT_EQ(hits, 1);

  std::array<char, 64> big{};
  big[63] = 7;
  InlineFunction<int()> large = [big] { return int(big[63]); };
  EXPECT_TRUE(large.onHeap());
  EXPECT_EQ(large(), 7);
  InlineFunction<int()> largeCopy = large;  // its own heap copy
  large = nullptr;
  EXPECT_EQ(largeCopy(), 7);

  // Exactly N bytes still fits; a shared_ptr and a string both do at 48.
  std::array<char, 48> edge{};
  EXPECT_FALSE((InlineFunction<void()>([edge] { (void)edge; }).onHeap()));
  auto shared = std::make_shared<int>(5);
  std::string name = "coin";
  InlineFunction<int()> both = [shared, name] { return *shared + int(name.size()); };
  EXPECT_FALSE(both.onHeap());
  EXPECT_EQ(both(), 9);

  // libc++'s std::function is 48 bytes aligned to 16: one shaped like it, and
  // this library's own, stay inside too.
  struct alignas(16) LikeLibcxxFunction {
    unsigned char bytes[48];
    void operator()() const {}
  };
  EXPECT_FALSE(InlineFunction<void()>(LikeLibcxxFunction{}).onHeap());
  EXPECT_FALSE(InlineFunction<void()>(std::function<void()>([&hits] { ++hits; })).onHeap());
}

TEST(InlineFunction, ACaptureIsCopiedMovedAndDestroyedOnceForEachFunction) {
  for (bool onHeap : {false, true}) {
    SCOPED_TRACE(onHeap ? "on the heap" : "inside");
    Tally t;
    {
      InlineFunction<int(int)> f;
      if (onHeap) {
        f = InlineFunction<int(int)>(
            [tr = Tracked(&t), pad = std::array<char, 64>{}](int x) { return tr(x) + pad[0]; });
        EXPECT_TRUE(f.onHeap());
      } else {
        f = Tracked(&t);
        EXPECT_FALSE(f.onHeap());
      }
      const Tally made = t;
      EXPECT_EQ(f(4), 8);
      EXPECT_EQ(t.calls, 1);

      InlineFunction<int(int)> copy = f;  // one copy, inline or on the heap
      EXPECT_EQ(t.copies, made.copies + 1);
      InlineFunction<int(int)> moved = std::move(copy);
      // Moving an inline capture moves it once; moving a heap one moves only the pointer.
      EXPECT_EQ(t.moves, made.moves + (onHeap ? 0 : 1));
      EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): a moved-from function is empty
      EXPECT_EQ(moved(1), 2);
      EXPECT_EQ(t.destroys, made.destroys + (onHeap ? 0 : 1));  // the moved-from inline capture

      f = moved;  // copy-assign over a held one: the old capture goes
      EXPECT_EQ(t.copies, made.copies + 2);
    }
    // Every capture that was made was also destroyed.
    EXPECT_EQ(t.copies + t.moves + 1, t.destroys);
  }
}

TEST(InlineFunction, EmptyOnesReadFalseAndCallingThemDoesNothing) {
  InlineFunction<void()> none;
  EXPECT_FALSE(none);
  none();  // does nothing
  InlineFunction<int(int)> noValue = nullptr;
  EXPECT_EQ(noValue(3), 0);  // a value-initialised result
  InlineFunction<std::string()> noText;
  EXPECT_EQ(noText(), "");

  // An empty std::function or a null function pointer gives an empty one too.
  EXPECT_FALSE(InlineFunction<void()>(std::function<void()>{}));
  int (*nullFn)(int) = nullptr;
  EXPECT_FALSE(InlineFunction<int(int)>(nullFn));

  // Function pointers and full std::functions are held and called.
  InlineFunction<int(int)> byPointer = &Triple;
  EXPECT_EQ(byPointer(2), 6);
  InlineFunction<int(int)> byFunction = std::function<int(int)>([](int x) { return x + 1; });
  EXPECT_FALSE(byFunction.onHeap());
  EXPECT_EQ(byFunction(2), 3);

  byPointer.Reset();
  EXPECT_FALSE(byPointer);
  EXPECT_EQ(byPointer(2), 0);
}

}  // namespace
}  // namespace zv
