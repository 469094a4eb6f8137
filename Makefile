# make play: install what playing needs, build the game, generate the default content, start the
# game (it plays in $(BUILD)/play, a copy of game/, so playing never changes the checkout).
# make test: install every dependency, build with warnings as errors, run every test.
# make install [PREFIX=...]: install the game (bin/telum, share/telum, a menu entry, an icon).
# make package: a Debian package, $(BUILD)/telum_<version>_<arch>.deb.
# make web: the browser build, $(BUILD)/web/ (index.html, the game's script and wasm, the packed
# game folder), built with emscripten from libraries built once from Debian's source packages into
# ~/.cache/telum; make serve-web serves it on http://127.0.0.1:$(PORT)/.
# make windows: the Windows zip, $(BUILD)/windows/telum-<version>-windows-x64.zip (cross-built with
# mingw-w64; the libraries are built once from Debian's source packages into ~/.cache/telum).
# make bench: build, then run the benchmarks (docs/performance.md).
# make asan / fuzz / soak: the sanitizer suite, the reader fuzzers, the long soak
# (docs/reliability.md).
BUILD  ?= build
JOBS   ?= $(shell nproc)
PREFIX ?= /usr/local
PORT   ?= 8080

.PHONY: play test build deps deps-play deps-windows deps-web install package windows web serve-web \
	asan clean bench fuzz soak

deps:
	@scripts/install-deps

deps-play:
	@scripts/install-deps --play

deps-windows:
	@scripts/install-deps --windows

deps-web:
	@scripts/install-deps --web

# the game and its content only: no tests, no benchmarks
build: deps-play
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELUM_TESTS=OFF -DTELUM_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target telum

play: build
	$(BUILD)/telum

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: deps build
	cd $(BUILD) && cpack -G DEB

# the content comes from the Linux build (its generator runs here, not under Wine)
windows: deps-windows build
	scripts/package-windows $(BUILD)

# likewise the browser's content
web: deps-web build
	scripts/package-web $(BUILD)

serve-web: web
	node scripts/serve-web.mjs $(BUILD)/web $(PORT)

test: deps
	cmake -S . -B $(BUILD)-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELUM_WERROR=ON
	cmake --build $(BUILD)-test -j $(JOBS)
	cd $(BUILD)-test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELUM_TESTS=OFF -DTELUM_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target telum_bench
	$(BUILD)/telum_bench --benchmark_enable_random_interleaving=true

ASAN_CONFIGURE = cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTELUM_WERROR=ON \
	-DTELUM_SANITIZE=ON -DTELUM_BENCH=OFF

asan: deps
	$(ASAN_CONFIGURE)
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

# Every reader fuzzer for FUZZ_SECONDS (or FUZZ_RUNS inputs), FUZZ_JOBS at a time.
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 2
FUZZ_RUNS    ?=
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
		-DTELUM_FUZZ=ON -DTELUM_TESTS=OFF -DTELUM_BENCH=OFF
	cmake --build $(BUILD)-fuzz --target fuzzers -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_RUNS=$(FUZZ_RUNS) fuzz/run $(BUILD)-fuzz

# The long soak under the sanitizers: SOAK_FRAMES frames of seeded random input, which must reach
# every screen and event (CI's short run clears SOAK_REQUIRE). The long run skips the drawing
# itself (the draw routines still run); CI's short run clears SOAK_DRAW and draws every frame.
SOAK_FRAMES  ?= 1000000
SOAK_SEED    ?= 1
SOAK_REQUIRE ?= --require-every-screen
SOAK_DRAW    ?= --no-draw
soak: deps
	$(ASAN_CONFIGURE)
	cmake --build $(BUILD)-asan --target telum_soak -j $(JOBS)
	$(BUILD)-asan/telum_soak --frames $(SOAK_FRAMES) --seed $(SOAK_SEED) $(SOAK_REQUIRE) $(SOAK_DRAW)

clean:
	rm -rf $(BUILD) $(BUILD)-test $(BUILD)-asan $(BUILD)-fuzz
