# The commands a new player or developer needs: `make run`, `make test`, `make install`, `make uninstall`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local
# CMake's progress lines stay; make's "Entering/Leaving directory" lines go.
MAKEFLAGS += --no-print-directory

.PHONY: setup configure build game run test bench bench-server install uninstall fuzz clean web test-web bench-web

setup:
	@./scripts/setup

configure:
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

# Everything: the game, the tools, the test binaries.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what the game needs (its tools and generated assets included), no test binary.
game: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target idle-rpg

run: setup game
	@./$(BUILD_DIR)/idle-rpg $(ARGS)

test: setup build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: setup configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target idle-rpg-bench
	./$(BUILD_DIR)/bench/idle-rpg-bench

# A fresh idle-rpg-server: GET /v1/time a second and latency (one keep-alive client, then wrk).
# `make bench-server CLUSTER=1`: saves of 200 players on one server and on three behind HAProxy.
bench-server: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target idle-rpg-server idle-rpg-server-bench idle-rpg-server-save-bench
	./scripts/bench-server $(BUILD_DIR) $(or $(SECONDS_BENCH),3) $(if $(CLUSTER),--cluster)

# The list of what was installed is kept apart from CMake's own manifest, which the install test rewrites.
install: setup game
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@cp $(BUILD_DIR)/install_manifest.txt $(BUILD_DIR)/installed-files.txt

uninstall:
	@./scripts/uninstall $(BUILD_DIR)/installed-files.txt

# Fuzzes every reader of outside input for SECONDS each, all at once, with clang's libFuzzer and the
# address and undefined-behaviour sanitizers; an input that crashes is kept under fuzz/corpus/.
FUZZ_BUILD_DIR ?= build-fuzz
SECONDS ?= 60
FUZZ_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DIDLE_RPG_FUZZ=ON \
	-DIDLE_RPG_BUILD_TESTS=OFF -DIDLE_RPG_BUILD_BENCH=OFF \
	-DIDLE_RPG_WERROR=OFF -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined \
	"-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

fuzz:
	@./scripts/setup fuzz
	@cmake -S . -B $(FUZZ_BUILD_DIR) $(FUZZ_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_targets
	@./fuzz/run-fuzz.sh $(FUZZ_BUILD_DIR) $(SECONDS)

clean:
	rm -rf $(BUILD_DIR)

# The browser build: WebAssembly from Debian's emscripten over libraries scripts/setup-web builds
# from Debian's sources (once, into a cache outside the checkout), the generated assets from the
# native build, and a static site in $(WEB_BUILD_DIR)/site that idle-rpg-server --web serves.
WEB_BUILD_DIR ?= build-web
WEB_JOBS ?= 3
export NODE_PATH := /usr/share/nodejs

web: setup
	@JOBS=$(WEB_JOBS) ./scripts/setup-web
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target generated_assets
	@emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DIDLE_RPG_WERROR=OFF \
		-DIDLE_RPG_WEB_PREFIX=$$(./scripts/setup-web --prefix) \
		-DIDLE_RPG_GENERATED_DIR=$(abspath $(BUILD_DIR))/generated >/dev/null
	@cmake --build $(WEB_BUILD_DIR) -j $(WEB_JOBS) --target idle-rpg
	@./web/build-site $(WEB_BUILD_DIR) $(BUILD_DIR)

# BM_BattleFrame's battle in WebAssembly (node), beside the native benchmark's figure.
bench-web: web
	@cmake --build $(WEB_BUILD_DIR) -j $(WEB_JOBS) --target idle-rpg-battle-node
	@node --no-experimental-fetch $(WEB_BUILD_DIR)/idle-rpg-battle-node.js
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target idle-rpg-bench
	@./$(BUILD_DIR)/bench/idle-rpg-bench --benchmark_filter='BM_BattleFrame/(10|100)/' | grep BM_BattleFrame

# The browser build played in Debian's Chromium, headless, at two phone sizes (web/test/).
test-web: web
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target idle-rpg-server
	@./web/test/run $(WEB_BUILD_DIR) $(BUILD_DIR)
