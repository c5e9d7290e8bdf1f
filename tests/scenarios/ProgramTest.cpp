// The program as a player or a tool starts it: command line, headless run, report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/LogFile.h"
#include "app/Program.h"
#include "engine/core/Debug.h"
#include "engine/render/Png.h"
#include "game/data/SaveTransfer.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Runs the whole program inside the test process and hands back its exit code, which the tests
// compare: 0 for success, 1 for a picture that can't be written, 2 for refused input. Callers pass
// only the options, so the program name is put in front as argv[0]. The pointers in argv borrow
// from the strings in args, so args must not change once they are gathered; being a by-value copy,
// it lives until RunProgram returns.
int RunZorvalune(std::vector<std::string> args) {
  args.insert(args.begin(), "zorvalune");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return zv::app::RunProgram(static_cast<int>(argv.size()), argv.data());
}

using zv::test::TempDir;
}  // namespace

TEST(Program, HeadlessRunWritesTheReport) {
  TempDir dir;
  const fs::path report = dir / "report.json";
  // The data folder is named but not created here, so that the directory check below proves the
  // run made it.
  ASSERT_EQ(RunZorvalune({"--headless", "--fast", "--frames", "600", "--seed", "1", "--data-dir",
                          (dir / "data").string(), "--report", report.string()}),
            0);
  std::ifstream in(report);
  const auto r = nlohmann::json::parse(in);
  EXPECT_EQ(r["frames"], 600);
  // A fast run steps a fixed 1/60 s a frame whatever the real time taken: 600 frames / 60 = 10 s.
  EXPECT_NEAR(r["simSeconds"].get<double>(), 10.0, 1e-3);
  EXPECT_GE(r["wallSeconds"].get<double>(), 0.0);
  EXPECT_TRUE(fs::is_directory(dir / "data")) << "the data directory is made when missing";

  // Where the frames went: every member tools read, plausible for a headless run.
  const auto& perf = r["perf"];
  const int loads = perf["sceneLoads"]["count"];
  EXPECT_EQ(loads, 2) << "the start-up scene and the game scene";
  // With two scene loads among the 600 frames, 598 remain for the statistics.
  EXPECT_EQ(perf["frames"].get<int>(), 600 - loads) << "frames that load a scene are counted apart";
  for (const char* spread : {"frameMs", "allocsPerFrame", "drawCalls", "triangles"}) {
    ASSERT_TRUE(perf.contains(spread)) << spread;
    EXPECT_GE(perf[spread]["mean"].get<double>(), 0.0) << spread;
    EXPECT_GE(perf[spread]["max"].get<double>(), perf[spread]["mean"].get<double>()) << spread;
  }
  // (The 99th percentile may lie below the mean: one slow frame on a busy machine lifts the mean alone.)
  EXPECT_GT(perf["frameMs"]["p99"].get<double>(), 0.0);
  EXPECT_LE(perf["frameMs"]["p99"].get<double>(), perf["frameMs"]["max"].get<double>());
  // The lower threshold's count takes in each frame that also passes the higher one, so it can be
  // equal but not smaller.
  EXPECT_GE(perf["framesOver05ms"].get<int>(), perf["framesOver1ms"].get<int>());
  EXPECT_GE(perf["framesOver1ms"].get<int>(), 0);
  EXPECT_EQ(perf["drawCalls"]["max"], 0) << "headless without a picture draws nothing";
  for (const char* stage : {"input", "physics", "hooks", "routines", "animation", "renderPrep", "draw"}) {
    ASSERT_TRUE(perf["stagesMs"].contains(stage)) << stage;
    EXPECT_GE(perf["stagesMs"][stage]["mean"].get<double>(), 0.0) << stage;
    EXPECT_GE(perf["stagesMs"][stage]["p99"].get<double>(), 0.0) << stage;
  }
  EXPECT_GT(perf["stagesMs"]["physics"]["mean"].get<double>(), 0.0) << "physics steps every frame";
  EXPECT_GT(perf["saves"]["count"].get<int>(), 0) << "the launch count and the first records are saved";
  EXPECT_GE(perf["saves"]["slowestMs"].get<double>(), 0.0);
  EXPECT_GT(perf["peakRssMB"].get<double>(), 1.0);
}

