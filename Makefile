# make run   – install what is missing, build and start the game
# make test  – install what is missing, build and run every test
PRESET ?= default
WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake --preset $(1) -DKNOBELFUX_WERROR=$(WERROR) >/dev/null

.PHONY: run test setup build test-default test-asan bench clean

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

test: test-default test-asan

bench: build
	./build/default/bench/knobelfux_bench

clean:
	rm -rf build
