# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# The instrumented builds, each in a folder of its own.
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
# make fuzz: seconds per target, and the targets (all when empty).
FUZZ_TIME ?= 60
FUZZ_TARGETS ?=
FUZZ_CXX ?= clang++-16

.PHONY: all setup configure build test run clean test-sanitize test-tsan fuzz

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	@scripts/run-main $(BUILD)

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer (no
# benchmarks). The dictionary work folder of $(BUILD) seeds its own. The two
# hot-key tests are left out: among the other tests under the sanitizers
# their virtual X servers at times never answer (alone they pass).
test-sanitize: setup
	@scripts/instrumented-build $(SANITIZE_BUILD) $(BUILD) address,undefined
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -E '_hot_key_test$$'

# The translation threads and the dictionary look-ups under ThreadSanitizer.
test-tsan: setup
	@scripts/instrumented-build $(TSAN_BUILD) $(BUILD) thread
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target sentence_tests dictionaries_tests
	@TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
	  ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS) -R '^(TranslationThread|ItemThreads|HtmlTranslation|DictionarySets|HeadwordLookup|HeadwordList)\.'

# Every fuzz target for FUZZ_TIME seconds (fuzz/README.md).
fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DVRK_FUZZ=ON -DVRK_BENCHMARKS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@fuzz/run-fuzz $(FUZZ_BUILD) $(FUZZ_TIME) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
