/*
 * Builds the 48 pet models, six for each of eight lands, out of coloured primitives. A table row
 * gives each look its body plan, feature bits, two colours and size; the plan sets the
 * proportions, and the bits add parts on top. BuildFigure first lays out named joints and then
 * hangs the parts on them, so an animation can turn a joint and carry its parts along. MakePet
 * wraps the figure with a collider and an animator. It indexes the table unchecked, so the two
 * public ways in keep the indices in range: one tests them through PetModelName, the other loops
 * over the fixed table size.
 */
#include "content/characters/PetModels.h"

#include <array>
#include <string>

#include "content/world/SceneBits.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ui/PetEquip.h"

namespace zv::content {
namespace {

using P = PrimitiveType;

// The body plans every look starts from.
enum class Plan {
  Beast,    // four legs, a round body: moles, pups, foxes, goats...
  Crawler,  // low and long on short splayed legs, a long tail: lizards, newts
  Bird,     // upright on two legs, with wings and a beak
  // Like Shell, it gets neither the pale belly nor a tail part.
  Bug,      // flat on six thin legs: beetles, crabs, moths
  Shell,    // a house on its back: snails, tortoises
  // It still has all four leg joints, but only the back two carry a part; the front flippers sit
  // on the body.
  Swimmer,  // no legs, a fluke: seals, whale calves
};

// What makes a look its kind, on top of its plan.
enum Feature : unsigned {
  kEarsRound = 1u << 0,    // small round ears (mice, pandas, bears)
  // On a Beast this also picks the round white tail, unless kFluffyTail or kNoTail is set too.
  kEarsLong = 1u << 1,     // tall ears (rabbits, hares)
  kEarsPoint = 1u << 2,    // triangles (foxes, cats, wolves)
  kEarsHuge = 1u << 3,     // very large (fennec)
  kHorns = 1u << 4,        // two curled horns (goats, rams)
  kHorn = 1u << 5,         // one horn (kirin)
  kWings = 1u << 6,        // spread wings (birds fly with them; bats, moths, griffins, dragons too)
  kSpikes = 1u << 7,       // a back of spines (hedgehog) or ridges (dragons)
  kSnout = 1u << 8,        // a long muzzle (pups, foxes, boars, wolves)
  kTusks = 1u << 9,        // white tusks (boar)
  kMane = 1u << 10,        // a ruff round the neck (sphinx, griffin, yeti)
  kAntennae = 1u << 11,    // two feelers (beetle, moth, snail)
  kClaws = 1u << 12,       // two big claws in front (crab)
  kCrest = 1u << 13,       // a crest of feathers or a comb (hen, phoenix, chick)
  kBigEyes = 1u << 14,     // owls and lemurs
  kPatches = 1u << 15,     // dark eye patches (panda)
  kFluffyTail = 1u << 16,  // a large bushy tail (fox, ferret)
  // Leaves the tail joint empty but still makes it. Bug and Shell have no tail part in any case,
  // so the bit changes nothing for them.
  kNoTail = 1u << 17,
  kFlames = 1u << 18,   // glowing bits (phoenix, salamander)
  kStars = 1u << 19,    // little glowing dots (the star land)
  kStripes = 1u << 20,  // bands across the back (chipmunk-like shrew, tiger-ish)
};

// One row of the table. Most features are tested without regard to the plan, so a new mix of plan
// and bits needs no new code, only a look at whether the parts fit together.
struct Look {
  // Must be set in each row: a land with fewer than six looks would still compile, but the rest
  // would have a null name, which PetModelName cannot turn into a string_view.
  const char* name;
  Plan plan;
  // Feature bits joined with |; 0 gives the bare plan.
  unsigned features;
  // `main` covers the body and head, and the belly and feet are mixed from it. `accent` goes to
  // horns, spines, crest, shell and the like. A bird's beak and legs use neither.
  Color main, accent;
  // Multiplies nearly every length in BuildFigure. A few thin parts keep a fixed thickness such as
  // 0.03, and the collider in MakePet does not follow it.
  float size = 1.f;  // relative to the plan's usual size
};

// Keeps the table short: the alpha is fixed at 1, so each look is opaque.
constexpr Color C(float r, float g, float b) { return {r, g, b, 1}; }

// Per land, in catalogue order (ids 0..5). The names are the catalogue's.
const std::array<std::array<Look, 6>, 8> kLooks = {{
    {{{"Pebble Mole", Plan::Beast, kSnout | kNoTail, C(0.45f, 0.36f, 0.32f), C(0.95f, 0.65f, 0.7f), 0.9f},
      {"Burrow Bunny", Plan::Beast, kEarsLong, C(0.85f, 0.75f, 0.62f), C(1, 1, 1)},
      {"Clover Shrew", Plan::Beast, kEarsRound | kSnout | kStripes, C(0.6f, 0.45f, 0.3f), C(0.3f, 0.75f, 0.3f), 0.85f},
      {"Copper Pup", Plan::Beast, kEarsPoint | kSnout, C(0.8f, 0.45f, 0.2f), C(1, 0.9f, 0.75f)},
      {"Moss Hedgehog", Plan::Beast, kSpikes | kSnout | kNoTail, C(0.75f, 0.62f, 0.48f), C(0.3f, 0.55f, 0.25f)},
      {"Gleam Fox", Plan::Beast, kEarsPoint | kSnout | kFluffyTail, C(1, 0.5f, 0.12f), C(1, 1, 1), 1.05f}}},
    {{{"Sand Skink", Plan::Crawler, 0, C(0.85f, 0.72f, 0.45f), C(0.6f, 0.45f, 0.25f)},
      {"Dune Hopper", Plan::Beast, kEarsLong | kBigEyes, C(0.9f, 0.78f, 0.55f), C(1, 0.95f, 0.85f), 0.85f},
      {"Amber Beetle", Plan::Bug, kAntennae, C(0.95f, 0.6f, 0.1f), C(0.35f, 0.2f, 0.05f)},
      {"Sun Fennec", Plan::Beast, kEarsHuge | kSnout | kFluffyTail, C(0.95f, 0.82f, 0.55f), C(1, 1, 0.9f)},
      {"Mirage Lizard", Plan::Crawler, kSpikes, C(0.35f, 0.75f, 0.8f), C(0.95f, 0.55f, 0.2f), 1.1f},
      {"Amber Sphinx", Plan::Beast, kEarsPoint | kMane | kWings, C(0.95f, 0.7f, 0.25f), C(0.35f, 0.55f, 0.95f), 1.1f}}},
    {{{"Fern Frog", Plan::Crawler, kBigEyes | kNoTail, C(0.35f, 0.75f, 0.3f), C(0.9f, 0.95f, 0.5f), 0.9f},
      {"Jade Snail", Plan::Shell, kAntennae, C(0.75f, 0.85f, 0.55f), C(0.2f, 0.7f, 0.5f)},
      {"Lantern Moth", Plan::Bug, kWings | kAntennae | kFlames, C(0.8f, 0.72f, 0.55f), C(1, 0.9f, 0.3f)},
      {"Bamboo Panda", Plan::Beast, kEarsRound | kPatches | kNoTail, C(0.96f, 0.96f, 0.94f), C(0.1f, 0.1f, 0.12f),
       1.1f},
      {"Jade Tortoise", Plan::Shell, kNoTail, C(0.55f, 0.7f, 0.4f), C(0.15f, 0.6f, 0.45f)},
      {"Emerald Kirin", Plan::Beast, kHorn | kMane | kSnout, C(0.2f, 0.75f, 0.45f), C(1, 0.85f, 0.3f), 1.15f}}},
    {{{"Cliff Goat", Plan::Beast, kHorns | kSnout, C(0.85f, 0.83f, 0.78f), C(0.45f, 0.4f, 0.35f)},
      {"Slate Puffin", Plan::Bird, 0, C(0.15f, 0.16f, 0.2f), C(1, 0.45f, 0.1f), 0.9f},
      {"Cobalt Crab", Plan::Bug, kClaws, C(0.2f, 0.4f, 0.85f), C(0.9f, 0.9f, 1)},
      {"Echo Bat", Plan::Beast, kEarsPoint | kWings | kNoTail, C(0.3f, 0.25f, 0.4f), C(0.6f, 0.5f, 0.75f), 0.85f},
      {"Storm Owl", Plan::Bird, kBigEyes | kEarsPoint, C(0.5f, 0.52f, 0.6f), C(1, 0.85f, 0.2f)},
      {"Cobalt Griffin", Plan::Beast, kWings | kMane | kCrest, C(0.9f, 0.75f, 0.45f), C(0.2f, 0.4f, 0.9f), 1.15f}}},
    {{{"Cinder Mouse", Plan::Beast, kEarsRound | kSnout, C(0.35f, 0.33f, 0.33f), C(1, 0.45f, 0.15f), 0.8f},
      {"Ember Newt", Plan::Crawler, kFlames, C(0.9f, 0.35f, 0.15f), C(1, 0.85f, 0.2f), 0.9f},
      {"Ruby Hen", Plan::Bird, kCrest, C(0.95f, 0.92f, 0.85f), C(0.9f, 0.12f, 0.15f)},
      {"Magma Boar", Plan::Beast, kSnout | kTusks | kEarsPoint | kSpikes, C(0.4f, 0.25f, 0.2f), C(1, 0.4f, 0.1f), 1.1f},
      {"Flare Salamander", Plan::Crawler, kFlames | kSpikes, C(0.95f, 0.55f, 0.1f), C(0.9f, 0.1f, 0.1f), 1.1f},
      {"Ruby Phoenix", Plan::Bird, kWings | kCrest | kFlames, C(0.9f, 0.15f, 0.12f), C(1, 0.75f, 0.1f), 1.15f}}},
    {{{"Snow Vole", Plan::Beast, kEarsRound | kNoTail, C(0.92f, 0.9f, 0.88f), C(0.7f, 0.55f, 0.5f), 0.8f},
      {"Ice Penguin", Plan::Bird, 0, C(0.12f, 0.14f, 0.22f), C(1, 1, 1)},
      {"Frost Hare", Plan::Beast, kEarsLong, C(0.95f, 0.97f, 1), C(0.6f, 0.8f, 1)},
      {"Glacier Seal", Plan::Swimmer, kBigEyes, C(0.7f, 0.78f, 0.85f), C(0.35f, 0.45f, 0.6f)},
      {"Aurora Wolf", Plan::Beast, kEarsPoint | kSnout | kFluffyTail, C(0.7f, 0.75f, 0.85f), C(0.3f, 0.95f, 0.75f),
       1.1f},
      {"Crystal Yeti", Plan::Beast, kMane | kEarsRound | kNoTail, C(0.95f, 0.97f, 1), C(0.4f, 0.85f, 1), 1.2f}}},
    {{{"Ash Crow", Plan::Bird, 0, C(0.22f, 0.22f, 0.25f), C(0.55f, 0.55f, 0.6f), 0.9f},
      {"Basalt Toad", Plan::Crawler, kBigEyes | kNoTail | kSpikes, C(0.35f, 0.3f, 0.3f), C(0.85f, 0.5f, 0.2f)},
      {"Shadow Ferret", Plan::Crawler, kEarsRound | kFluffyTail | kSnout, C(0.3f, 0.25f, 0.35f), C(0.85f, 0.8f, 0.75f)},
      {"Obsidian Panther", Plan::Beast, kEarsPoint, C(0.1f, 0.1f, 0.14f), C(0.6f, 0.3f, 0.95f), 1.1f},
      {"Night Raven", Plan::Bird, kWings | kCrest, C(0.15f, 0.12f, 0.3f), C(0.75f, 0.4f, 1)},
      {"Obsidian Drake", Plan::Crawler, kWings | kHorns | kSpikes, C(0.18f, 0.16f, 0.22f), C(0.7f, 0.3f, 1), 1.2f}}},
    {{{"Comet Chick", Plan::Bird, kCrest | kStars, C(1, 0.92f, 0.4f), C(1, 0.55f, 0.75f), 0.8f},
      {"Nebula Cat", Plan::Beast, kEarsPoint | kStars, C(0.45f, 0.3f, 0.7f), C(1, 0.5f, 0.85f)},
      {"Meteor Ram", Plan::Beast, kHorns | kMane, C(0.55f, 0.5f, 0.6f), C(1, 0.6f, 0.25f), 1.05f},
      {"Star Whale Calf", Plan::Swimmer, kStars, C(0.3f, 0.45f, 0.85f), C(0.85f, 0.9f, 1), 1.15f},
      {"Quasar Owl", Plan::Bird, kBigEyes | kEarsPoint | kStars, C(0.35f, 0.25f, 0.55f), C(0.4f, 1, 0.95f)},
      {"Starfall Dragon", Plan::Crawler, kWings | kHorns | kSpikes | kStars, C(1, 0.45f, 0.75f), C(1, 0.9f, 0.4f),
       1.25f}}},
}};

// Also the colour of the nose, and the dark end of the mixes for feet, folded wings and the bug's
// back line, so changing it shifts those as well.
constexpr Color kEye{0.06f, 0.06f, 0.08f, 1};
// Also the light end of the mixes for belly, muzzle and the top of the shell.
constexpr Color kWhite{1, 1, 1, 1};
// Used for a bird's legs too.
constexpr Color kBeak{1, 0.7f, 0.15f, 1};

// Linear blend from `a` at t = 0 to `b` at t = 1, with alpha forced to 1. `t` is not clamped.
// Gleam Fox's main colour (1, 0.5, 0.12) mixed 0.45 towards white gives its belly (1, 0.725,
// 0.516).
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// An empty node that parts hang from. Its position is relative to `parent`, and parts are placed
// relative to it in turn. The names are the link to the pet animation, so a renamed joint has to
// be renamed there too.
Transform* Joint(const char* name, Transform* parent, Vector3 local) { return Child(name, parent, local)->transform(); }

// Position, scale and rotation are all in the joint's space. For spheres and boxes `scale` is the
// full width, not the radius, which is why a head of radius r is drawn at 2 * r.
void Part(P type, Transform* parent, Color c, Vector3 at, Vector3 scale, Vector3 euler = {0, 0, 0}) {
  GameObject* go = Shape(type, "Part", parent, c, at, scale);
  if (euler != Vector3{0, 0, 0}) go->transform()->SetLocalEulerAngles(euler);
}

// Two of the same part, mirrored across the model's middle.
void Pair(P type, Transform* parent, Color c, Vector3 at, Vector3 scale, Vector3 euler = {0, 0, 0}) {
  Part(type, parent, c, at, scale, euler);
  // Mirroring across x = 0 flips the x position and the turns about y and z, while a turn about x
  // stays the same. Two ears tilted by -25 about z thus become -25 and 25 and lean opposite ways.
  // A part at x = 0 would be drawn twice in one place.
  Part(type, parent, c, {-at.x, at.y, at.z}, scale, {euler.x, -euler.y, -euler.z});
}

// Eyes on a head of radius `r`, looking forward (+z).
void Eyes(Transform* head, float r, bool big) {
  // The diameter of the dark part, not its radius.
  const float e = big ? 0.42f * r : 0.22f * r;
  if (big) Pair(P::Sphere, head, kWhite, {0.38f * r, 0.12f * r, 0.8f * r}, Vector3(e * 1.3f));
  // Big eyes push the pupil a further 0.12 r forward. The white is 0.546 r wide at 0.8 r and so
  // reaches 1.073 r; a pupil 0.42 r wide left at 0.86 r would end at 1.07 r, hidden inside it. At
  // 0.98 r it reaches 1.19 r and shows.
  Pair(P::Sphere, head, kEye, {0.38f * r, 0.12f * r, 0.86f * r + (big ? 0.12f * r : 0.f)}, Vector3(e));
}

// Ears, horns, mane, crest and the like on a head of radius `r`.
void HeadFeatures(Transform* head, const Look& l, float r) {
  // The lining of long and huge ears, 60% of the way to the accent.
  const Color inner = Mix(l.main, l.accent, 0.6f);
  if (l.features & kEarsRound)
    Pair(P::Sphere, head, l.main, {0.62f * r, 0.7f * r, 0}, {0.45f * r, 0.45f * r, 0.2f * r});
  if (l.features & kEarsLong) {
    Pair(P::Capsule, head, l.main, {0.35f * r, 1.35f * r, -0.1f * r}, {0.35f * r, 1.0f * r, 0.22f * r}, {0, 0, -8});
    Pair(P::Capsule, head, inner, {0.35f * r, 1.35f * r, -0.02f * r}, {0.2f * r, 0.8f * r, 0.12f * r}, {0, 0, -8});
  }
  if (l.features & kEarsPoint)
    Pair(P::Box, head, l.main, {0.5f * r, 0.85f * r, 0}, {0.35f * r, 0.5f * r, 0.15f * r}, {0, 0, -25});
  if (l.features & kEarsHuge) {
    Pair(P::Box, head, l.main, {0.8f * r, 1.1f * r, 0}, {0.55f * r, 1.1f * r, 0.12f * r}, {0, 0, -30});
    // Set forward so that the lining shows from the front only: its face lies at 0.09 r, the ear's
    // own at 0.06 r.
    Pair(P::Box, head, inner, {0.78f * r, 1.08f * r, 0.05f * r}, {0.35f * r, 0.8f * r, 0.08f * r}, {0, 0, -30});
  }
  if (l.features & kHorns) {
    Pair(P::Capsule, head, l.accent, {0.5f * r, 0.9f * r, -0.2f * r}, {0.22f * r, 0.7f * r, 0.22f * r}, {-40, 0, -35});
    // A ball near the end of each horn stands in for the curl.
    Pair(P::Sphere, head, l.accent, {0.8f * r, 0.75f * r, -0.55f * r}, Vector3(0.28f * r));
  }
  if (l.features & kHorn)
    Part(P::Capsule, head, l.accent, {0, 1.1f * r, 0.3f * r}, {0.18f * r, 0.75f * r, 0.18f * r}, {25, 0, 0});
  // Three lobes from front to back at z = 0.25, -0.05 and -0.35 r; k % 2 lifts the middle one to
  // 0.98 r against 0.9 r for the others.
  if (l.features & kCrest)
    for (int k = 0; k < 3; ++k)
      Part(P::Sphere, head, l.accent, {0, (0.9f + 0.08f * float(k % 2)) * r, (0.25f - 0.3f * float(k)) * r},
           {0.18f * r, 0.4f * r, 0.3f * r});
  if (l.features & kPatches) Pair(P::Sphere, head, l.accent, {0.38f * r, 0.12f * r, 0.72f * r}, Vector3(0.36f * r));
  if (l.features & kAntennae)
    Pair(P::Capsule, head, l.accent, {0.3f * r, 1.0f * r, 0.3f * r}, {0.08f * r, 0.7f * r, 0.08f * r}, {25, 0, -20});
  if (l.features & kSnout) {
    Part(P::Sphere, head, Mix(l.main, kWhite, 0.25f), {0, -0.15f * r, 0.95f * r}, {0.55f * r, 0.45f * r, 0.7f * r});
    // The muzzle is centred at 0.95 r and 0.7 r long, so its tip is at 1.3 r, where the nose sits.
    // Move or resize one and the other must follow.
    Part(P::Sphere, head, kEye, {0, -0.05f * r, 1.3f * r}, Vector3(0.18f * r));
  }
  // Needs kSnout as well: at z = 1.15 r the tusks are clear of the head, which ends at 1 r, and
  // without the muzzle they would float.
  if (l.features & kTusks)
    Pair(P::Capsule, head, kWhite, {0.25f * r, -0.3f * r, 1.15f * r}, {0.08f * r, 0.25f * r, 0.08f * r}, {0, 0, 20});
}

// The model's figure on the joints the pet animator moves.
void BuildFigure(Transform* root, const Look& l) {
  // Lengths below are written for size 1 and multiplied by this.
  const float s = l.size;
  const Color belly = Mix(l.main, kWhite, 0.45f);
  const bool bird = l.plan == Plan::Bird;
  // These starting values are the Beast's. A plan overrides what differs, and what it leaves out
  // stays as set here: Crawler, for one, keeps the leg width of 0.12.
  float bodyY = 0.45f * s, headUp = 0.35f * s, headFwd = 0.32f * s, headR = 0.26f * s;
  Vector3 bodyScale{0.5f * s, 0.45f * s, 0.7f * s};
  float legLen = 0.32f * s, legX = 0.16f * s, legZ = 0.2f * s, legW = 0.12f * s;
  switch (l.plan) {
    case Plan::Beast:
      break;
    case Plan::Crawler:
      bodyY = 0.22f * s, headUp = 0.08f * s, headFwd = 0.5f * s, headR = 0.22f * s;
      bodyScale = {0.45f * s, 0.25f * s, 0.85f * s};
      legLen = 0.16f * s, legX = 0.26f * s, legZ = 0.26f * s;
      break;
    case Plan::Bird:
      bodyY = 0.45f * s, headUp = 0.42f * s, headFwd = 0.08f * s, headR = 0.24f * s;
      bodyScale = {0.48f * s, 0.6f * s, 0.5f * s};
      // With legZ at 0 the single pair of legs stands under the middle of the body.
      legLen = 0.2f * s, legX = 0.12f * s, legZ = 0, legW = 0.06f * s;
      break;
    case Plan::Bug:
      bodyY = 0.2f * s, headUp = 0.02f * s, headFwd = 0.42f * s, headR = 0.17f * s;
      bodyScale = {0.6f * s, 0.25f * s, 0.7f * s};
      legLen = 0.16f * s, legX = 0.3f * s, legZ = 0.18f * s, legW = 0.05f * s;
      break;
    case Plan::Shell:
      bodyY = 0.2f * s, headUp = 0.05f * s, headFwd = 0.45f * s, headR = 0.18f * s;
      bodyScale = {0.5f * s, 0.22f * s, 0.8f * s};
      legLen = 0.12f * s, legX = 0.22f * s, legZ = 0.24f * s, legW = 0.12f * s;
      break;
    case Plan::Swimmer:
      bodyY = 0.3f * s, headUp = 0.22f * s, headFwd = 0.42f * s, headR = 0.26f * s;
      bodyScale = {0.55f * s, 0.5f * s, 1.0f * s};
      legLen = 0.08f * s, legX = 0.3f * s, legZ = 0.15f * s, legW = 0.2f * s;
      break;
  }

  // Head and tail hang from this joint and move with it. The legs hang from the root instead, so a
  // bobbing body does not lift them.
  Transform* body = Joint("body", root, {0, bodyY, 0});
  Part(P::Sphere, body, l.main, {0, 0, 0}, bodyScale);
  // A smaller ball shifted down and forward until it pokes out of the body. On a Beast of size 1
  // the body ends 0.225 below its centre and the belly 0.249; a bird's goes further forward, to
  // 0.32 against 0.25, and shows as a pale chest.
  if (l.plan != Plan::Bug && l.plan != Plan::Shell)
    Part(P::Sphere, body, belly, {0, -0.08f * s, bird ? 0.12f * s : 0.06f * s},
         {bodyScale.x * 0.8f, bodyScale.y * 0.75f, bodyScale.z * 0.8f});
  // The sphere's top is at half its height, so 0.47 sinks the bands slightly into the back. They
  // lie at z = -0.18, 0 and 0.18.
  if (l.features & kStripes)
    for (int k = 0; k < 3; ++k)
      Part(P::Box, body, l.accent, {0, bodyScale.y * 0.47f, (float(k) - 1) * 0.18f * s}, {0.3f * s, 0.03f, 0.07f * s});
  // Five in a row along the spine, from z = -0.26 to 0.26 in steps of 0.13.
  if (l.features & kSpikes)
    for (int k = 0; k < 5; ++k)
      Part(P::Capsule, body, l.accent, {0, bodyScale.y * 0.45f, (float(k) - 2) * 0.13f * s},
           {0.09f * s, 0.16f * s, 0.09f * s}, {-25, 0, 0});
  // Fixed to the body and not to the head, so it stays in place when the head turns.
  if (l.features & kMane) Part(P::Sphere, body, l.accent, {0, 0.12f * s, bodyScale.z * 0.38f}, Vector3(0.42f * s));
  // Dots alternate between the sides, at -0.14 and 0.16, so they look scattered rather than lined
  // up.
  if (l.features & kStars)
    for (int k = 0; k < 4; ++k)
      Part(P::Sphere, body, kWhite, {(k % 2 ? 0.16f : -0.14f) * s, bodyScale.y * 0.42f, (float(k) - 1.5f) * 0.14f * s},
           Vector3(0.06f * s));
  if (l.features & kFlames)
    for (int k = 0; k < 3; ++k)
      Part(P::Capsule, body, l.accent, {(float(k) - 1) * 0.1f * s, bodyScale.y * 0.5f, -0.1f * s},
           {0.08f * s, 0.2f * s, 0.08f * s}, {-20, 0, (float(k) - 1) * 20});
  if (l.plan == Plan::Shell) {
    Part(P::Sphere, body, l.accent, {0, 0.18f * s, -0.05f * s}, {0.55f * s, 0.5f * s, 0.6f * s});
    // The lighter cap tops out at 0.48 s, just above the dome's 0.43 s, so only its upper part
    // shows.
    Part(P::Sphere, body, Mix(l.accent, kWhite, 0.35f), {0, 0.33f * s, 0}, {0.32f * s, 0.3f * s, 0.36f * s});
  }
  if (l.plan == Plan::Bug)
    Part(P::Box, body, Mix(l.main, kEye, 0.5f), {0, bodyScale.y * 0.45f, 0}, {0.02f * s, 0.03f, bodyScale.z * 0.9f});
  if (l.features & kClaws)
    Pair(P::Sphere, body, l.main, {0.28f * s, 0.02f, bodyScale.z * 0.62f}, {0.2f * s, 0.14f * s, 0.24f * s});
  // Spread wings take the place of a bird's folded ones; the else branch below runs only for birds
  // without this bit.
  if (l.features & kWings) {
    const bool bug = l.plan == Plan::Bug;
    const Vector3 wing = bug ? Vector3{0.6f * s, 0.04f * s, 0.4f * s} : Vector3{0.55f * s, 0.06f * s, 0.35f * s};
    Pair(P::Sphere, body, bug ? l.accent : Mix(l.main, l.accent, 0.5f), {0.42f * s, 0.2f * s, -0.05f * s}, wing,
         {0, 0, 25});
  } else if (bird) {
    Pair(P::Sphere, body, Mix(l.main, kEye, 0.2f), {0.22f * s, 0.02f, 0}, {0.12f * s, 0.4f * s, 0.3f * s}, {0, 0, 8});
  }
  if (l.plan == Plan::Swimmer)
    Pair(P::Sphere, body, l.main, {0.3f * s, -0.15f * s, 0.2f * s}, {0.3f * s, 0.06f, 0.16f * s});

  // For a Beast of size 1 this is 0.35 above and 0.32 + 0.7 * 0.3 = 0.53 in front of the body's
  // centre.
  Transform* head = Joint("head", body, {0, headUp, headFwd + bodyScale.z * 0.3f});
  Part(P::Sphere, head, l.main, {0, 0, 0}, Vector3(2 * headR));
  Eyes(head, headR, (l.features & kBigEyes) != 0);
  HeadFeatures(head, l, headR);
  if (bird) Part(P::Box, head, kBeak, {0, -0.05f * s, headR * 1.05f}, {0.1f * s, 0.08f * s, 0.16f * s}, {45, 0, 0});

  // Legs: the four figure joints (birds use the front pair; swimmers' flippers hang from the back pair).
  const char* names[4] = {"legL", "legR", "legBL", "legBR"};
  const Color foot = Mix(l.main, kEye, 0.25f);
  // Even k is the left side (-x), odd the right; 0 and 1 are the front pair, 2 and 3 the back. The
  // order must match `names`.
  for (int k = 0; k < 4; ++k) {
    const float x = (k % 2 == 0 ? -1.f : 1.f) * legX;
    const float z = k < 2 ? legZ : -legZ;
    // Made before either `continue`, so every figure has all four leg joints whatever its plan,
    // even where nothing hangs from them.
    Transform* leg = Joint(names[k], root, {x, bodyY - 0.05f * s, z});
    if (bird && k >= 2) continue;
    if (l.plan == Plan::Swimmer) {
      if (k < 2) continue;
      Part(P::Sphere, leg, foot, {0, -0.05f * s, -0.25f * s}, {0.22f * s, 0.05f, 0.2f * s});
      continue;
    }
    const Color c = bird ? kBeak : foot;
    // Centred half a leg length below the joint, so turning the joint swings the leg from above.
    Part(P::Cylinder, leg, c, {0, -0.5f * legLen, 0}, {legW, 0.5f * legLen, legW});
    if (l.plan == Plan::Bug)  // a third pair between the others
      Part(P::Cylinder, leg, c, {0, -0.5f * legLen, -legZ}, {legW, 0.5f * legLen, legW});
  }

  Transform* tail = Joint("tail", body, {0, 0.05f * s, -bodyScale.z * 0.48f});
  // The tail joint already exists by now, so each figure has the same set of joints. Anything new
  // that is not part of the tail must go above this return.
  if (l.features & kNoTail) return;
  switch (l.plan) {
    case Plan::Crawler:
      // The capsule stands upright by default; 95 degrees about x lays it out behind the body.
      Part(P::Capsule, tail, l.main, {0, -0.05f * s, -0.3f * s}, {0.14f * s, 0.35f * s, 0.14f * s}, {95, 0, 0});
      break;
    case Plan::Bird:
      Part(P::Box, tail, Mix(l.main, l.accent, 0.5f), {0, 0.05f * s, -0.1f * s}, {0.3f * s, 0.04f, 0.25f * s},
           {-20, 0, 0});
      break;
    case Plan::Swimmer:
      Part(P::Box, tail, l.accent, {0, 0, -0.12f * s}, {0.5f * s, 0.04f, 0.18f * s});
      break;
    case Plan::Bug:
    case Plan::Shell:
      break;
    case Plan::Beast:
      // The bushy tail wins over the round one when a look has both kFluffyTail and kEarsLong.
      if (l.features & kFluffyTail) {
        Part(P::Sphere, tail, l.main, {0, 0.1f * s, -0.2f * s}, {0.24f * s, 0.24f * s, 0.45f * s}, {-30, 0, 0});
        Part(P::Sphere, tail, l.accent, {0, 0.2f * s, -0.4f * s}, Vector3(0.16f * s));
      } else if (l.features & kEarsLong) {
        Part(P::Sphere, tail, kWhite, {0, 0.02f, -0.04f * s}, Vector3(0.16f * s));
      } else {
        Part(P::Capsule, tail, l.main, {0, 0.12f * s, -0.15f * s}, {0.07f * s, 0.2f * s, 0.07f * s}, {-45, 0, 0});
      }
      break;
  }
}

// Does no range check, so callers must pass a land of 0..7 and an id of 0..5. With a null `parent`
// the pet is made as a template instead of a child object.
GameObject* MakePet(int landIdx, int id, Transform* parent) {
  const Look& l = kLooks[static_cast<size_t>(landIdx)][static_cast<size_t>(id)];
  GameObject* go = parent ? GameObject::Create(l.name, parent) : GameObject::CreateTemplate(l.name);
  BuildFigure(go->transform(), l);
  // The same capsule for each pet, whatever its size. Its centre is at half its height, 0.4 of
  // 0.8, so it stands on the pet's origin.
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(0.8f);
  capsule->SetCenter({0, 0.4f, 0});
  auto* anim = go->AddComponent<Animator>();
  // If the controller does not load, the pet is still returned, with an animator that was given
  // none. The pointer passed below has an empty owner, so dropping the last copy deletes nothing.
  if (auto* controller = Resources::Load<AnimatorController>("Animators/Pet"))
    // The resources own the controller for the whole run: the animator only borrows it.
    anim->SetController(std::shared_ptr<const AnimatorController>(std::shared_ptr<void>(), controller));
  return go;
}

}  // namespace

// Returns an empty view for indices outside the table, which BuildPetModel uses as its range
// check. The view points at a string literal and stays valid for the whole run. The limits 8 and 6
// repeat the size of kLooks and must change with it.
std::string_view PetModelName(int landIdx, int id) {
  if (landIdx < 0 || landIdx >= 8 || id < 0 || id >= 6) return {};
  return kLooks[static_cast<size_t>(landIdx)][static_cast<size_t>(id)].name;
}

// Returns null for indices outside the table. A null `parent` gives a template, as in MakePet.
GameObject* BuildPetModel(int landIdx, int id, Transform* parent) {
  if (PetModelName(landIdx, id).empty()) return nullptr;
  return MakePet(landIdx, id, parent);
}

// Each look's path is built from its land and name, so renaming a look in the table changes the
// path it is found under. The builders capture `land` and `id` by value, so they do not depend on
// the loop variables, and they pass no parent, so each makes a template.
void RegisterPetModels() {
  for (int land = 0; land < 8; ++land)
    for (int id = 0; id < 6; ++id)
      Resources::RegisterPrefab(PetEquip::ModelPath(land, std::string(PetModelName(land, id))),
                                [land, id] { return MakePet(land, id, nullptr); });
}

}  // namespace zv::content
