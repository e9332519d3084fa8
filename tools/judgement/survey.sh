#!/bin/bash
# The judgement survey in one go: samples the Tang poems (pinned
# chinese-poetry), builds the survey program and judges the tuning sample, the
# two held-out samples and the regulated poems of 唐诗三百首 and 千家诗 with
# the shipped data, each whole and narrowed to 近体 (see sample.js); then the
# Song ci, a tuning and a held-out sample, each against every form of its
# tune (see ci_sample.js). Each sample is judged also without the
# polyphones' standings, and the held-out poems that the standings turn
# 出律 are listed with their faults; the ci samples are judged also without
# yunwei.dat, and the held-out ci it turns 出律 listed likewise. Last, the
# pairs of 词林正韵 sections the Song ci rhyme together, against chance: on
# the tuning half (every readable ci but the held-out ones), from which the
# excused pairs were chosen, and on the held-out sample.
#   bash tools/judgement/survey.sh [BUILD_DIR]
# SURVEY_WAIVE=失粘,失对 (rule names) gives the figures as if those rules'
# faults passed, to see how much of the 出律 share each rule carries.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-survey}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

(cd "$here" && npm ci --no-audit --no-fund --silent)
node "$here/sample.js" "$out"
node "$here/ci_sample.js" "$out"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYINJIAN_BUILD_TESTS=OFF \
  -DYINJIAN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target judgement_survey ci_judgement_survey >/dev/null
# The same data without polyphones.dat: every reading of a polyphone fits,
# as before the standings; side by side with the shipped data.
mkdir "$out/without-standings"
for file in "$root"/data/*; do
  [[ "$(basename "$file")" == polyphones.dat ]] || ln -s "$file" "$out/without-standings/"
done
# The same data without yunwei.dat: the rhymes the forms' tables leave ⊙
# go unchecked, as before the file; for the ci samples.
mkdir "$out/without-freed-rhymes"
for file in "$root"/data/*; do
  [[ "$(basename "$file")" == yunwei.dat ]] || ln -s "$file" "$out/without-freed-rhymes/"
done
# Runs a survey with the 出律 poems listed into a log, printing only the figures.
survey() {
  local program="$1" data="$2" sample="$3" log="$4"
  SURVEY_FAILS=1 "$build/bin/$program" "$data" "$out/$sample.txt" >"$log"
  grep -v -e '^出律 ' -e '^    ' "$log"
}
# The poems 出律 with the standings and 合律 without, with their faults: what
# the standings change, to be read poem by poem.
changes() {
  awk 'FNR == 1 { file++ }
       /^出律 / { key = substr($0, 1, index($0, " [") - 1) }
       file == 1 && /^出律 / { before[key] = 1; next }
       file == 2 && /^出律 / { show = !(key in before) && !(key in shown); shown[key] = 1 }
       file == 2 && show { print }' "$1" "$2"
}
for sample in tuning held-out held-out-2 anthology qianjiashi; do
  echo "== $sample (without polyphones.dat)"
  survey judgement_survey "$out/without-standings" "$sample" "$out/$sample.without.log"
  echo "== $sample"
  survey judgement_survey "$root/data" "$sample" "$out/$sample.with.log"
done
for sample in ci-tuning ci-held-out; do
  echo "== $sample (without polyphones.dat)"
  survey ci_judgement_survey "$out/without-standings" "$sample" "$out/$sample.without.log"
  echo "== $sample"
  survey ci_judgement_survey "$root/data" "$sample" "$out/$sample.with.log"
done
for sample in ci-tuning ci-held-out; do
  echo "== $sample (without yunwei.dat)"
  survey ci_judgement_survey "$out/without-freed-rhymes" "$sample" "$out/$sample.unfreed.log"
done
for sample in held-out ci-held-out; do
  echo "== $sample: 出律 with the standings, 合律 without"
  changes "$out/$sample.without.log" "$out/$sample.with.log"
done
echo "== ci-held-out: 出律 with yunwei.dat, 合律 without"
changes "$out/ci-held-out.unfreed.log" "$out/ci-held-out.with.log"
for sample in ci-tuning-half ci-held-out; do
  echo "== $sample (pairs of sections rhymed together)"
  SURVEY_MIXES=1 "$build/bin/ci_judgement_survey" "$root/data" "$out/$sample.txt" | grep '^mix '
done
