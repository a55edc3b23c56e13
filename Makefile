# The README's commands. `make run` and `make test` set everything up on a fresh Debian machine.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DVESK_WERROR=ON
endif

.PHONY: run test deps configure build clean format bench

run: build
	$(BUILD)/app/vesk

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Release build of the benchmarks in its own folder; each runs repeatedly and reports medians.
# The repetitions of all benchmarks are interleaved, so that a busy spell of the machine does not
# fall on one side of a ratio only.
BENCH_BUILD ?= build-bench
BENCH_REPETITIONS ?= 10
BENCH_FLAGS ?=
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVESK_BUILD_BENCH=ON \
		-DVESK_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target vesk_bench
	cd $(BENCH_BUILD) && QT_QPA_PLATFORM=offscreen bench/vesk_bench \
		--benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_enable_random_interleaving=true \
		--benchmark_report_aggregates_only=true \
		$(BENCH_FLAGS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
