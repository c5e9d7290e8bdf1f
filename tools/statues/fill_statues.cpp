// fill_statues: writes every land's monument point list from its model.
//
//   build/tools/statues/fill_statues            # assets/DataAssets/Status{n}Data.json for n = 1..8
//   build/tools/statues/fill_statues --fit      # only prints the piece size that meets each model's "pieces"
//
// The lists are committed; a test checks that each is what this tool makes of
// the committed model, so change a model, run the tool, commit both.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Resources.h"
#include "game/data/GameFormula.h"
#include "tools/statues/StatueFiller.h"

int main(int argc, char** argv) {
  using namespace zv;
  const bool fit = argc > 1 && std::strcmp(argv[1], "--fit") == 0;
  if (argc > 2 || (argc == 2 && !fit)) {
    std::fprintf(stderr, "usage: %s [--fit]\n", argv[0]);
    return 2;
  }
  int failed = 0;
  for (int land = 0; land < GameFormula::kLandCount; ++land) {
    const content::StatueModel model = content::StatueModel::Load(land);
    if (model.parts.empty()) {
      ++failed;
      continue;
    }
    if (fit) {
      const float size = tools::FitPieceSize(model, model.pieces);
      std::printf("land %d (%s): pieceSize %.4f gives %zu of %d pieces\n", land + 1, model.animal.c_str(),
                  static_cast<double>(size), tools::FillStatue(model, size).posList.size(), model.pieces);
      continue;
    }
    const StatusData data = tools::FillStatue(model);
    const std::string path = Resources::AssetPath(StatusData::ResourcePath(land) + ".json");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data.ToJson();
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failed;
      continue;
    }
    std::printf("land %d (%s): %zu pieces of %.4f -> %s\n", land + 1, model.animal.c_str(), data.posList.size(),
                static_cast<double>(data.scaler), path.c_str());
  }
  return failed == 0 ? 0 : 1;
}
