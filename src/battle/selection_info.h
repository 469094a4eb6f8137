// What the fighter and enemy selections say of the item under the cursor: a fighter's speeds,
// shot power, bombs, laser and options as its file gives them; an enemy's best score and whether
// it has been defeated. Drawn under the grid (and under the name when that is below the grid).
#pragma once

#include <string>
#include <vector>

#include "design/design_data.h"

// The words of the lines (select1.. of a design's texts.txt).
enum SelectTextId {
    kSelectSpeed,
    kSelectFocus,
    kSelectPower,
    kSelectBombs,
    kSelectLaser,
    kSelectOptions,
    kSelectYes,
    kSelectNo,
    kSelectBest,
    kSelectDefeated,
    kSelectNotDefeated,
    kSelectTextCount,
};
// Shift-JIS: the current design's own or the built-in one; "" for any other id.
const char* SelectText(int id);

// The lines for item `item` of selection screen `screen` (kBlockFighter, kBlockEnemy), Shift-JIS;
// none for the music screen or an item outside the list.
std::vector<std::string> SelectionInfoLines(int screen, int item);

// Draws them below the grid of `block`.
void DrawSelectionInfo(int screen, int item, const SelectionBlock& block);
