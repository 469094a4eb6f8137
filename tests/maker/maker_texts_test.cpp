// The maker's help lines against the keys a design's texts.txt gives them by.
#include "maker/maker_texts.h"

#include <gtest/gtest.h>

#include "design/design_texts.h"
#include "maker/maker_rows.h"

namespace {

// A row added to or taken from a stage must move its stage's key count (maker_shot1..) with it,
// or a design's text would land on the wrong row or on none.
TEST(MakerTexts, EveryRowWithAHelpLineHasAKeyAndNoOtherRowHasOne) {
    for (int stage = 0; stage < kMakerStages; stage++) {
        int with_help = 0;
        for (int step = 0; step < MakerRowCount(stage); step++) {
            const MakerRow* row = MakerRowAt(stage, step);
            ASSERT_NE(row, nullptr);
            if (row->help == nullptr) continue;
            EXPECT_EQ(step, with_help) << "stage " << stage << ": the rows with help come first";
            with_help++;
        }
        EXPECT_EQ(with_help, kMakerHelpLines[stage]) << "stage " << stage;
    }
}

}  // namespace
