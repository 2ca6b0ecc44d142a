# Thin targets over scripts/ and CMake. `make run` opens the app, `make test` runs every test.
BUILD_DIR := build
CMAKE_FLAGS ?=

.PHONY: all bootstrap configure build run test test-host test-ui test-e2e test-window bench fuzz soak dev clean

all: build

bootstrap:
	@scripts/bootstrap.sh

# One build at a time: several shells may share this checkout.
LOCK := flock /tmp/zelvastack-build.lock

configure: bootstrap
	@$(LOCK) cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@$(LOCK) cmake --build $(BUILD_DIR) -j $$(nproc)

run: build
	@scripts/run.sh

test: build
	@scripts/test.sh

bench: build
	@scripts/bench.sh

# The Debian package, in build/.
.PHONY: package
package: build
	@$(LOCK) cmake --build $(BUILD_DIR) --target package

# The resolver under libFuzzer for FUZZ_SECONDS (default 300), then its line coverage.
fuzz: bootstrap
	@scripts/fuzz.sh
	@scripts/fuzz.sh coverage

# 10,000 requests to zelvastack-serve: errors, resident memory and latency.
soak: build
	@scripts/soak.sh

# The interface on the Vite dev server, and a window that loads it.
dev: bootstrap
	@cmake -S . -B $(BUILD_DIR)-dev -DZELVASTACK_DEV_SERVER=ON -DZELVASTACK_BUILD_TESTS=OFF -DZELVASTACK_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_DIR)-dev -j $$(nproc) --target zelvastack
	@scripts/dev.sh $(BUILD_DIR)-dev/zelvastack

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-dev build-floor build-fuzz build-fuzz-coverage ui/dist ui/dist-gallery
