# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# make run   – install what is missing, build and start the game
# make test  – install what is missing, build and run every test
PRESET ?= default
WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake --preset $(1) -DKNOBELFUX_WERROR=$(WERROR) >/dev/null

FUZZ_SECONDS ?= 60

.PHONY: run test setup build test-default test-asan test-fuzz bench simulation soak clean beweis

setup:
	@bash scripts/setup.sh

build: setup
	@$(call CONFIGURE,default)
	cmake --build --preset default

# Only the program and what it loads (its help module and pages): the first game does not
# wait for the tests, the benchmarks and the proof tools.
run: setup
	@$(call CONFIGURE,default)
	cmake --build --preset default --target knobelfux
	./build/default/ui/knobelfux

test-default: build
	ctest --preset default

test-asan: setup
	@$(call CONFIGURE,asan)
	cmake --build --preset asan
	ctest --preset asan

# The saved-game reader, the settings file reader and the statistics' reading under
# libFuzzer, FUZZ_SECONDS in all (a third each): no crash, hang or leak.
FUZZ_TEIL = $(shell echo $$(( ($(FUZZ_SECONDS) + 2) / 3 )))
test-fuzz: setup
	@$(call CONFIGURE,fuzz)
	cmake --build --preset fuzz
	rm -rf build/fuzz/korpus build/fuzz/einstellungen-korpus build/fuzz/statistik-korpus
	mkdir -p build/fuzz/korpus build/fuzz/einstellungen-korpus build/fuzz/statistik-korpus
	./build/fuzz/fuzz/fuzz_spieldatei -max_total_time=$(FUZZ_TEIL) -timeout=5 \
	  -dict=fuzz/spieldatei.dict build/fuzz/korpus fuzz/korpus
	./build/fuzz/fuzz/fuzz_einstellungen -max_total_time=$(FUZZ_TEIL) -timeout=5 \
	  -dict=fuzz/einstellungen.dict build/fuzz/einstellungen-korpus fuzz/einstellungen-korpus
	QT_QPA_PLATFORM=offscreen ./build/fuzz/fuzz/fuzz_statistik -max_total_time=$(FUZZ_TEIL) -timeout=10 \
	  -dict=fuzz/statistik.dict build/fuzz/statistik-korpus fuzz/statistik-korpus
	@echo "fuzz_spieldatei, fuzz_einstellungen, fuzz_statistik: no crash, hang or leak in $(FUZZ_SECONDS) s"

test: test-fuzz test-asan test-default

# The committed four-digit proofs checked whole by knobelfux_pruefer, which shares no code
# with the search: every tree, and every value's lower bound by the checker's own search
# (long: see docs/beweis.md). make test checks the trees only.
beweis: build
	./build/default/tools/knobelfux_pruefer tools/optimum/4-ohne.txt --untere 10000
	./build/default/tools/knobelfux_pruefer tools/optimum/4-doppelt.txt tools/optimum/4-doppelt-schranke.txt --untere 10000

bench: build
	./build/default/bench/knobelfux_bench
	./build/default/bench/knobelfux_bench_loeserspeicher
	./build/default/bench/knobelfux_bench_statistik
	./build/default/bench/knobelfux_bench_partie
	./build/default/bench/knobelfux_bench_tipp
	./build/default/bench/knobelfux_speicher
	./build/default/bench/knobelfux_start

# The real window under the sanitizers: 1000 guesses by keys, 100 saves and opens, the
# clock on; fails on an error or when memory grows by more than 5 %. A small quarantine
# and one frame per allocation stack keep the sanitizer's own bookkeeping out of the
# measured memory (with the defaults it grows by itself: +293 % over the same run).
soak: setup
	@$(call CONFIGURE,asan)
	cmake --build --preset asan --target knobelfux_dauerlauf
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=1:malloc_context_size=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ./build/asan/bench/knobelfux_dauerlauf

# The solver against every secret of every setup, on all processors; prints a table.
simulation: build
	./build/default/bench/knobelfux_simulation

clean:
	rm -rf build
