# The front door. CMake does the building; see CMakePresets.json.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')

.PHONY: play test sanitize bench screenshots format lint tidy setup

play: build/release/build.ninja
	cmake --build --preset release --target pennantry
	build/release/pennantry

test: build/release/build.ninja
	cmake --build --preset release
	ctest --preset release --parallel $(JOBS)

sanitize: build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $(JOBS)

bench: build/release/build.ninja
	cmake --build --preset release --target pennantry_bench
	build/release/pennantry_bench

# Every screen the tests visit, once for each window size.
SCREENSHOT_WINDOWS = 1280x720 1920x1080

screenshots: build/release/build.ninja
	cmake --build --preset release
	rm -rf build/screenshots
	@failed=0; for window in $(SCREENSHOT_WINDOWS); do \
		mkdir -p build/screenshots/$$window; \
		PENNANTRY_WINDOW=$$window PENNANTRY_SCREENSHOTS=$(CURDIR)/build/screenshots/$$window \
			ctest --preset release --parallel $(JOBS) \
			--label-regex '^(ui|match_screen|frontend|lobby|app|journeys)$$' || failed=1; \
	done; exit $$failed

format: setup
	@clang-format -i $(SOURCES)

lint: setup
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check_layers

# Needs only the precompiled headers, which every file of the game and its tests starts from.
tidy: build/release/build.ninja
	cmake --build --preset release --target game_headers test_headers
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/release '^$(CURDIR)/(src|tests|tools|bench)/.*\.cpp$$'

setup:
	@tools/setup

build/%/build.ninja: | setup
	cmake --preset $*
