#pragma once

/// The mode screen, over which the start choice, the save list and the career's set-up open.
void BuildModeSelectScene();

namespace ModeSelectController {

/// Makes the next visit to the scene begin with the choice between a new game and a saved one.
void OpenStartChoiceOnLoad();

}  // namespace ModeSelectController
