#pragma once

/// Sets up what lasts the whole run, registers every scene and loads the first.
void StartGame();
