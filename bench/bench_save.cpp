// Saving a change: one Profile.Coin change and one LandData.AddTileId change,
// each in a frame of its own (the change, then the end of the frame serialises
// the whole document and commits it to the preference store), side by side
// with writing the same bytes to a file and renaming it into place; and a busy
// frame of a sale and a dug tile (many changes, one commit).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/LandDataJson.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserDataJson.h"

namespace zv {
namespace {
namespace fs = std::filesystem;

std::string MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "zorvalune-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string(".");
}

// A game well under way: a dozen pets, three equipped; all eight lands with
// their workers, some hired, and half-dug layers.
struct SavedGame {
  explicit SavedGame(PreferenceStore::Durability durability) : dir(MakeTempDir()) {
    PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir, durability);
    PlayerPrefs::Use(std::move(opened.store));
    runtime = std::make_unique<Runtime>();
    Profile* p = Profile::Instance();
    PetInventoryData* pets = p->PetInInventory();
    pets->unLocks = {true, true, true};
    for (int land = 0; land < 4; ++land)
      for (int id = 0; id < 3; ++id) {
        const PetBaseData* base = pets->PetBaseDataAsset().GetBasePet(land, id);
        PetNewData egg{base->id, base->landidx, base->name, false};
        pets->AddPet(&egg);
      }
    pets->EquipBest();
    p->SetCoin(123456.5f);
    for (int land = 0; land < 8; ++land) {
      LandData& l = LandProfile::Instance()->FindOrAddLandData(land);
      l._depth = 40 + land * 7;
      for (int t = 0; t < 12; ++t) l._tileIds.push_back(t);
      l.workerDatas[0]._hired = true;
      l.workerDatas[0]._level = 5;
    }
    LandProfile::Instance()->SaveData();
  }
  ~SavedGame() {
    runtime.reset();
    PlayerPrefs::Use(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string dir;
  std::unique_ptr<Runtime> runtime;
};

// The slowest single change: a frame the player would feel.
struct Slowest {
  double micros = 0;
  void Note(std::chrono::steady_clock::time_point start) {
    micros =
        std::max(micros, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
};

// Tile after tile of one layer of `land`; when every tile is dug the layer is
// emptied, off the clock, and digging starts over.
class DigCursor {
 public:
  explicit DigCursor(LandData& land) : land_(land) { land_.ClearTileId(); }
  int Next(benchmark::State& state) {
    if (tile_ == LandData::kTileCount) {
      state.PauseTiming();
      land_._tileIds.clear();
      tile_ = 0;
      state.ResumeTiming();
    }
    return tile_++;
  }

 private:
  LandData& land_;
  int tile_ = 0;
};

void CoinChange(benchmark::State& state, PreferenceStore::Durability durability) {
  SavedGame game(durability);
  Profile* p = Profile::Instance();
  Slowest slowest;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    p->SetCoin(p->Coin() + 1.f);
    PlayerPrefs::WriteChanged();  // the end of the frame
    slowest.Note(start);
  }
  state.counters["slowestUs"] = slowest.micros;
  state.counters["docBytes"] = static_cast<double>(UserDataJson::Write(p->data).size());
}

void TileChange(benchmark::State& state, PreferenceStore::Durability durability) {
  SavedGame game(durability);
  LandData& land = LandProfile::Instance()->FindOrAddLandData(3);
  DigCursor dig(land);
  Slowest slowest;
  for (auto _ : state) {
    const int tile = dig.Next(state);
    const auto start = std::chrono::steady_clock::now();
    land.AddTileId(tile);
    PlayerPrefs::WriteChanged();  // the end of the frame
    slowest.Note(start);
  }
  state.counters["slowestUs"] = slowest.micros;
  state.counters["docBytes"] = static_cast<double>(LandDataJson::Write(LandProfile::Instance()->data).size());
}

void BM_ProfileCoinChange(benchmark::State& s) { CoinChange(s, PreferenceStore::Durability::ProcessKill); }
void BM_LandTileChange(benchmark::State& s) { TileChange(s, PreferenceStore::Durability::ProcessKill); }
void BM_ProfileCoinChange_PowerLossSafe(benchmark::State& s) { CoinChange(s, PreferenceStore::Durability::PowerLoss); }
void BM_LandTileChange_PowerLossSafe(benchmark::State& s) { TileChange(s, PreferenceStore::Durability::PowerLoss); }

// A busy frame: five mines sold (five coin changes, each posting to the HUD),
// an experience point and a dug tile, then the end of the frame.
void BM_BusyFrameOfChanges(benchmark::State& state) {
  SavedGame game(PreferenceStore::Durability::ProcessKill);
  Profile* p = Profile::Instance();
  LandData& land = LandProfile::Instance()->FindOrAddLandData(3);
  DigCursor dig(land);
  Slowest slowest;
  for (auto _ : state) {
    const int tile = dig.Next(state);
    const auto start = std::chrono::steady_clock::now();
    for (int sale = 0; sale < 5; ++sale) p->SetCoin(p->Coin() + 1.f);
    p->SetExp(p->Exp() + 1);
    land.AddTileId(tile);
    PlayerPrefs::WriteChanged();
    slowest.Note(start);
  }
  state.counters["slowestUs"] = slowest.micros;
}
BENCHMARK(BM_BusyFrameOfChanges);

// The serialising half on its own.
void BM_SerialiseUserDoc(benchmark::State& state) {
  SavedGame game(PreferenceStore::Durability::ProcessKill);
  for (auto _ : state) benchmark::DoNotOptimize(UserDataJson::Write(Profile::Instance()->data));
}
void BM_SerialiseLandDoc(benchmark::State& state) {
  SavedGame game(PreferenceStore::Durability::ProcessKill);
  for (auto _ : state) benchmark::DoNotOptimize(LandDataJson::Write(LandProfile::Instance()->data));
}

// The baseline: the same bytes written to "<doc>.tmp" and renamed over "<doc>"
// (survives a process kill, like the store); with `sync`, fsync before the
// rename (survives a power cut too).
void WriteRename(benchmark::State& state, bool land, bool sync) {
  SavedGame game(PreferenceStore::Durability::ProcessKill);
  const std::string bytes =
      land ? LandDataJson::Write(LandProfile::Instance()->data) : UserDataJson::Write(Profile::Instance()->data);
  const std::string file = game.dir + (land ? "/landdatas.dat" : "/user.dat"), tmp = file + ".tmp";
  for (auto _ : state) {
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
    if (sync) fsync(fd);
    close(fd);
    std::rename(tmp.c_str(), file.c_str());
  }
  state.counters["docBytes"] = static_cast<double>(bytes.size());
}
void BM_WriteRenameUserDoc(benchmark::State& s) { WriteRename(s, false, false); }
void BM_WriteRenameLandDoc(benchmark::State& s) { WriteRename(s, true, false); }
void BM_WriteRenameUserDoc_Fsync(benchmark::State& s) { WriteRename(s, false, true); }
void BM_WriteRenameLandDoc_Fsync(benchmark::State& s) { WriteRename(s, true, true); }

BENCHMARK(BM_ProfileCoinChange);
BENCHMARK(BM_WriteRenameUserDoc);
BENCHMARK(BM_SerialiseUserDoc);
BENCHMARK(BM_LandTileChange);
BENCHMARK(BM_WriteRenameLandDoc);
BENCHMARK(BM_SerialiseLandDoc);
BENCHMARK(BM_ProfileCoinChange_PowerLossSafe)->Iterations(300);
BENCHMARK(BM_WriteRenameUserDoc_Fsync)->Iterations(300);
BENCHMARK(BM_LandTileChange_PowerLossSafe)->Iterations(300);
BENCHMARK(BM_WriteRenameLandDoc_Fsync)->Iterations(300);

}  // namespace
}  // namespace zv
