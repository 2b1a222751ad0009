# The two commands a new player or developer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: setup configure build run test bench clean

setup:
	@./scripts/setup

configure:
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: setup build
	./$(BUILD_DIR)/idle-rpg $(ARGS)

test: setup build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: setup configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target idle-rpg-bench
	./$(BUILD_DIR)/bench/idle-rpg-bench

clean:
	rm -rf $(BUILD_DIR)
