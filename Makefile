# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands. `make run` and `make test` set everything up on a fresh Debian machine.
BUILD ?= build
# Parallel jobs of the builds and of ctest: the limit make itself was given (make -j4 test, or -j4
# in MAKEFLAGS), else one per processor; JOBS=n overrides both. Expanded when a recipe runs, where
# MAKEFLAGS holds the -j.
MAKE_JOBS = $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS)))
JOBS ?= $(or $(MAKE_JOBS),$(shell nproc))
CMAKE_FLAGS ?=
ifeq ($(CI),true)
# CI also compiles the benchmarks (without running them), so they cannot quietly stop building.
CMAKE_FLAGS += -DVESK_WERROR=ON -DVESK_BUILD_BENCH=ON
endif

SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_TARGETS = fuzz_stars fuzz_cnames fuzz_conlines fuzz_files fuzz_dib fuzz_runfile \
	fuzz_examfile fuzz_paperlog

.PHONY: run test test-sanitize fuzz deps deps-run configure build clean format format-check bench \
	install package translations

# Only what the program needs, and only the program.
run: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DVESK_BUILD_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target vesk
	$(BUILD)/app/vesk

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Installs under PREFIX (and DESTDIR, for a staging folder), with the binary stripped.
PREFIX ?= /usr/local
DESTDIR ?=
install: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DVESK_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD) -j $(JOBS) --target vesk packaging_files
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --strip

# The Debian package, a release build of the program alone in its own folder, with Debian's
# hardening flags. PACKAGE_FLAGS passes build settings, such as -DVESK_HOMEPAGE_URL=... and
# -DVESK_CONTACT_EMAIL=...
PACKAGE_BUILD ?= build-package
PACKAGE_FLAGS ?=
package: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DVESK_BUILD_TESTS=OFF \
		-DCMAKE_INSTALL_PREFIX=/usr -DVESK_INSTALL_LICENSE=OFF $(PACKAGE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack

# Brings i18n/*.ts up to date with the texts in the sources.
translations: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target translations

# The whole suite built with AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer.
# Leaks that Qt and the libraries under it keep until exit are suppressed in tests/lsan.supp.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DVESK_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets in fuzz/, built with clang, each run for FUZZ_SECONDS.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DVESK_BUILD_FUZZ=ON -DVESK_BUILD_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

deps:
	scripts/install-deps test

deps-run:
	scripts/install-deps run

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DVESK_BUILD_TESTS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Release build of the benchmarks in its own folder; each runs repeatedly and reports medians.
# The repetitions of all benchmarks are interleaved, so that a busy spell of the machine does not
# fall on one side of a ratio only. Everything but the meteor's flight runs on Qt's offscreen
# platform, and the chart's benchmarks once more at scale 2 (a 3840 x 2160 device); the flight,
# paced in real time, runs on an X server (Xvfb, started here), where showing a step costs what
# it costs on a desktop. Last, the program's and the peer's memory at first paint, each on an X
# server of its own.
BENCH_BUILD ?= build-bench
BENCH_REPETITIONS ?= 10
BENCH_FLIGHT_REPETITIONS ?= 5
BENCH_FLAGS ?=
BENCH_RUN = --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVESK_BUILD_BENCH=ON \
		-DVESK_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target vesk_bench vesk vesk_peer
	cd $(BENCH_BUILD) && QT_QPA_PLATFORM=offscreen bench/vesk_bench \
		--benchmark_filter=-BM_MeteorFlight --benchmark_repetitions=$(BENCH_REPETITIONS) \
		$(BENCH_RUN) $(BENCH_FLAGS)
	cd $(BENCH_BUILD) && QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 bench/vesk_bench \
		--benchmark_filter='Redraw|Floor' --benchmark_repetitions=$(BENCH_REPETITIONS) \
		$(BENCH_RUN) $(BENCH_FLAGS)
	cd $(BENCH_BUILD) && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" \
		bench/vesk_bench --benchmark_filter=BM_MeteorFlight \
		--benchmark_repetitions=$(BENCH_FLIGHT_REPETITIONS) $(BENCH_RUN) $(BENCH_FLAGS)
	bash bench/first-paint-memory.sh $(BENCH_BUILD)/app/vesk $(BENCH_BUILD)/bench/vesk_peer

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails when a committed source file is not formatted as .clang-format says.
format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
