# Two entry points for a fresh Debian machine:
#   make play   installs what is needed, builds, and starts the game in a window
#   make test   installs what is needed, builds, and runs every test (plain and ASan/UBSan)
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=

.PHONY: setup build play test test-plain test-asan soak-quick soak bench clean

setup:
	./scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/velmora $(ARGS)

test-plain: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The quick whole-game soak, after both builds: one difficulty per stage, the
# spell cards, ten minutes of boss rush, and one game played alike by both.
soak-quick: test-asan test-plain
	BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) ./scripts/soak --quick

soak: build
	BUILD=$(BUILD) ./scripts/soak

test: test-asan test-plain soak-quick

bench: build
	./scripts/bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
