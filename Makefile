# Two entry points: `make run` builds the program and starts it here,
# `make test` builds everything with sanitizers and runs every test.
BUILD_DIR := build
TEST_DIR := build-test
JOBS ?= $(shell nproc)

.PHONY: all run test deps clean

all: $(BUILD_DIR)/sortbench

deps:
	@bash scripts/install-deps

$(BUILD_DIR)/sortbench: deps FORCE
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSORTBENCH_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target sortbench

run: $(BUILD_DIR)/sortbench
	./$(BUILD_DIR)/sortbench

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DSORTBENCH_SANITIZE=ON -DSORTBENCH_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR)

.PHONY: FORCE
FORCE:
