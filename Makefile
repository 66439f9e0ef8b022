# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands: `make run` and `make test`. Both install what is missing first.
MAKEFLAGS += --no-print-directory
JOBS := $(shell nproc)

.PHONY: run test test-sanitize bench fuzz lint install uninstall package package-test

# Configures the tree of preset $(1), with the cache settings $(2); quiet unless it fails. A tree
# made earlier by another generator is made afresh.
tree = $(if $(filter default,$(1)),build,build-$(1))
configure = { [ ! -f $(tree)/CMakeCache.txt ] || \
    grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(tree)/CMakeCache.txt || rm -rf $(tree); } && \
  { cmake --preset $(1) $(2) > build-$(1).configure.log 2>&1 || \
    { cat build-$(1).configure.log; exit 1; }; }

# The program alone: the executable, its modules and its cues.
run:
	@scripts/install-deps run
	@$(call configure,default)
	@cmake --build build --target zelvan -j $(JOBS)
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "Run 'make run' from a desktop session, or on a virtual screen: xvfb-run -a make run"; \
	  exit 1; \
	fi
	@build/bin/zelvan

test:
	@scripts/install-deps run test
	@$(call configure,default,-DBUILD_TESTING=ON)
	@cmake --build build -j $(JOBS)
	@ctest --test-dir build --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	@scripts/install-deps run test
	@$(call configure,sanitize)
	@cmake --build build-sanitize -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

bench:
	@scripts/install-deps run bench
	@$(call configure,default,-DZELVAN_BUILD_BENCHMARKS=ON)
	@cmake --build build -j $(JOBS)
	@bench/run build

# The fuzz targets, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, each
# run for FUZZ_RUNS inputs from the seed corpus in the repository; from FUZZ_SEED where one is
# given, so that a run can be repeated (CI gives one), else from a seed of the fuzzer's choosing.
FUZZ_RUNS ?= 2000000
FUZZ_SEED ?=
fuzz:
	@scripts/install-deps run fuzz
	@$(call configure,fuzz)
	@cmake --build build-fuzz --target settings_fuzz journal_fuzz programme_fuzz ends_fuzz \
	  leftout_fuzz heart_fuzz -j $(JOBS)
	@work=$$(mktemp -d) && trap 'rm -rf "$$work"' EXIT && \
	for target in settings journal programme ends leftout heart; do \
	  mkdir "$$work/$$target" && \
	  build-fuzz/fuzz/$${target}_fuzz -runs=$(FUZZ_RUNS) -max_len=4096 -print_final_stats=1 \
	    $(if $(FUZZ_SEED),-seed=$(FUZZ_SEED)) \
	    "$$work/$$target" tests/fuzz/$${target}_corpus || exit 1; \
	done

# Every file's copyright and licence, as the REUSE rules check them: each file's own header, or
# .reuse/dep5 for those that cannot carry one.
lint:
	@scripts/install-deps lint
	@reuse lint

# The program installed under PREFIX (the executable that keeps its settings in the user's
# configuration folder), and removed again exactly.
PREFIX ?= /usr/local
install:
	@scripts/install-deps run
	@$(call configure,install)
	@cmake --build build-install -j $(JOBS)
	@scripts/install install build-install $(PREFIX)

uninstall:
	@scripts/install uninstall build-install

# The Debian package, built by dpkg-buildpackage in PACKAGE_DIR from a copy of the source, with
# the suite run unless DEB_BUILD_OPTIONS says nocheck, and checked by lintian and
# hardening-check; package-test runs its autopkgtest against it, installed on this machine.
PACKAGE_DIR ?= build-package
package:
	@scripts/install-deps package
	@scripts/package build $(PACKAGE_DIR)

package-test:
	@scripts/install-deps package
	@scripts/package test $(PACKAGE_DIR)