TEST(Program, SecondsLimitTheRun) {
  TempDir dir;
  const fs::path report = dir / "r.json";
  ASSERT_EQ(
      RunZorvalune({"--headless", "--fast", "--seconds", "2", "--data-dir", dir.path(), "--report", report.string()}),
      0);
  std::ifstream in(report);
  // 2 s at 60 frames a second gives 120 frames, the same fixed step as in a run limited by frames.
  EXPECT_EQ(nlohmann::json::parse(in)["frames"], 120);
}

TEST(Program, BadCommandLinesExitWithTwo) {
  // Each entry is a complete command line. The two limits --seconds and --frames are valid alone
  // but refused together, and 18446744073709551616 is 2^64, one more than the largest seed.
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"},
      {"--frames", "-3"},
      {"--frames", "ten"},
      {"--seconds", "1", "--frames", "2"},
      {"--seed", "x"},
      {"--remote-config", "/no/such/file.json"},
      {"--ads", "fill=2"},
      {"--ads", "often"},
      // A seed that is not 0..2^64-1 in digits gives no repeatable run.
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--seed", "1e23"},
      {"--seed", ""},
      {"--seed", "+5"},
      {"--seed", "100000000000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(RunZorvalune(c), 2) << c[0];
  EXPECT_EQ(RunZorvalune({"--help"}), 0);
}

// 18446744073709551615 is 2^64-1, the upper edge of the range; the next number up is among the
// refused seeds above.
TEST(Program, TheLargestSeedIsAccepted) {
  TempDir dir;
  EXPECT_EQ(RunZorvalune(
                {"--headless", "--fast", "--frames", "1", "--seed", "18446744073709551615", "--data-dir", dir.path()}),
            0);
}

TEST(Program, SettingsFilesThatCannotBeReadAreSkippedWithALine) {
  TempDir dir;
  // The temporary folder itself serves as the data directory, so this entry lies right where the
  // program looks for its settings.
  fs::create_directories(dir / "services.json");  // a folder where the file should be
  EXPECT_EQ(RunZorvalune({"--headless", "--fast", "--frames", "30", "--data-dir", dir.path()}), 0);
}

TEST(Program, HeadlessScreenshotIsTheLastFrameAndChangesNothingElse) {
  TempDir dir;
  const fs::path shot = dir / "last.png", plain = dir / "plain.json", pictured = dir / "pictured.json";
  const std::vector<std::string> common = {"--headless", "--fast", "--frames", "120", "--seed", "7"};
  // Both runs share the seed and the options, but each gets its own data directory; with a shared
  // one the second run would start from the first one's save and the reports would differ.
  auto run = [&](const fs::path& data, const fs::path& report, bool picture) {
    std::vector<std::string> args = common;
    for (const std::string& a : {std::string("--data-dir"), data.string(), std::string("--report"), report.string()})
      args.push_back(a);
    if (picture) args.insert(args.end(), {"--screenshot", shot.string()});
    return RunZorvalune(args);
  };
  ASSERT_EQ(run(dir / "a", plain, false), 0);
  ASSERT_EQ(run(dir / "b", pictured, true), 0);
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(zv::ReadPng(shot.string(), w, h, rgba));
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // Drawing is an observer: the run itself is the same with or without a picture.
  std::ifstream a(plain), b(pictured);
  auto ra = nlohmann::json::parse(a), rb = nlohmann::json::parse(b);
  // The loop goes over pointers so that the erasures change ra and rb themselves and not copies.
  for (auto* r : {&ra, &rb}) {  // how long things took, and the wall-clock second each began, are not part of the run
    r->erase("wallSeconds");
    r->erase("perf");
    (*r)["profile"].erase("lastLogin");
  }
  EXPECT_EQ(ra, rb);
  // The command line is well formed and the run takes place, so the failed write of the picture
  // ends in 1, not in the 2 of a bad command line.
  EXPECT_EQ(RunZorvalune({"--headless", "--fast", "--frames", "1", "--data-dir", (dir / "c").string(), "--screenshot",
                          (dir / "no" / "such" / "dir.png").string()}),
            1);
}

namespace {
// The saved game of `data` as the report tells it (nothing is played or saved).
nlohmann::json SavedGame(const fs::path& data) {
  // The report lies beside the data folder and carries its name, "a" giving "a-report.json", so
  // reports of several folders don't overwrite each other and the folder under test gains no extra
  // file.
  const fs::path report = data.parent_path() / (data.filename().string() + "-report.json");
  EXPECT_EQ(RunZorvalune({"--headless", "--frames", "0", "--data-dir", data.string(), "--report", report.string()}), 0);
  std::ifstream in(report);
  const nlohmann::json r = nlohmann::json::parse(in);
  // Just the saved state is kept; timings and other members that differ from run to run would
  // spoil the comparisons.
  return {{"profile", r["profile"]}, {"lands", r["lands"]}};
}

// Binary mode keeps the bytes as they are, and the empty braces stand for the end-of-stream
// iterator. A file that can't be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The unnamed stream closes at the end of the statement, so the text is on disk before the next
// run reads it. An existing file is replaced, which lets one name serve a series of cases.
void WriteAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
}  // namespace

TEST(Program, ASaveExportedAndImportedIntoANewDirectoryPlaysOnTheSame) {
  TempDir dir;
  const fs::path a = dir / "a", b = dir / "b", file = dir / "save.json";
  ASSERT_EQ(
      RunZorvalune({"--headless", "--fast", "--autoplay", "--seconds", "120", "--seed", "3", "--data-dir", a.string()}),
      0);
  ASSERT_EQ(RunZorvalune({"--data-dir", a.string(), "--export-save", file.string()}), 0);
  ASSERT_EQ(RunZorvalune({"--data-dir", b.string(), "--import-save", file.string()}), 0);
  // Taken before the second import, which writes into this same folder.
  const nlohmann::json played = SavedGame(a);
  // A level of at least 2 shows that the automatic play got somewhere; otherwise two untouched
  // saves would compare equal and prove nothing.
  EXPECT_GE(played["profile"]["level"].get<int>(), 2);
  EXPECT_EQ(SavedGame(b), played);
  // Importing over a played save keeps that one beside the store.
  ASSERT_EQ(RunZorvalune({"--data-dir", a.string(), "--import-save", file.string()}), 0);
  int kept = 0;
  // rfind with position 0 tests for a prefix, and each match adds 1. Folder a has been imported
  // into once, hence one kept file.
  for (const auto& e : fs::directory_iterator(a))
    kept += e.path().filename().string().rfind("prefs.before-import-", 0) == 0;
  EXPECT_EQ(kept, 1);
}

TEST(Program, ADamagedTamperedForeignOrHostileSaveIsRefusedAndChangesNothing) {
  TempDir dir;
  const fs::path data = dir / "data", good = dir / "good.json";
  ASSERT_EQ(RunZorvalune(
                {"--headless", "--fast", "--autoplay", "--seconds", "60", "--seed", "5", "--data-dir", data.string()}),
            0);
  ASSERT_EQ(RunZorvalune({"--data-dir", data.string(), "--export-save", good.string()}), 0);
  const std::string text = ReadAll(good);
  const nlohmann::json before = SavedGame(data);

  // A hostile document under a correct checksum: only the readers can tell.
  const std::string hostileEntries = R"([{"key":"user.dat","text":"{\"level\":1e39,\"gem\":-5}"}])";
  const std::string hostile = R"({"format":"zorvalune-save","version":1,"entries":)" + hostileEntries +
                              R"(,"checksum":")" + zv::SaveTransfer::Checksum(hostileEntries) + "\"}";
  std::string tampered = text;
  // The player's record is JSON inside a JSON string, so its quotes appear as \" in the file and
  // the searched text is 10 characters long. Putting a 9 before the number turns level 2 into 92
  // while the old checksum stays. If the text were not found, replace would throw.
  tampered.replace(tampered.find("\\\"level\\\":"), 10, "\\\"level\\\":9");  // level 9x: a hand edit
  std::string wrongVersion = text;
  // The entries and their checksum stay as exported, so only the version number can get this one
  // refused.
  wrongVersion.replace(wrongVersion.find("\"version\":1"), 11, "\"version\":2");
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"truncated", text.substr(0, text.size() / 2)},
      {"tampered", tampered},
      {"wrong version", wrongVersion},
      {"hostile", hostile},
      {"not a save", R"({"user.dat": "{}"})"},
      {"empty", ""},
  };
  for (const auto& [name, content] : cases) {
    const fs::path file = dir / "bad.json";
    WriteAll(file, content);
    EXPECT_EQ(RunZorvalune({"--data-dir", data.string(), "--import-save", file.string()}), 2) << name;
  }
  EXPECT_EQ(RunZorvalune({"--data-dir", data.string(), "--import-save", (dir / "missing.json").string()}), 2);
  EXPECT_EQ(RunZorvalune({"--data-dir", data.string(), "--import-save", dir.path()}), 2) << "a folder";
  // Compared once after all the refused imports, so a change made by any of them would show here.
  EXPECT_EQ(SavedGame(data), before);
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_NE(e.path().filename().string().rfind("prefs.before-import-", 0), 0u) << "nothing was replaced";
}

