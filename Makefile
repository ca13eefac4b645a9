# Two entry points: `make run` builds the program and starts it here,
# `make test` builds everything with sanitizers and runs every test.
# `make web` builds the web edition, a folder that opens in any browser.
# `make install` puts the program, its manual page, README, the workbench's
# full description (docs/WORKBENCH.md), teachers' guide, changelog, copyright
# and bash completion under PREFIX (and DESTDIR); `make package` makes a
# Debian package of the same files.
BUILD_DIR := build
TEST_DIR := build-test
FUZZ_DIR := build-fuzz
BENCH_DIR := build-bench
CLANG_DIR := build-clang
WEB_DIR := build-web
FUZZ_CXX ?= clang++-16
FUZZ_SECONDS ?= 300
# Only what the fuzz targets link is built with clang: the console and the backend.
FUZZ_TARGETS := number_reader_fuzz key_decoder_fuzz
MONKEY_KEYS ?= 1000000
MONKEY_BURSTS ?= 200
JOBS ?= $(shell nproc)
# The test build keeps line tables only (-g1): all a sanitizer's report
# needs, at less compiling than full debug information.
# End-to-end tests spend most of their time waiting on a pseudo-terminal,
# so ctest runs five tests a core.
TEST_JOBS ?= $(shell echo $$(( 5 * $(JOBS) )))
PREFIX ?= /usr/local
# One line per build step; a step's whole output only when it fails.
STEP := bash scripts/quiet-step $(BUILD_DIR)/step.log

.PHONY: all run test test-clang fuzz bench clean install package web

all: $(BUILD_DIR)/sortbench

$(BUILD_DIR)/sortbench: FORCE
	@bash scripts/install-deps build
	@$(STEP) "configuring $(BUILD_DIR)/" cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DSORTBENCH_TESTS=OFF
	@$(STEP) "building $(BUILD_DIR)/sortbench" cmake --build $(BUILD_DIR) -j $(JOBS) --target sortbench installed_docs

# Ctrl+C (status 255) is the user's way out, not a failure of the recipe.
run: $(BUILD_DIR)/sortbench
	@./$(BUILD_DIR)/sortbench || { status=$$?; [ $$status -eq 255 ] || exit $$status; }

# The same program in a web page: $(WEB_DIR)/sortbench-web/ opens from disk
# (index.html) or from any web server, and fetches nothing from elsewhere.
web:
	@bash scripts/install-deps web
	@$(STEP) "configuring $(WEB_DIR)/" emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release -DSORTBENCH_TESTS=OFF
	@$(STEP) "building $(WEB_DIR)/sortbench-web/" cmake --build $(WEB_DIR) -j $(JOBS)
	@echo "open $(WEB_DIR)/sortbench-web/index.html in a browser"

install: $(BUILD_DIR)/sortbench
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip

# sortbench_X.Y.Z_<arch>.deb in this folder, checked to hold the files that
# `make install` puts in place.
package: $(BUILD_DIR)/sortbench
	@bash scripts/install-deps package
	@rm -f $(BUILD_DIR)/package/*.deb
	@$(STEP) "packaging" cpack --config $(BUILD_DIR)/CPackConfig.cmake -B $(BUILD_DIR)/package
	@bash scripts/check-installed-files deb $(BUILD_DIR)/package/*.deb >/dev/null
	@cp $(BUILD_DIR)/package/*.deb .
	@echo "made $$(cd $(BUILD_DIR)/package && ls *.deb)"

test:
	@bash scripts/install-deps test
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DSORTBENCH_SANITIZE=ON -DSORTBENCH_TESTS=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(TEST_JOBS)

# The same tests built with clang and without sanitizers, so that the code
# builds and holds off the one compiler and the sanitized path as well.
test-clang:
	@bash scripts/install-deps test
	CXX=$(FUZZ_CXX) cmake -S . -B $(CLANG_DIR) -DCMAKE_BUILD_TYPE=Debug -DSORTBENCH_TESTS=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1
	cmake --build $(CLANG_DIR) -j $(JOBS)
	ctest --test-dir $(CLANG_DIR) --output-on-failure -j $(TEST_JOBS)

# Every fuzz target over its checked-in corpus, then the monkey test fed a
# million keys and the one through the terminal backend fed MONKEY_BURSTS
# bursts a seed. CI gives each target ten seconds and leaves the monkeys at
# the length they have among the tests; a plain `make fuzz` gives five
# minutes. SORTBENCH_SEED picks the monkeys' seed.
fuzz:
	@bash scripts/install-deps test
	CXX=$(FUZZ_CXX) cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSORTBENCH_TESTS=OFF -DSORTBENCH_FUZZ=ON -DFUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	ctest --test-dir $(FUZZ_DIR) --output-on-failure -j $(JOBS)
ifneq ($(MONKEY_KEYS),0)
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DSORTBENCH_SANITIZE=ON -DSORTBENCH_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS) --target monkey_tests backend_monkey_tests
	SORTBENCH_MONKEY_KEYS=$(MONKEY_KEYS) ./$(TEST_DIR)/tests/monkey_tests
	SORTBENCH_MONKEY_BURSTS=$(MONKEY_BURSTS) ./$(TEST_DIR)/tests/e2e/backend_monkey_tests
endif

# Measures the program beside a peer under a pseudo-terminal; prints one table.
# BENCH_BASELINE_REF, a commit (empty: none), is built too and measured in
# the same runs: by default the last one whose output went through curses.
# Then the web edition in headless Chromium, beside the least page of its
# shape: a second table (WEB_BENCH_ARGS: runs, presses, idle seconds).
BENCH_BASELINE_REF ?= cd27656
BASELINE_DIR := $(BENCH_DIR)/baseline-$(BENCH_BASELINE_REF)
WEB_MODULES := $(BENCH_DIR)/web-modules
$(WEB_MODULES)/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@mkdir -p $(WEB_MODULES)
	@cp $^ $(WEB_MODULES)/
	@$(STEP) "installing the page bench's node modules" npm ci --prefix $(WEB_MODULES) --no-audit --no-fund --ignore-scripts
bench: web
	@bash scripts/install-deps bench
	@$(MAKE) --no-print-directory $(WEB_MODULES)/node_modules/.package-lock.json
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DSORTBENCH_TESTS=OFF -DSORTBENCH_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
ifneq ($(BENCH_BASELINE_REF),)
	@test -d $(BASELINE_DIR)/src || { mkdir -p $(BASELINE_DIR)/src && git archive $(BENCH_BASELINE_REF) | tar -x -C $(BASELINE_DIR)/src; }
	cmake -S $(BASELINE_DIR)/src -B $(BASELINE_DIR)/build -DCMAKE_BUILD_TYPE=Release -DSORTBENCH_TESTS=OFF
	cmake --build $(BASELINE_DIR)/build -j $(JOBS) --target sortbench
endif
	BENCH_BASELINE=$(if $(BENCH_BASELINE_REF),$(abspath $(BASELINE_DIR))/build/sortbench) ./$(BENCH_DIR)/bench/bench $(BENCH_ARGS)
	NODE_PATH=$(abspath $(WEB_MODULES))/node_modules node bench/web_page.cjs $(WEB_DIR)/sortbench-web $(WEB_BENCH_ARGS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(CLANG_DIR) $(WEB_DIR)

.PHONY: FORCE
FORCE:
