# The two commands a user needs; everything else is CMake.
#   make run   installs what is missing, builds Release and starts TAVONA
#   make test  installs what is missing, builds and runs every test

BUILD_RELEASE := build/release
BUILD_TEST    := build/test
JOBS          ?= $(shell nproc)
CMAKE_FLAGS   := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: run test deps

deps:
	@scripts/install-deps

# `make run` shows what a user needs: what is built where, the progress on
# one line when it runs in a terminal, errors always, no command lines.
run: deps
	@echo "TAVONA wird gebaut (Release) in $(BUILD_RELEASE) ..."
	@cmake -S . -B $(BUILD_RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@if [ -t 1 ]; then cmake --build $(BUILD_RELEASE) -j $(JOBS); \
	 else cmake --build $(BUILD_RELEASE) -j $(JOBS) -- --quiet; fi
	@echo "Programme: $(CURDIR)/$(BUILD_RELEASE)/bin"
	@scripts/run-tavona $(BUILD_RELEASE)

test: deps
	@cmake -S . -B $(BUILD_TEST) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS) --timeout 600
