'use strict';
// Character frequency and neighbour counts for the rhyme desk, from the
// Tang and Song shi and the Song ci of chinese-poetry. Characters are
// folded to their usual simplified form (OpenCC) so that both scripts count
// together; only BMP ideographs are counted. The 五代 ci of the package are
// another part's test set: they are read only to leave out their copies in
// 全唐诗, never counted.
//
// Both files are little-endian binary, sorted for binary search:
//   charfreq.dat  "YJFREQ01", u32 foldCount, u32 charCount,
//                 foldCount × (u16 from, u16 to) sorted by from,
//                 u16 chars[charCount] sorted, u32 counts[charCount]
//   charpairs.dat "YJPAIRS1", u32 leftCount, u32 pairCount,
//                 u16 lefts[leftCount] sorted, u32 firstPair[leftCount + 1],
//                 u16 rights[pairCount] sorted within each left, u16 counts[pairCount]

const fs = require('fs');
const path = require('path');

const DIST = path.join(path.dirname(require.resolve('chinese-poetry/package.json')), 'dist');
const IDEOGRAPH = /^[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]$/u;
const MINIMUM_PAIR_COUNT = 3;
const HELD_OUT_KEY_LENGTH = 16;

function readJson(file) {
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

function sortedFiles(dir, pattern) {
  return fs.readdirSync(dir).filter((name) => pattern.test(name)).sort();
}

// Map traditional → simplified for single BMP ideographs (OpenCC's usual form).
function foldTable(tsTable) {
  const fold = new Map();
  for (const [from, candidates] of tsTable) {
    const to = candidates[0];
    if (from !== to && IDEOGRAPH.test(from) && IDEOGRAPH.test(to)) fold.set(from, to);
  }
  return fold;
}

// The folded ideographs of a text, as phrases: anything else breaks a phrase.
function foldedPhrases(text, fold) {
  const phrases = [];
  let phrase = '';
  for (const character of text) {
    if (IDEOGRAPH.test(character)) phrase += fold.get(character) || character;
    else if (phrase) { phrases.push(phrase); phrase = ''; }
  }
  if (phrase) phrases.push(phrase);
  return phrases;
}

function heldOutKey(text, fold) {
  return foldedPhrases(text, fold).join('').slice(0, HELD_OUT_KEY_LENGTH);
}

// Whether a text is a copy (in 全唐诗) of a 五代 ci of the package: those ci
// are the test set of the tune recognition, and nothing here may learn
// from them.
function heldOutFilter(fold, dist = DIST) {
  const poemText = (poem) => (poem.paragraphs || []).join('');
  const heldOut = new Set();
  const wudai = path.join(dist, 'wudaishici');
  for (const name of sortedFiles(path.join(wudai, 'huajianji'), /-juan\.json$/)) {
    for (const poem of readJson(path.join(wudai, 'huajianji', name))) heldOut.add(heldOutKey(poemText(poem), fold));
  }
  for (const poem of readJson(path.join(wudai, 'nantang', 'poetrys.json'))) heldOut.add(heldOutKey(poemText(poem), fold));
  return (text) => heldOut.has(heldOutKey(text, fold));
}

// The texts counted: Tang shi (less the copies of the held-out 五代 ci),
// Song shi, Song ci. Returns { texts, heldOutCopies }.
function readUsageTexts(isHeldOut, dist = DIST) {
  const poemText = (poem) => (poem.paragraphs || []).join('');
  const texts = [];
  let heldOutCopies = 0;
  const shi = path.join(dist, 'quantangshi');
  for (const dynasty of ['tang', 'song']) {
    for (const name of sortedFiles(shi, new RegExp(`^poet\\.${dynasty}\\.\\d+\\.json$`))) {
      for (const poem of readJson(path.join(shi, name))) {
        const text = poemText(poem);
        if (dynasty === 'tang' && isHeldOut(text)) { ++heldOutCopies; continue; }
        texts.push(text);
      }
    }
  }
  for (const name of sortedFiles(path.join(dist, 'songci'), /^ci\.song\.\d+\.json$/)) {
    for (const poem of readJson(path.join(dist, 'songci', name))) texts.push(poemText(poem));
  }
  return { texts, heldOutCopies };
}

// Character counts and adjacent-pair counts (left then right, within a
// phrase): Map character → count, Map two-character string → count.
function countUsage(texts, fold) {
  const frequency = new Uint32Array(0x10000);
  const pairs = new Map();  // left << 16 | right → count
  for (const text of texts) {
    for (const phrase of foldedPhrases(text, fold)) {
      let previous = -1;
      for (let i = 0; i < phrase.length; ++i) {
        const code = phrase.charCodeAt(i);
        ++frequency[code];
        if (previous >= 0) {
          const key = previous * 0x10000 + code;
          pairs.set(key, (pairs.get(key) || 0) + 1);
        }
        previous = code;
      }
    }
  }
  const characters = new Map();
  frequency.forEach((count, code) => { if (count) characters.set(String.fromCharCode(code), count); });
  const pairCounts = new Map();
  for (const [key, count] of pairs) pairCounts.set(String.fromCharCode(Math.floor(key / 0x10000), key % 0x10000), count);
  return { frequency: characters, pairs: pairCounts };
}

const byCodeUnit = (a, b) => (a < b ? -1 : a > b ? 1 : 0);

function frequencyBytes(fold, frequency) {
  const folds = [...fold].sort((a, b) => byCodeUnit(a[0], b[0]));
  const chars = [...frequency.keys()].sort(byCodeUnit);
  const buffer = Buffer.alloc(16 + folds.length * 4 + chars.length * 6);
  buffer.write('YJFREQ01', 0, 'latin1');
  buffer.writeUInt32LE(folds.length, 8);
  buffer.writeUInt32LE(chars.length, 12);
  let offset = 16;
  for (const [from, to] of folds) {
    buffer.writeUInt16LE(from.charCodeAt(0), offset);
    buffer.writeUInt16LE(to.charCodeAt(0), offset + 2);
    offset += 4;
  }
  chars.forEach((c, i) => buffer.writeUInt16LE(c.charCodeAt(0), offset + 2 * i));
  offset += 2 * chars.length;
  chars.forEach((c, i) => buffer.writeUInt32LE(frequency.get(c), offset + 4 * i));
  return buffer;
}

// Pairs seen at least MINIMUM_PAIR_COUNT times; counts must fit 16 bits.
function pairBytes(pairs) {
  const kept = [...pairs].filter(([, count]) => count >= MINIMUM_PAIR_COUNT).sort((a, b) => byCodeUnit(a[0], b[0]));
  const lefts = [...new Set(kept.map(([key]) => key[0]))];
  const buffer = Buffer.alloc(16 + lefts.length * 2 + (lefts.length + 1) * 4 + kept.length * 4);
  buffer.write('YJPAIRS1', 0, 'latin1');
  buffer.writeUInt32LE(lefts.length, 8);
  buffer.writeUInt32LE(kept.length, 12);
  let offset = 16;
  lefts.forEach((c, i) => buffer.writeUInt16LE(c.charCodeAt(0), offset + 2 * i));
  offset += 2 * lefts.length;
  let pairIndex = 0;
  lefts.forEach((left, i) => {
    buffer.writeUInt32LE(pairIndex, offset + 4 * i);
    while (pairIndex < kept.length && kept[pairIndex][0][0] === left) ++pairIndex;
  });
  buffer.writeUInt32LE(kept.length, offset + 4 * lefts.length);
  offset += 4 * (lefts.length + 1);
  kept.forEach(([key], i) => buffer.writeUInt16LE(key.charCodeAt(1), offset + 2 * i));
  offset += 2 * kept.length;
  kept.forEach(([key, count], i) => {
    if (count > 0xffff) throw new Error(`pair ${key} seen ${count} times: more than 16 bits hold`);
    buffer.writeUInt16LE(count, offset + 2 * i);
  });
  return buffer;
}

// Figures for the report: how much of the usage the pruned pairs keep.
function pairFigures(pairs) {
  let occurrences = 0;
  let keptOccurrences = 0;
  let kept = 0;
  for (const count of pairs.values()) {
    occurrences += count;
    if (count >= MINIMUM_PAIR_COUNT) { ++kept; keptOccurrences += count; }
  }
  return { distinct: pairs.size, kept, occurrences, keptOccurrences, minimum: MINIMUM_PAIR_COUNT };
}

module.exports = {
  MINIMUM_PAIR_COUNT, foldTable, foldedPhrases, heldOutFilter, readUsageTexts, countUsage, frequencyBytes, pairBytes, pairFigures,
};
