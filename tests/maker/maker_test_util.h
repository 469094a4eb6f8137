// What the maker tests share: a screen fixture game folder with a sample.ini of known names,
// the samples loaded and the maker's state reset, and Scene 3 current.
#pragma once

#include <string>

#include "core/scene.h"
#include "design/design_loader.h"
#include "maker/maker_preview.h"
#include "maker/maker_state.h"
#include "maker/sample_loader.h"
#include "screens/screen_test_util.h"
#include "test_util.h"

namespace maker_test {

// 144 lines: jiki=body<row>_<colour>.png, solid<c>, beam<c>, bomb, laser<w>_<c>, bottom<w>_<c>,
// top<w>_<c>, option<i>.
inline std::string SampleIni() {
    std::string text;
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 10; c++) {
            text += "jiki=s/body" + std::to_string(r) + "_" + std::to_string(c) + ".png\n";
        }
    }
    for (int c = 0; c < 10; c++) text += "solid=s/solid" + std::to_string(c) + ".png\n";
    for (int c = 0; c < 10; c++) text += "beam=s/beam" + std::to_string(c) + ".png\n";
    text += "bomb=s/bomb.png\n";
    for (int w = 0; w < 3; w++) {
        const std::string ws = std::to_string(w);
        for (int c = 0; c < 10; c++)
            text += "laser=s/laser" + ws + "_" + std::to_string(c) + ".png\n";
        for (int c = 0; c < 10; c++)
            text += "bottom=s/bottom" + ws + "_" + std::to_string(c) + ".png\n";
        for (int c = 0; c < 10; c++) text += "top=s/top" + ws + "_" + std::to_string(c) + ".png\n";
    }
    for (int i = 0; i < 3; i++) text += "option=s/option" + std::to_string(i) + ".png\n";
    return text;
}

class MakerTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        test::WriteFile(Path("data/load/sample.ini"), SampleIni());
        ASSERT_TRUE(LoadSamples());
        CurrentDesign().making.side = 0;
        SetScene(kSceneMaker);
        SoundsPlayed();
    }
    static MakerState& M() { return Maker(); }
    // Places the cursor directly (the cursor moves are tested on their own).
    static void At(int stage, int step) {
        M().stage = stage;
        M().step = step;
    }
};

}  // namespace maker_test
