# make run   – install what is missing, build and start the game
# make test  – install what is missing, build and run every test
PRESET ?= default
WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake --preset $(1) -DKNOBELFUX_WERROR=$(WERROR) >/dev/null

FUZZ_SECONDS ?= 60

.PHONY: run test setup build test-default test-asan test-fuzz bench simulation clean

setup:
	@bash scripts/setup.sh

build: setup
	@$(call CONFIGURE,default)
	cmake --build --preset default

run: build
	./build/default/ui/knobelfux

test-default: build
	ctest --preset default

test-asan: setup
	@$(call CONFIGURE,asan)
	cmake --build --preset asan
	ctest --preset asan

# The saved-game reader under libFuzzer for a bounded time: no crash, hang or leak.
test-fuzz: setup
	@$(call CONFIGURE,fuzz)
	cmake --build --preset fuzz
	rm -rf build/fuzz/korpus && mkdir -p build/fuzz/korpus
	./build/fuzz/fuzz/fuzz_spieldatei -max_total_time=$(FUZZ_SECONDS) -timeout=5 \
	  -dict=fuzz/spieldatei.dict build/fuzz/korpus fuzz/korpus
	@echo "fuzz_spieldatei: no crash, hang or leak in $(FUZZ_SECONDS) s"

test: test-fuzz test-asan test-default

bench: build
	./build/default/bench/knobelfux_bench
	./build/default/bench/knobelfux_bench_statistik

# The solver against every four-digit secret and 3000 six-digit ones; prints a table.
simulation: build
	./build/default/bench/knobelfux_simulation

clean:
	rm -rf build
