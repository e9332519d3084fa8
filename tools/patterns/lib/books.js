'use strict';
// The transcribed ci-pattern books vendored in vendor/ci-pu (hulbji/couyun,
// MIT): the tune index, the 钦定词谱 forms of every tune and the 龙榆生
// forms (唐宋词格律) of the tunes that book has.

const fs = require('fs');
const path = require('path');

const BOOK_DIR = path.join(__dirname, '..', 'vendor', 'ci-pu');

// Characters of the transcription that GBK cannot hold, by the variant GBK has.
const GBK_VARIANTS = new Map([['䌽', '彩']]);

function gbkSpelling(text) {
  return [...text].map((character) => GBK_VARIANTS.get(character) || character).join('');
}

function readJson(...parts) {
  return JSON.parse(fs.readFileSync(path.join(BOOK_DIR, ...parts), 'utf8'));
}

// The tunes in the index's order (idx 0–816), each with its names (the tune
// name first), its pinyin, and its stanzas as the index gives them for its
// first form (单调, 双调, 三段, 四段, with that form's number of characters).
function loadTuneIndex() {
  return readJson('ci_index.json').map((entry) => ({
    idx: entry.idx,
    names: entry.names.map(gbkSpelling),
    pinyins: entry.pinyins,
    fullPinyin: entry.full,
    stanzas: { kind: entry.type[0], characters: entry.type[1] },
  }));
}

function loadBookForms(idx) {
  return readJson('ci_list', `cipai_${idx}.json`);
}

// The 龙榆生 forms (格一, 格二 …) of tune idx; none where the book lacks it.
function loadLongForms(idx) {
  const file = `cipai_${idx}_long.json`;
  return fs.existsSync(path.join(BOOK_DIR, 'ci_long', file)) ? readJson('ci_long', file) : [];
}

module.exports = { loadTuneIndex, loadBookForms, loadLongForms, gbkSpelling, BOOK_DIR };
