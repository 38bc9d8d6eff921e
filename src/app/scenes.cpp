#include "app/scenes.h"

#include "core/color.h"
#include "ui/scene.h"

namespace {

void BuildTitle() {
    ui::AddCanvas("Title")
        .AddPanel("Background", Color::Hex(0x0A120F))
        .AddText("Name", "PENNANTRY", {.size = 96.0f, .bold = true, .align = ui::kCenter});
}

}  // namespace

void StartGame() {
    ui::RegisterScene("Title", BuildTitle);
    ui::LoadScene("Title");
}
