# The two commands of this project: `make run` and `make test`. Both start by bringing the
# machine up to date (scripts/setup.sh installs only what is missing). `make package` builds the
# installable .deb into the build folder.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup ui host build run test package clean

setup:
	@scripts/setup.sh

ui: setup
	npm run build

host: ui
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

build: host

run: build
	$(BUILD)/host/hinovapro

test: build
	@scripts/test.sh $(BUILD)

package: build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD) dist
