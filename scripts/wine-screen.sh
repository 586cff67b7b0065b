# Sourced first by the Wine checks that open windows (sourced, not run; the caller sets top and
# passes BUILD_DIR OUT_DIR): the two folders as absolute paths in build and out, a virtual screen
# (the check runs itself again under xvfb-run when there is no display), and the Wine settings.
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$out"
fi
source "$top/scripts/wine-env.sh"
