# The commands of the README.
#   make run      installs what is missing, builds and starts the clock
#   make test     installs what is missing, builds and runs every test
#   make package  installs what is missing, builds and writes build/zentiq_<version>_<arch>.deb
#   make windows  installs what is missing, builds Qt for Windows once (cached outside the
#                 checkout) and writes build-windows/zentiq-<version>-win64.zip
.PHONY: run test build package windows

JOBS ?= $(shell nproc)

build:
	scripts/install-deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	scripts/run-clock build/zentiq

test:
	scripts/install-deps
	scripts/test-all

package: build
	cmake --build build --target package

windows:
	scripts/install-deps
	scripts/build-windows
