#pragma once

/// The title screen.
void BuildMainMenuScene();
