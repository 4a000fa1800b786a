# Sourced by demo.sh and test.sh: the compiler-cache settings both builds share, so that either
# command reuses what the other compiled. Cache keys are relative to the checkout, so another
# clone of the same tree hits the same entries.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
