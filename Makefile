# Two entry points for a fresh Debian machine:
#   make play   installs what is needed, builds the game and its asset pack, and
#               starts the game in a window
#   make test   installs what is needed, builds everything, and runs every test
#               (plain and ASan/UBSan), then the quick soak
# JOBS=N builds, tests and soaks with N jobs (default: every core).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=

.PHONY: setup configure build play test test-plain test-asan soak-quick soak bench clean

setup:
	./scripts/setup

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game and its asset pack only: the tests and the benchmarks wait for make test.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target velmora
	$(BUILD)/velmora $(ARGS)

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
	JOBS=$(JOBS) BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) ./scripts/soak --quick

soak: build
	JOBS=$(JOBS) BUILD=$(BUILD) ./scripts/soak

test: test-asan test-plain soak-quick

bench: build
	./scripts/bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
