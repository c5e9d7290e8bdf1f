#pragma once
// The start-up scene (build index 0): the ad and analytics services, which stay
// for the whole run, and GameInit, which lets the game scene in.
namespace zv::content {

void BuildStartupScene();

}  // namespace zv::content
