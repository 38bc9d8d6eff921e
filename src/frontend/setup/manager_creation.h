#pragma once

#include "ui/node.h"

namespace ModeSelectController {

/// The form for a new manager. `created` runs once his profile is stored and the form is gone.
void ShowManagerCreation(ui::Node canvas, ui::Action created);

}  // namespace ModeSelectController
