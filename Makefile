# The two everyday commands: `make test` and `make play`. Each installs any
# missing Debian package first, then configures and builds what it needs.
.PHONY: deps test test-asan play screens bench server clean

JOBS ?= $(shell nproc)

deps:
	@bash scripts/install-deps.sh

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target gomoku
	./build/release/app/gomoku

# One picture per preset under build/screens/, drawn offscreen with Mesa's
# software GL; the game exits non-zero on a failed run or a blank picture.
# The shell's screens follow under build/screens/shell/ and the in-match
# controls, the lobby, the invitation and the record wall under
# build/screens/match/, one per screen, preset and language.
screens: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target gomoku screens_shell_picture_tests screens_match_controls_picture_tests \
	  screens_match_lobby_picture_tests
	@mkdir -p build/screens/shell build/screens/match
	SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GOMOKU_PICTURES=build/screens/shell \
	  ./build/release/tests/screens/shell/screens_shell_picture_tests --gtest_brief=1
	SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GOMOKU_PICTURES=build/screens/match \
	  ./build/release/tests/screens/match/screens_match_controls_picture_tests --gtest_brief=1
	SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GOMOKU_PICTURES=build/screens/match \
	  ./build/release/tests/screens/match/screens_match_lobby_picture_tests --gtest_brief=1
	@set -e; for preset in phone tv; do \
	  flag=$$( [ $$preset = tv ] && echo --tv || true ); \
	  SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
	    ./build/release/app/gomoku $$flag --screenshot build/screens/$$preset.png --frames 30; \
	done

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@set -e; for b in $$(find build/release/bench -maxdepth 2 -type f -executable -name '*_bench' | sort); do \
	  echo "== $$b"; $$b; done

# The stand-in game server on 127.0.0.1 (PORT=n for a fixed port, else a free
# one); it prints the --server option that points the game at it.
server: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target gomoku_standin_server
	./build/dev/tests/support/standin/gomoku_standin_server $(PORT)

clean:
	rm -rf build
