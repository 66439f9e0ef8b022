# The two commands: `make run` and `make test`. Both install what is missing first.
MAKEFLAGS += --no-print-directory
BUILD := build
JOBS := $(shell nproc)

.PHONY: run test test-sanitize bench build deps fuzz install package

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD).configure.log || { cat $(BUILD).configure.log; exit 1; }
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "Run 'make run' from a desktop session, or on a virtual screen: xvfb-run -a make run"; \
	  exit 1; \
	fi
	@$(BUILD)/bin/zelvan

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE := -O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined
test-sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" -DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE)" \
	  > build-sanitize.configure.log || { cat build-sanitize.configure.log; exit 1; }
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	@bench/run $(BUILD)

# The fuzz targets, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, each
# run for FUZZ_RUNS inputs from the seed corpus in the repository.
FUZZ_RUNS ?= 2000000
FUZZ_FLAGS := -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer
fuzz:
	@scripts/install-deps fuzz
	@cmake -S . -B build-fuzz -DZELVAN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
	  > build-fuzz.configure.log || { cat build-fuzz.configure.log; exit 1; }
	@cmake --build build-fuzz --target settings_fuzz journal_fuzz -j $(JOBS)
	@work=$$(mktemp -d) && trap 'rm -rf "$$work"' EXIT && \
	for target in settings journal; do \
	  mkdir "$$work/$$target" && \
	  build-fuzz/fuzz/$${target}_fuzz -runs=$(FUZZ_RUNS) -max_len=4096 -print_final_stats=1 \
	    "$$work/$$target" tests/fuzz/$${target}_corpus || exit 1; \
	done

# The program installed under PREFIX (the executable that keeps its settings in the user's
# configuration folder), and the Debian package of it, zelvan_1.4_amd64.deb, in this folder.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	@cd $(BUILD) && cpack -G DEB > cpack.log || { cat cpack.log; exit 1; }
	@cp $(BUILD)/zelvan_*.deb .
	@ls zelvan_*.deb