TEST(Program, HelpLinesUpItsOptionsAndTellsTheControlsAndWhereTheSaveIs) {
  std::ostringstream out;
  // The output is caught by swapping the stream's buffer. It must be put back before out goes
  // away, or cout would write into a destroyed buffer; the checks therefore wait until after the
  // swap back.
  std::streambuf* was = std::cout.rdbuf(out.rdbuf());
  const int code = RunZorvalune({"--help"});
  std::cout.rdbuf(was);
  EXPECT_EQ(code, 0);
  const std::string help = out.str();
  std::istringstream lines(help);
  int options = 0;
  for (std::string line; std::getline(lines, line);) {
    // Option lines are indented by two spaces and start with a dash. The search from index 2 skips
    // that indent and finds the gap after the option, and the description must then begin at index
    // 30.
    if (line.rfind("  -", 0) != 0) continue;
    ++options;
    // The option and its argument, then the description in its own column.
    EXPECT_EQ(line.find_first_not_of(' ', line.find("  ", 2)), 30u) << line;
  }
  // Guards the loop above, which would pass without checking anything if no line matched.
  EXPECT_GT(options, 15);
  EXPECT_NE(help.find("Controls:"), std::string::npos);
  EXPECT_NE(help.find("~/.local/share/zorvalune"), std::string::npos);
}

TEST(Program, TheGamesLogLinesGoToAFileInTheDataFolderAndTheTerminalShowsOnlyWarnings) {
  TempDir dir;
  // An optimised build's start-up switches informational lines off for the
  // process; this run starts with them on, as a first run does.
  const bool infoWasOn = zv::Debug::Passes(zv::LogLevel::Info);
  zv::Debug::SetLevelEnabled(zv::LogLevel::Info, true);
  // A writable array, because mkstemp replaces the X's in place with the name it chose.
  char path[] = "/tmp/zv-stderr-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  // Empties what is buffered before the descriptor changes, so earlier text isn't caught in the
  // file; the second flush does the same for the run's own text before the terminal returns.
  std::fflush(stderr);
  // Keeps a second descriptor to the real error output, the only way back once dup2 has replaced
  // it.
  const int terminal = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  const int code = RunZorvalune({"--headless", "--fast", "--frames", "30", "--data-dir", (dir / "data").string()});
  std::fflush(stderr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(file);
  EXPECT_EQ(code, 0);
  auto read = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  zv::Debug::SetLevelEnabled(zv::LogLevel::Info, infoWasOn);
  const std::string shown = read(path), logged = read(dir / "data" / "zorvalune.log");
  fs::remove(path);
  // The sound device's line comes with every run (the services' start-up lines once a process).
  EXPECT_EQ(shown.find("Audio: playing through"), std::string::npos) << shown;
  EXPECT_NE(logged.find("Audio: playing through"), std::string::npos) << logged;
}

TEST(Program, TheLogFileStaysBoundedByTurningOver) {
  TempDir dir;
  {
    // The block ends the log's life before the files are looked at.
    zv::app::LogFile log(dir.path());
    const std::string line(1000, 'x');
    // Far more than one file may hold, so the log has to turn over at least once and leave the
    // ".1" file.
    for (int i = 0; i < 2600; ++i) log.Write(zv::LogLevel::Info, line);  // 2.6 MB written
  }
  const fs::path file = dir / zv::app::LogFile::kName;
  ASSERT_TRUE(fs::exists(file));
  ASSERT_TRUE(fs::exists(file.string() + ".1"));
  EXPECT_LE(fs::file_size(file), zv::app::LogFile::kMaxBytes);
  // The older file may pass the limit by the last line it took: 1000 characters, with 100 bytes to
  // spare for what is written around them.
  EXPECT_LE(fs::file_size(file.string() + ".1"), zv::app::LogFile::kMaxBytes + 1100);
}
