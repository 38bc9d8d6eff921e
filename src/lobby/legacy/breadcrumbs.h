#pragma once

#include <string>
#include <vector>

#include "ui/node.h"

namespace legacy {

struct BreadcrumbData {
    std::string title;
    ui::Action onClick{};
};

/// The trail above a panel: "선수단 > 김민준".
class BreadcrumbManager {
public:
    explicit BreadcrumbManager(ui::Node container);

    void Set(const std::vector<BreadcrumbData>& items);
    void Clear();

private:
    ui::Node container_;
};

}  // namespace legacy
