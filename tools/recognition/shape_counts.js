'use strict';
// The evidence for recognition's preference of the regulated forms: in the
// corpora this folder pins, how often a text of 20, 28, 40 or 56 characters
// in a regulated form's shape (four or eight lines of five or seven) is a
// poem (全唐诗: a 绝句 or 律诗, or a 古绝 in that shape) and how often a ci
// (the Song ci, the 五代 ci of 花间集 and 南唐二主词), with the tunes that
// take the shape.
//
//   cd tools/recognition && npm ci && node shape_counts.js

const fs = require('fs');
const path = require('path');
const { heldOutCi, tuneNameOf } = require('./lib/corpus');
const { inRegulatedShape } = require('./lib/shape');
const { charactersOf } = require('./lib/library');

const DIST_DIR = path.join(__dirname, 'node_modules', 'chinese-poetry', 'dist');
const SHAPES = { 20: '五绝', 28: '七绝', 40: '五律', 56: '七律' };

function jsonFiles(dir, pattern) {
  return fs.readdirSync(dir).filter((name) => pattern.test(name)).sort()
    .flatMap((name) => JSON.parse(fs.readFileSync(path.join(dir, name), 'utf8')));
}

function tangPoems() {
  return jsonFiles(path.join(DIST_DIR, 'quantangshi'), /^poet\.tang\.\d+\.json$/)
    .map((poem) => ({ text: (poem.paragraphs || []).join('\n') }));
}

function songCi() {
  return jsonFiles(path.join(DIST_DIR, 'songci'), /^ci\.song\.\d+\.json$/)
    .map((poem) => ({ tune: tuneNameOf(poem.rhythmic || ''), text: poem.paragraphs.join('\n') }));
}

// Per shape: how many texts take it, and under which tunes.
function count(poems) {
  const counts = Object.fromEntries(Object.keys(SHAPES).map((n) => [n, { total: 0, tunes: new Map() }]));
  for (const poem of poems) {
    if (!inRegulatedShape(poem.text)) continue;
    const shape = counts[[...charactersOf(poem.text)].length];
    if (!shape) continue;
    shape.total += 1;
    if (poem.tune) shape.tunes.set(poem.tune, (shape.tunes.get(poem.tune) || 0) + 1);
  }
  return counts;
}

function percent(part, whole) {
  return whole === 0 ? '–' : `${((100 * part) / whole).toFixed(1)}%`;
}

function tunesOf(...counts) {
  const tunes = new Map();
  for (const shape of counts) {
    for (const [tune, n] of shape.tunes) tunes.set(tune, (tunes.get(tune) || 0) + n);
  }
  return [...tunes.entries()].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1))
    .map(([tune, n]) => `${tune} ${n}`).join(', ') || '–';
}

function main() {
  const tang = count(tangPoems());
  const song = count(songCi());
  const wudai = count(heldOutCi());
  console.log('# Texts in a regulated form\'s shape: poems and ci\n');
  console.log('| characters (shape) | 全唐诗 poems | Song ci | 五代 ci | poems among them | tunes that take the shape |');
  console.log('|---|---|---|---|---|---|');
  for (const [n, form] of Object.entries(SHAPES)) {
    const poems = tang[n].total;
    const ci = song[n].total + wudai[n].total;
    console.log(`| ${n} (${form}) | ${poems} | ${song[n].total} | ${wudai[n].total} | ${percent(poems, poems + ci)} | ${tunesOf(song[n], wudai[n])} |`);
  }
}

main();
