# Sourced by play and check: one shared compiler cache that a clone in another folder can reuse.
# Sourced by hand from a shell, it finds the tree itself: without it the cache would key on absolute paths.
: "${ROOT:=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_COMPILERCHECK=content
: "${TALSUN_JOBS:=$(nproc)}"
export TALSUN_JOBS
