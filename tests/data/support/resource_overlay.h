#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/files.h"
#include "core/resources.h"

/// While it lives, files written through it take the place of the packaged ones.
class ResourceOverlay {
public:
    ResourceOverlay() { Resources::UseOverlay(folder_); }
    ~ResourceOverlay() { Resources::UseOverlay({}); }
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    void Write(std::string_view path, std::string_view text) const {
        const Files::Path file = folder_ / path;
        ASSERT_TRUE(Files::CreateFolders(file.parent_path()));
        ASSERT_TRUE(Files::WriteAtomically(file, text));
    }

private:
    Files::Path folder_ = Files::DataFolder() / "overlay";
};
