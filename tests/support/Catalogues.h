#pragma once
// Small catalogues for tests, so that expectations do not move when the game's
// authored pets and workers change.
#include <memory>

#include "game/data/WorkerDataAsset.h"
#include "game/pets/PetBaseDataAsset.h"

namespace zv::test {

// Land 0: Mole 1.2 (Low, 50), Bun 1.5 (Normal, 30), Shrew 0.8 (High, 20);
// land 1: Skink 1.5 (High, 60), Hopper 1.1 (Low, 40).
inline std::shared_ptr<PetBaseDataAsset> TestPets() {
  return PetBaseDataAsset::FromJson(R"({"petShopDatas":[
    {"texture":"t0","petDatas":[
      {"id":0,"landidx":0,"name":"Mole","buff":1.2,"rerity":0,"rate":50},
      {"id":1,"landidx":0,"name":"Bun","buff":1.5,"rerity":1,"rate":30},
      {"id":2,"landidx":0,"name":"Shrew","buff":0.8,"rerity":2,"rate":20}]},
    {"texture":"t1","petDatas":[
      {"id":0,"landidx":1,"name":"Skink","buff":1.5,"rerity":2,"rate":60},
      {"id":1,"landidx":1,"name":"Hopper","buff":1.1,"rerity":0,"rate":40}]}]})");
}

// Two lands of four workers: "A0".."A3" and "B0".."B3".
inline std::shared_ptr<WorkerDataAsset> TestWorkers() {
  std::string text = R"({"workerDatas":[)";
  for (int i = 0; i < 8; ++i) {
    const std::string name = std::string(1, static_cast<char>('A' + i / 4)) + std::to_string(i % 4);
    text += (i ? "," : "") + std::string(R"({"_landIdx":)") + std::to_string(i / 4) + R"(,"name":")" + name +
            R"(","description":"Digs )" + name + R"(.","_level":0,"_isBuildStone":false,"_hired":false})";
  }
  return WorkerDataAsset::FromJson(text + "]}");
}

}  // namespace zv::test
